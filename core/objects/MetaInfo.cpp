#include "core/objects/MetaInfo.h"

#include <QUuid>

#include "core/rtl/Finally.h"

namespace kvo {

namespace {

// The lock is a plain re-entrant mutex: it lives for the whole process, so
// "finalising" it only records that finalisation was asked for.
std::recursive_mutex gVerrou;
bool gVerrouFinalise = false;
Owned<TListeMetaInfo> gListe;

TGUID NouveauGuid() {
  QUuid u = QUuid::createUuid();
  TGUID g;
  g.D1 = u.data1;
  g.D2 = u.data2;
  g.D3 = u.data3;
  for (int i = 0; i < 8; ++i) g.D4[i] = u.data4[i];
  return g;
}

}  // namespace

// --- TMetaInfo

TMetaInfo::TMetaInfo(const TGUID& AGuid, const QString& ANom, bool AGuidAffecte)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidAffecte(AGuidAffecte), FNom(ANom) {}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
  IPtr<IMetaInfoClasse> r;
  TSingletonMetaInfo::GetMetaInfoClasse(&ClassType(), r);
  return r;
}

TMetaInfoClasse::TMetaInfoClasse(const QString& ANom, IPtr<IMetaInfoClasse> AMetaInfoClasseMere, TClass AClasse)
    : TMetaInfo(TGUID{}, ANom, false), FClasse(AClasse), FMetaInfoClasseMere(std::move(AMetaInfoClasseMere)) {}

// --- TListeMetaInfo

IPtr<IMetaInfo> TListeMetaInfo::ParGuid(const TGUID& AGuid) const {
  auto it = FAssocGuidInterface.find(AGuid);
  return it == FAssocGuidInterface.end() ? IPtr<IMetaInfo>() : it->second;
}

// --- TSingletonMetaInfo

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!gListe) {
    gListe.reset(Create<TListeMetaInfo>());
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return *gListe;
}

void TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, IPtr<IMetaInfo>& AMetaInfo,
                                     std::initializer_list<QString> AAlias) {
  std::lock_guard verrou(gVerrou);
  TListeMetaInfo& liste = Liste();
  AMetaInfo = liste.ParGuid(AGuid);
  if (AMetaInfo) return;
  AMetaInfo = IPtr<IMetaInfo>(Create<TMetaInfo>(AGuid, ANom, true));
  liste.EnregistrerGuid(AGuid, AMetaInfo);
  liste.ListeParNom(ANom).push_back(AMetaInfo);
  for (const QString& alias : AAlias) liste.ListeParNom(alias).push_back(AMetaInfo);
}

void TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfoClasse) {
  AMetaInfoClasse = nullptr;
  if (!AClasse) return;
  std::lock_guard verrou(gVerrou);
  const QString nom = AClasse->ClassName().toUpper();
  for (const IPtr<IMetaInfo>& m : Liste().ListeParNom(nom)) {
    IPtr<IMetaInfoClasse> c = Supports<IMetaInfoClasse>(m);
    if (c && c->GetClasse() == AClasse) {
      AMetaInfoClasse = c;
      return;
    }
  }
  IPtr<IMetaInfoClasse> mere;
  GetMetaInfoClasse(AClasse->Parent(), mere);
  AMetaInfoClasse = IPtr<IMetaInfoClasse>(Create<TMetaInfoClasse>(nom, mere, AClasse));
  Liste().ListeParNom(nom).push_back(IPtr<IMetaInfo>(AMetaInfoClasse));
}

void TSingletonMetaInfo::GetMetaInfoParNom(const QString& ANom, IPtr<IMetaInfo>& AMetaInfo) {
  std::lock_guard verrou(gVerrou);
  const std::vector<IPtr<IMetaInfo>>& liste = Liste().ListeParNom(ANom);
  AMetaInfo = liste.size() == 1 ? liste.front() : nullptr;
}

void TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo, TGUID& AGuid) {
  std::lock_guard verrou(gVerrou);
  IPtr<IMetaInfoGuid> g = Supports<IMetaInfoGuid>(AMetaInfo);
  if (!g) {
    AGuid = TGUID{};
    return;
  }
  if (!g->GetGuidAffecte()) {
    TGUID nouveau = NouveauGuid();
    Liste().EnregistrerGuid(nouveau, IPtr<IMetaInfo>(AMetaInfo));
    g->SetGuid(nouveau);
    g->SetGuidAffecte(true);
  }
  AGuid = g->GetGuid();
}

void TSingletonMetaInfo::EntrerSectionCritique() { gVerrou.lock(); }
void TSingletonMetaInfo::SortirSectionCritique() { gVerrou.unlock(); }
void TSingletonMetaInfo::FinaliserSectionCritique() { gVerrouFinalise = true; }
bool TSingletonMetaInfo::SectionCritiqueFinalisee() { return gVerrouFinalise; }

void TSingletonMetaInfo::FinaliserClasse() {
  {
    EntrerSectionCritique();
    auto fin = Finally([] { SortirSectionCritique(); });
    gListe.reset();
  }
  FinaliserSectionCritique();
}

}  // namespace kvo
