#include "data/stored/shared/ConvertisseurMatiereQRNAvantTavrin.h"

#include <vector>

#include "core/persistence/NetBase.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/stored/shared/ServiceTav_MatiereVUV.h"
#include "data/stored/shared/ServiceTav_RelationMatiereMatiereVUV.h"

namespace kvo {

namespace {

// The numbers of ATable's articles, ascending, taken before anything changes.
template <class Xi>
std::vector<uint32_t> NumerosDe(Xi* ATable) {
  std::vector<uint32_t> r;
  if (ATable)
    for (uint32_t n : *ATable) r.push_back(n);
  return r;
}

TBaseXiTav* BaseXiTavDe(TNetBase* ANetBase) {
  TBaseXi* b = ANetBase ? ANetBase->BaseXi() : nullptr;
  return b && b->Is<TBaseXiTav>() ? static_cast<TBaseXiTav*>(b) : nullptr;
}

template <class C>
C* ConvertisseurDe(TNetBase* ANetBase, const char* ANom) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  TObject* o = d ? d->Get(QString::fromLatin1(ANom)) : nullptr;
  return o && o->Is<C>() ? static_cast<C*>(o) : nullptr;
}

// The transaction of one subject: rolled back unless committed.
class TTransactionMatiere {
 public:
  explicit TTransactionMatiere(TBaseXiTav* ABaseXiTav) : FTransaction(ABaseXiTav->CreerTransaction(false)) {}
  ~TTransactionMatiere() {
    if (!FTransaction) return;
    try {
      FTransaction->Rollback();
    } catch (...) {
      // a rollback that fails leaves what the base could undo
    }
  }
  TTransactionMatiere(const TTransactionMatiere&) = delete;
  TTransactionMatiere& operator=(const TTransactionMatiere&) = delete;
  void Commit() {
    if (FTransaction) FTransaction->Commit();
    FTransaction = nullptr;
  }

 private:
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace

bool LectureQRNAvant12(TNetBase* ANetBase) {
  return ANetBase && ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE &&
         TypeBorneVersion{12, 0, 0, 0}.PlusAncienne(ANetBase->Version());
}

// --- SCONET codes

void TConvertisseurMatiereQRNAvantTavrin::Ajouter(uint32_t AIdent, const QString& ACode) {
  if (ACode.isEmpty()) return;
  if (FDictionnaire.contains(AIdent)) throw EListError(QStringLiteral("Doublons non autorisés"));
  FDictionnaire.insert(AIdent, ACode);
}

void TConvertisseurMatiereQRNAvantTavrin::TraiterPostLecture() {
  if (!FBaseXiTav || !FBaseXiTav->FMatiere || !FBaseXiTav->FMatiereVUV) return;
  const uint32_t principal = FBaseXiTav->FEtablissementBase ? FBaseXiTav->FEtablissementBase->NumeroPrincipal() : 0;
  for (uint32_t n : NumerosDe(FBaseXiTav->FMatiere)) {
    try {
      ConvertirMatiere(n, principal);
    } catch (...) {
      // this subject stays untied; those already tied keep their link
    }
  }
}

void TConvertisseurMatiereQRNAvantTavrin::ConvertirMatiere(uint32_t ANumeroMatiere, uint32_t AEtablissementBase) {
  const TypeMatiere matiere = FBaseXiTav->FMatiere->Get(ANumeroMatiere);
  const QString codeSconet = GetCode(matiere.Ident);
  if (codeSconet.isEmpty()) return;
  TTransactionMatiere transaction(FBaseXiTav);
  TXiMatiereVUV* nomenclature = FBaseXiTav->FMatiereVUV;
  uint32_t numeroVUV =
      nomenclature->NumeroArticleDEtablissementBaseEtMatricule(AEtablissementBase, Type_ChaineCourte6(codeSconet));
  QString code;
  if (numeroVUV) {
    code = nomenclature->Get(numeroVUV).Code.EnChaine();
  } else {
    const QString prefixe = matiere.Code.left(4);
    code = matiere.Code.left(6);
    for (int32_t i = 0; nomenclature->NumeroArticleDEtablissementBaseEtCode(AEtablissementBase, Type_ChaineCourte6(code));
         ++i) {
      if (i > 97) return;  // 99 codes tried, all taken
      code = prefixe + QString::number(i);
    }
    TypeMatiereVUV modele{};
    nomenclature->InitialiserArticle(modele);
    modele.Matricule = codeSconet;
    modele.Code = code;
    modele.Libelle = matiere.Libelle;
    modele.NumeroEtablissementBase = AEtablissementBase;
    IPtr<IServiceMatiereVUV> service;
    ProxyServiceMatiereVUV(FBaseXiTav->ListeProxies(), service);
    service->CreerSurModele(modele, numeroVUV);
  }
  IPtr<IServiceRelationMatiereMatiereVUV> relations;
  ProxyServiceRelationMatiereMatiereVUV(FBaseXiTav->ListeProxies(), relations);
  uint32_t relation = 0;
  relations->Creer(ANumeroMatiere, numeroVUV, code, codeSconet, relation);
  transaction.Commit();
}

// --- preferred subjects

TConvertisseurMatierePasEncoreLueQrnAvant12::TConvertisseurMatierePasEncoreLueQrnAvant12(TBaseXiTav* ABaseXiTav)
    : FBaseXiTav(ABaseXiTav) {
  if (FBaseXiTav && FBaseXiTav->FProfesseur) FBaseXiTav->FProfesseur->SetAutoriserTousReferencementsNuls(true);
}

void TConvertisseurMatierePasEncoreLueQrnAvant12::NettoyerMatiereSubstitut() {
  TXiProfesseur* professeurs = FBaseXiTav ? FBaseXiTav->FProfesseur : nullptr;
  if (!professeurs) return;
  const uint32_t vide = FBaseXiTav->FMatiere ? FBaseXiTav->FMatiere->NumeroArticleVide() : 0;
  for (uint32_t n : NumerosDe(professeurs)) {
    TypeProfesseur p = professeurs->Get(n);
    p.NumeroMatierePref = vide;
    professeurs->ModifierCS(n, p);
  }
  professeurs->SetAutoriserTousReferencementsNuls(false);
}

// --- registration

void EnregistrerConvertisseurCodeSconetMatiere(TNetBase* ANetBase, TBaseXiTav* ABaseXiTav) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  const QString nom = QString::fromLatin1(cNomConvertisseurCodeSconetMatiere);
  if (d && ABaseXiTav && LectureQRNAvant12(ANetBase) && !d->Get(nom))
    d->AjouterTranslateur(nom, Create<TConvertisseurMatiereQRNAvantTavrin>(ABaseXiTav));
}

void EnregistrerConvertisseurMatierePasEncoreLue(TNetBase* ANetBase) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  TBaseXiTav* b = BaseXiTavDe(ANetBase);
  const QString nom = QString::fromLatin1(cNomConvertisseurMatierePasEncoreLue);
  if (d && b && LectureQRNAvant12(ANetBase) && !d->Get(nom))
    d->AjouterTranslateur(nom, Create<TConvertisseurMatierePasEncoreLueQrnAvant12>(b));
}

TConvertisseurMatiereQRNAvantTavrin* ConvertisseurCodeSconetMatiere(TNetBase* ANetBase) {
  return ConvertisseurDe<TConvertisseurMatiereQRNAvantTavrin>(ANetBase, cNomConvertisseurCodeSconetMatiere);
}

TConvertisseurMatierePasEncoreLueQrnAvant12* ConvertisseurMatierePasEncoreLue(TNetBase* ANetBase) {
  return ConvertisseurDe<TConvertisseurMatierePasEncoreLueQrnAvant12>(ANetBase, cNomConvertisseurMatierePasEncoreLue);
}

}  // namespace kvo
