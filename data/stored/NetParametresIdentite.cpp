#include "data/stored/NetParametresIdentite.h"

namespace kvo {

TNetParametresIdentite::TNetParametresIdentite(TNetBase* ANetBase, TParametresIdentite* AParametresIdentite)
    : TNetParametresBaseKVO(ANetBase, QStringLiteral("PID"), AParametresIdentite),
      FParametresIdentite(AParametresIdentite) {}

void TNetParametresIdentite::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TypeInfosLogo& i = FParametresIdentite->FInfosLogo;
  AFormatter->WriteBool(i.FAfficherLeLogo);
  AFormatter->WriteCardinal(i.FTailleR);
  AFormatter->WriteCardinal(i.FTailleB);
  AFormatter->WriteBool(i.FAfficherLeTexte);
  AFormatter->WriteBool(i.FProportions);
  AFormatter->WriteBool(i.FAffichageADroite);
  AFormatter->WriteBool(i.FAffichageCadre);
  for (const QString& t : i.FTexte) AFormatter->WriteString(t);
  for (bool a : i.FAutorisationTexte) AFormatter->WriteBool(a);
  for (const QString& p : i.FPolice) AFormatter->WriteString(p);
  for (uint16_t h : i.FHeight) AFormatter->WriteWord(h);
  for (uint16_t s : i.FStyle) AFormatter->WriteWord(s);
  for (int32_t c : i.FCouleur) AFormatter->WriteInteger(c);
  AFormatter->WriteCardinal(uint32_t(i.FAlignementTexte));
  const QByteArray image = FParametresIdentite->FBitmapLogo.EnOctetsBMP();
  AFormatter->WriteCardinal(uint32_t(image.size()));
  if (!image.isEmpty()) AFormatter->GetStream()->WriteBuffer(image.constData(), int32_t(image.size()));
}

void TNetParametresIdentite::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  TParametresIdentite* p = FParametresIdentite;
  p->SetInfosLogoAfficherLeLogo(LireBooleen(AFormatter));
  p->SetInfosLogoTailleR(LireCardinal(AFormatter));
  p->SetInfosLogoTailleB(LireCardinal(AFormatter));
  p->SetInfosLogoAfficherLeTexte(LireBooleen(AFormatter));
  p->SetInfosLogoProportions(LireBooleen(AFormatter));
  p->SetInfosLogoAffichageADroite(LireBooleen(AFormatter));
  p->SetInfosLogoAffichageCadre(LireBooleen(AFormatter));
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) p->SetInfosLogoTexte(l, LireChaine(AFormatter));
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) p->SetInfosLogoAutorisationTexte(l, LireBooleen(AFormatter));
  for (uint32_t n = 1; n <= cNombrePolicesLogo; ++n) p->SetInfosLogoPolice(n, LireChaine(AFormatter));
  auto lireMot = [&] {
    uint16_t v = 0;
    int32_t lu = -1;
    try {
      lu = AFormatter->ReadWord(v);
    } catch (const EStreamError&) {
      lu = -1;
    }
    if (lu < 0) throw EExceptionLectureFichier();
    return v;
  };
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) p->SetInfosLogoHeight(l, lireMot());
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) p->SetInfosLogoStyle(l, lireMot());
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) p->SetInfosLogoCouleur(l, LireEntier(AFormatter));
  const uint32_t alignement = LireCardinal(AFormatter);
  if (!EnumTraits<TypeAlignementTexte>::EstValide(alignement)) throw EExceptionLectureFichier();
  p->SetInfosLogoAlignementTexte(TypeAlignementTexte(alignement));
  const uint32_t n = LireCardinal(AFormatter);
  if (n == 0) return;
  TStream* flux = AFormatter->GetStream();
  if (!flux || int64_t(n) > flux->Restant()) throw EExceptionLectureFichier();
  QByteArray octets(qsizetype(n), Qt::Uninitialized);
  if (flux->Read(octets.data(), n) != int64_t(n)) throw EExceptionLectureFichier();
  p->SetBitmapLogo(TImageLogo::DepuisOctetsBMP(octets));
}

}  // namespace kvo
