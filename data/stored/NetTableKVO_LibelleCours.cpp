#include "data/stored/NetTableKVO_LibelleCours.h"

#include "core/objects/Traduction.h"
#include "data/stored/ServiceKVO_LibelleCours.h"

namespace kvo {

// --- records

void TypeNetLibelleCours::Decoder(const uint8_t* AOctets, TypeNetLibelleCours& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Libelle = CodecNetTav::LireLarge(AOctets + cOffsetLibelle, cCapaciteLibelle, AErreur, "Libelle");
}

void TypeNetLibelleCours::Encoder(const TypeNetLibelleCours& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  CodecNetTav::EcrireLarge(AOctets + cOffsetLibelle, cCapaciteLibelle, ANet.Libelle);
}

void TypeNetLibelleCoursKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetLibelleCoursKVOAvant1500& ANet,
                                              IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + cOffsetLibelle, cCapaciteLibelle, AErreur, "Libelle");
}

// --- conversions

IPtr<IErreur> TNetLibelleCours::DeserialiserArticle(const TypeNetLibelleCours& ANet, TypeLibelleCours& AArticle,
                                                    TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  return nullptr;
}

IPtr<IErreur> TNetLibelleCours::SerialiserArticle(const TypeLibelleCours& AArticle, TypeNetLibelleCours& ANet,
                                                  TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  return nullptr;
}

// The short string keeps the label's first 20 characters.
IPtr<IErreur> TNetLibelleCoursKVOAvant1500::DeserialiserArticle(const TypeNetLibelleCoursKVOAvant1500& ANet,
                                                                TypeLibelleCours& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  return nullptr;
}

// --- built-in labels

void TGestionnaireArticlesInitiauxLibelleCours::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiLibelleCours* libelles = BaseXiKVO()->FLibelleCours;
  if (!libelles) return;
  for (const char* cle : {"WinLibelleCoursGeneral", "WinLibelleCoursTDiriges", "WinLibelleCoursTPratiques"}) {
    const Type_ChaineCourte20 libelle(TraduireCle(QString::fromLatin1(cle)));
    uint32_t numero = libelles->NumeroArticleDeLibelle(libelle);
    if (!numero && !AChercherSeulement) {
      try {
        ProxyServiceLibelleCours(BaseXiKVO()->ListeProxies())->Creer(libelle.EnChaine(), numero);
      } catch (const Exception&) {
        numero = 0;  // registered as none
      }
    }
    libelles->AjouterPreExistants(numero);
  }
}

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursLibelleCours[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetLibelleCoursKVOAvant1500>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurLibelleCours::Lecteurs() { return cLecteursLibelleCours; }

TNetXi* TInstanciateurLibelleCours::Instancier(TNetBase* ANetBase) {
  TNetXi* net =
      EnregistrerNetXiTav(ANetBase, ChoisirLecteurKVO(cLecteursLibelleCours, &CreerNetXi<TNetLibelleCours>, ANetBase),
                          &TXiLibelleCours::StaticClass(), QStringLiteral("LIBELLECOURS"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxLibelleCours>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
