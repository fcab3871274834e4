#include "data/stored/shared/NetXiTav.h"

#include "core/objects/NetFormatter.h"
#include "core/persistence/NetBaseMonoFichier.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"
#include "core/rtl/Transtypage.h"
#include "data/objects/BaseXiTav.h"

namespace kvo {

bool MarqueursArticlesLus(TypeProduitVarnholt AProduit, const TypeVersion& AVersion) {
  using enum TypeProduitVarnholt;
  switch (AProduit) {
    case PVH_TAVRIN: return true;
    case PVH_KVO: return !TypeBorneVersion{16, 0, 0}.PlusAncienne(AVersion);
    case PVH_QUIRANE: return !TypeBorneVersion{11, 0, 0}.PlusAncienne(AVersion);
    case PVH_OX: return !TypeBorneVersion{8, 0, 2}.PlusAncienne(AVersion);
    default: return false;
  }
}

TNetXiClass ChoisirLecteur(std::span<const TypeLecteurNetXi> ALecteurs, TNetXiClass ACourante,
                           TypeProduitVarnholt AProduit, const TypeVersion& AVersion) {
  for (const TypeLecteurNetXi& l : ALecteurs)
    if (l.Produit == AProduit && l.Borne.PlusAncienne(AVersion)) return l.Classe;
  return ACourante;
}

TNetXiClass ChoisirLecteur(std::span<const TypeLecteurNetXi> ALecteurs, TNetXiClass ACourante, TNetBase* ANetBase) {
  return ChoisirLecteur(ALecteurs, ACourante, ANetBase->ProduitLu(), ANetBase->Version());
}

TNetXi* EnregistrerNetXiTav(TNetBase* ANetBase, TNetXiClass AClasse, TClass AClasseTableXi, const QString& ANomNetXi,
                            const QString& ASuffixe) {
  if (!AClasse || !ANetBase) return nullptr;
  if (!ASuffixe.isEmpty()) return ANetBase->AjouterNetXi(AClasse, AClasseTableXi, ANomNetXi, ASuffixe);
  if (auto* mono = dynamic_cast<TNetBaseMonoFichier*>(ANetBase))
    return mono->AjouterNetXiMF(AClasse, AClasseTableXi, ANomNetXi);
  return ANetBase->AjouterNetXi(AClasse, AClasseTableXi, ANomNetXi, QString());
}

// --- CodecNetTav

void CodecNetTav::AjouterErreurChamp(IPtr<IErreur>& AErreur, const QString& ATexte) {
  IPtr<IErreur> e(Create<TErreur>(ATexte));
  if (!AErreur)
    AErreur = e;
  else
    AErreur->Add(e.get());
}

void CodecNetTav::ErreurOrdinal(IPtr<IErreur>& AErreur, const char* AChamp, uint32_t AValeur) {
  AjouterErreurChamp(AErreur, Format(QStringLiteral("Champ %s : valeur %d hors de l'énumération, remplacée par 0"),
                                     {QString::fromLatin1(AChamp), int64_t(AValeur)}));
}

QString CodecNetTav::LireLarge(const uint8_t* AOctets, int32_t ACapacite, IPtr<IErreur>& AErreur, const char* AChamp) {
  int32_t n = GetLE<uint16_t>(AOctets);
  if (n > ACapacite) {
    AjouterErreurChamp(AErreur, Format(QStringLiteral("Champ %s : longueur %d au-delà de %d caractères, tronquée"),
                                       {QString::fromLatin1(AChamp), n, ACapacite}));
    n = ACapacite;
  }
  QString r(n, Qt::Uninitialized);
  for (int32_t i = 0; i < n; ++i) r[i] = QChar(GetLE<uint16_t>(AOctets + 2 + 2 * i));
  return r;
}

void CodecNetTav::EcrireLarge(uint8_t* AOctets, int32_t ACapacite, const QString& ATexte) {
  int32_t n = int32_t(std::min<qsizetype>(ATexte.size(), ACapacite));
  // Never half a surrogate pair at the cut.
  if (n > 0 && n < ATexte.size() && ATexte[n - 1].isHighSurrogate()) --n;
  PutLE<uint16_t>(AOctets, uint16_t(n));
  for (int32_t i = 0; i < ACapacite; ++i) PutLE<uint16_t>(AOctets + 2 + 2 * i, i < n ? ATexte[i].unicode() : 0);
}

QString CodecNetTav::LireCompte8(const uint8_t* AOctets, int32_t ACapacite, IPtr<IErreur>& AErreur,
                                 const char* AChamp) {
  int32_t n = AOctets[0];
  if (n > ACapacite) {
    AjouterErreurChamp(AErreur, Format(QStringLiteral("Champ %s : longueur %d au-delà de %d caractères, tronquée"),
                                       {QString::fromLatin1(AChamp), n, ACapacite}));
    n = ACapacite;
  }
  return TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(AOctets + 1), n);
}

uint8_t CodecNetTav::LireEnsemble8(uint8_t AOctet, uint8_t AMasque, IPtr<IErreur>& AErreur, const char* AChamp) {
  if (AOctet & ~AMasque) {
    AjouterErreurChamp(AErreur, Format(QStringLiteral("Champ %s : valeur %d hors de l'ensemble, bits retirés"),
                                       {QString::fromLatin1(AChamp), int32_t(AOctet)}));
    AOctet &= AMasque;
  }
  return AOctet;
}

void CodecNetTav::Lire(IFormatter* AFormatter, uint32_t& AValeur) {
  if (AFormatter->ReadCardinal(AValeur) < 0) throw EExceptionLectureFichier();
}

void CodecNetTav::Lire(IFormatter* AFormatter, QString& AValeur) {
  if (AFormatter->ReadString(AValeur) < 0) throw EExceptionLectureFichier();
}

void CodecNetTav::Ecrire(IFormatter* AFormatter, uint32_t AValeur) {
  if (AFormatter->WriteCardinal(AValeur) < 0) throw EExceptionEcritureFichier();
}

void CodecNetTav::Ecrire(IFormatter* AFormatter, const QString& AValeur) {
  if (AFormatter->WriteString(AValeur) < 0) throw EExceptionEcritureFichier();
}

// --- TNetXiCommunProduits

void TNetXiCommunProduits::RemplirInfosArticle(TypeInfosArticle& AInfos) {
  if (FNetBase) AInfos.GestionCanaryArticle = MarqueursArticlesLus(FNetBase->ProduitLu(), FNetBase->Version());
}

IPtr<IErreur> TNetXiCommunProduits::FaireAvantLectureDonnee_PourKVO13() {
  IPtr<IErreur> e;
  FaireAvantLectureDonnee(e);
  return e;
}

IPtr<IErreur> TNetXiCommunProduits::FaireApresLectureDonnee_PourKVO13() {
  IPtr<IErreur> e;
  FaireApresLectureDonnee(e);
  return e;
}

// --- TNetXiTav

// The class test runs before the inherited constructor binds the table to
// this twin, so a refused twin leaves nothing pointing at it.
TNetXiTav::TNetXiTav(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable)
    : TNetXiCommunProduits(ANetBase, ClasseAs<TBaseXiTav>(ABaseXi), AXi, std::move(ANomTable)),
      FBaseXiTAV(static_cast<TBaseXiTav*>(ABaseXi)) {}

void TNetXiTav::LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  if (dynamic_cast<TNetDatabaseFormatter*>(AFormatter)) {
    inherited::LireEntete(AFormatter, AErreur);
    return;
  }
  AErreur = nullptr;
  const int64_t taille = TailleNetArticle();
  // Field-by-field records have no size to divide by: such a stream cannot be this table.
  if (!FInfosArticle.TailleNetArticlePersistanteFixe || taille <= 0)
    throw EExceptionLectureFichier(
        Format(QStringLiteral("%s : table à articles de taille variable hors du fichier de base"), {FNomDonnee}));
  TStream* flux = AFormatter->GetStream();
  const int64_t nombre = std::max<int64_t>(0, (flux->Size() - taille) / taille);
  if (nombre > INT32_MAX)
    throw EExceptionLectureFichier(
        Format(QStringLiteral("%s : nombre d'articles incorrect %d (décalage ?)"), {FNomDonnee, nombre}));
  flux->SetPosition(std::min<int64_t>(taille, flux->Size()));
  FNbArticles = int32_t(nombre);
}

}  // namespace kvo
