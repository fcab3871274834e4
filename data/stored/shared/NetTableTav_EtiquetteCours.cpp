#include "data/stored/shared/NetTableTav_EtiquetteCours.h"

#include <QHash>

#include "core/objects/Convertisseurs.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Strings.h"
#include "core/rtl/Transtypage.h"
#include "data/stored/shared/ServiceTav_EtiquetteCours.h"

namespace kvo {

// --- records

void TypeNetEtiquetteCours::Lire(IFormatter* AFormatter, TypeNetEtiquetteCours& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.Raison);
  CodecNetTav::Lire(AFormatter, ANet.Code);
  for (TypeGenreRessource g : ToutesLesValeurs<TypeGenreRessource>{}) CodecNetTav::Lire(AFormatter, ANet.Libelles[g]);
}

void TypeNetEtiquetteCours::Ecrire(IFormatter* AFormatter, const TypeNetEtiquetteCours& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.Raison);
  CodecNetTav::Ecrire(AFormatter, ANet.Code);
  for (TypeGenreRessource g : ToutesLesValeurs<TypeGenreRessource>{}) CodecNetTav::Ecrire(AFormatter, ANet.Libelles[g]);
}

// --- conversions of older labels

namespace {

using O = TypeOrigineCreationEtiquetteCours;

// The translation keys of the texts that named the labels of older files.
struct TypeAncienTexteEtiquette {
  const char* Cle;
  O Origine;
};
const TypeAncienTexteEtiquette cAnciensTextesEtiquettes[] = {
    {"WinEtiquetteCours_RS_EtiquetteCoursAbsence", O::OCEC_Utilisateur},
    {"WinEtiquetteCours_RS_EtiquetteCoursAnnule", O::OCEC_Pre_Annule},
    {"WinEtiquetteCours_RS_EtiquetteCoursATraiter", O::OCEC_Pre_ATraiter},
    {"WinEtiquetteCours_RS_EtiquetteCoursMaintenu", O::OCEC_Pre_Maintenu},
    {"WinEtiquetteCours_RS_EtiquetteCoursDeplace", O::OCEC_Pre_Deplace},
    {"WinEtiquetteCours_RS_EtiquetteCoursRemplacement", O::OCEC_Pre_Remplacement},
    {"WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", O::OCEC_Pre_Exceptionnel},
    {"WinEtiquetteCours_RS_EtiquetteCoursModifie", O::OCEC_Pre_Modifie},
    {"WinEtiquetteCours_RS_EtiquetteCoursPermanence", O::OCEC_Pre_Permanence},
};

// Text to origin, exact comparison; a text two keys share keeps the later one.
QHash<QString, O> TextesAnciennesEtiquettes() {
  QHash<QString, O> r;
  for (const TypeAncienTexteEtiquette& t : cAnciensTextesEtiquettes) {
    const QString texte = TraduireCle(QString::fromLatin1(t.Cle));
    if (!texte.isEmpty()) r.insert(texte, t.Origine);
  }
  return r;
}

const TypeEtiquetteStd* LigneStd(O AOrigine) {
  for (const TypeEtiquetteStd& l : cEtiquettesStd)
    if (l.OrigineCreation == AOrigine) return &l;
  return nullptr;
}

// The standard row's origin, reason, code and wordings for teachers, classes
// and rooms; the two other wordings stay.
void AppliquerLigneStd(const TypeEtiquetteStd& ALigne, TypeEtiquetteCours& AArticle) {
  const TypeEtiquetteCours std = ArticleEtiquetteStd(ALigne);
  AArticle.OrigineCreation = std.OrigineCreation;
  AArticle.Raison = std.Raison;
  AArticle.Code = std.Code;
  for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle})
    AArticle.Libelles[g] = std.Libelles[g];
}

void EtiquetteUtilisateur(const QString& ALibelle, TypeEtiquetteCours& AArticle) {
  AArticle.OrigineCreation = O::OCEC_Utilisateur;
  AArticle.Raison = ALibelle;
  for (TypeGenreRessource g : ToutesLesValeurs<TypeGenreRessource>{}) AArticle.Libelles[g] = ALibelle;
}

}  // namespace

bool ReconnaitreAncienneEtiquetteCours(const QString& ALibelle, TypeEtiquetteCours& AArticle) {
  EtiquetteUtilisateur(ALibelle, AArticle);
  const QHash<QString, O> textes = TextesAnciennesEtiquettes();
  const auto it = textes.constFind(ALibelle);
  if (it == textes.constEnd()) return false;
  if (it.value() != O::OCEC_Utilisateur)
    if (const TypeEtiquetteStd* l = LigneStd(it.value())) AppliquerLigneStd(*l, AArticle);
  return true;
}

void ConvertirAncienneEtiquetteCours(uint32_t AIdent, const QString& ALibelle, const QString& ACode,
                                     TypeEtiquetteCours& AArticle) {
  AArticle.Ident = AIdent;
  if (ReconnaitreAncienneEtiquetteCours(ALibelle, AArticle)) return;
  EtiquetteUtilisateur(ALibelle, AArticle);
  AArticle.Code = ACode;
  const QString majuscules = AnsiUpperCase(ALibelle);
  for (const TypeEtiquetteStd& l : cEtiquettesStd) {
    if (AnsiUpperCase(ArticleEtiquetteStd(l).Raison) == majuscules) {
      AppliquerLigneStd(l, AArticle);
      return;
    }
  }
}

// --- TNetEtiquetteCours

IPtr<IErreur> TNetEtiquetteCours::DeserialiserArticle(const TypeNetEtiquetteCours& ANet, TypeEtiquetteCours& AArticle,
                                                      TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Raison = ANet.Raison;
  AArticle.Code = ANet.Code;
  AArticle.Libelles = ANet.Libelles;
  return nullptr;
}

IPtr<IErreur> TNetEtiquetteCours::SerialiserArticle(const TypeEtiquetteCours& AArticle, TypeNetEtiquetteCours& ANet,
                                                    TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Raison = AArticle.Raison;
  ANet.Code = AArticle.Code;
  ANet.Libelles = AArticle.Libelles;
  return nullptr;
}

// --- the list of old labels to delete, one per stored base

namespace {

const QString cNomAnciennesEtiquettesASupprimer = QStringLiteral("SuppressionEtiquettesCoursAvantTavrin");

// Held by the converter dictionary of the stored base that read the file.
class TAnciennesEtiquettesCoursASupprimer : public TObject {
  KVO_CLASS(TAnciennesEtiquettesCoursASupprimer, TObject)

 public:
  TAnciennesEtiquettesCoursASupprimer() = default;
  EnsembleCardinal FNumeros;

 protected:
  ~TAnciennesEtiquettesCoursASupprimer() override = default;
};

// A new empty list in the base's dictionary, in place of any earlier one.
void PreparerAnciennesEtiquettesASupprimer(TNetBase* ANetBase) {
  if (EnsembleCardinal* e = TNetEtiquetteCours::AnciennesEtiquettesASupprimer(ANetBase)) {
    e->Clear();
    return;
  }
  if (TDictionnaireConvertisseurs* d = ANetBase->Convertisseurs())
    d->AjouterTranslateur(cNomAnciennesEtiquettesASupprimer, Create<TAnciennesEtiquettesCoursASupprimer>());
}

}  // namespace

EnsembleCardinal* TNetEtiquetteCours::AnciennesEtiquettesASupprimer(TNetBase* ANetBase) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  auto* l = d ? dynamic_cast<TAnciennesEtiquettesCoursASupprimer*>(d->Get(cNomAnciennesEtiquettesASupprimer)) : nullptr;
  return l ? &l->FNumeros : nullptr;
}

void TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(TNetBase* ANetBase) {
  EnsembleCardinal* numeros = AnciennesEtiquettesASupprimer(ANetBase);
  if (!numeros || numeros->Count() == 0) return;
  auto* baseXi = ClasseAs<TBaseXiTav>(ANetBase->BaseXi());
  IPtr<IServiceEtiquetteCours> service = ProxyServiceEtiquetteCours(baseXi ? baseXi->ListeProxies() : nullptr);
  for (uint32_t n : EnsembleCardinal(*numeros)) {
    service->Supprimer(n);
    numeros->Remove(n);
  }
}

// --- instantiator

namespace {

using P = TypeProduitVarnholt;

const TypeLecteurNetXi cLecteursEtiquetteCours[] = {
    {P::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetEtiquetteCoursQRNAvant11_0_0>},
    {P::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetEtiquetteCoursKVOAvant1500>},
    {P::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetEtiquetteCoursAvantTavrin>},
    {P::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetEtiquetteCoursAvantTavrin>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurEtiquetteCours::Lecteurs() { return cLecteursEtiquetteCours; }

bool TInstanciateurEtiquetteCours::AvantTavrin(TypeProduitVarnholt AProduit, const TypeVersion& AVersion) {
  return (AProduit == P::PVH_KVO && TypeBorneVersion{16, 0, 0, 0}.PlusAncienne(AVersion)) ||
         (AProduit == P::PVH_QUIRANE && TypeBorneVersion{12, 0, 0, 0}.PlusAncienne(AVersion));
}

TNetXi* TInstanciateurEtiquetteCours::Instancier(TNetBase* ANetBase) {
  const bool avantTavrin = AvantTavrin(ANetBase->ProduitLu(), ANetBase->Version());
  // Only the reading of an older file fills the list: a later instantiation
  // of the same base (its units declared anew for the writing version)
  // leaves it for the clean-up.
  if (avantTavrin) PreparerAnciennesEtiquettesASupprimer(ANetBase);
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursEtiquetteCours, &CreerNetXi<TNetEtiquetteCours>, ANetBase),
                                    &TXiEtiquetteCours::StaticClass(), QStringLiteral("ETIQUETTECOURS"),
                                    QStringLiteral(".ECO"));
  if (!net) return nullptr;
  if (ANetBase->ProduitLu() == P::PVH_QUIRANE) net->SetVersionCreation(10, 0, 0, 0);
  if (ANetBase->BaseXi()) {
    IPtr<IGestionnaireArticlesInitiaux> g(
        avantTavrin ? static_cast<TGestionnaireArticlesInitiauxEtiquetteCours*>(
                          Create<TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin>(ANetBase->BaseXi(), ANetBase))
                    : Create<TGestionnaireArticlesInitiauxEtiquetteCours>(ANetBase->BaseXi()));
    net->SetGestionnaireArticlesInitiaux(g);
  }
  return net;
}

// --- standard labels

void TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiEtiquetteCours* table = BaseXiTav()->FEtiquetteCours;
  if (!table) return;
  for (const TypeEtiquetteStd& ligne : cEtiquettesStd) {
    TypeEtiquetteCours modele = ArticleEtiquetteStd(ligne);
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(ligne.OrigineCreation);
    if (!numero) {
      numero = table->NumeroArticleDeRaison(modele.Raison);
    } else if (!AChercherSeulement) {
      const TypeEtiquetteCours* existant = table->Contenu(numero);
      if (existant && existant->Raison != modele.Raison) {
        try {
          ProxyServiceEtiquetteCours(BaseXiTav()->ListeProxies())->ModifierRaison(numero, modele.Raison);
        } catch (...) {
          // The label keeps the user's reason: the base still opens.
        }
      }
    }
    if (!numero && !AChercherSeulement) {
      try {
        ProxyServiceEtiquetteCours(BaseXiTav()->ListeProxies())->CreerSurModele(modele, numero);
      } catch (...) {
        numero = 0;
      }
    }
    table->Affecter_NumeroStd(numero);
  }
}

void TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiEtiquetteCours* table = BaseXiTav()->FEtiquetteCours;
  EnsembleCardinal* aSupprimer = TNetEtiquetteCours::AnciennesEtiquettesASupprimer(FNetBase);
  if (table && aSupprimer) {
    for (uint32_t n : NumerosParcoursCreation(table, [](const TypeEtiquetteCours& A) {
           TypeEtiquetteCours copie = A;
           return A.OrigineCreation == O::OCEC_Utilisateur && ReconnaitreAncienneEtiquetteCours(A.Raison, copie);
         }))
      aSupprimer->Add(n);
  }
  inherited::GererArticlesPreExistants(AChercherSeulement);
}

}  // namespace kvo
