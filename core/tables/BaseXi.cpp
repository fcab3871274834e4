#include "core/tables/BaseXi.h"

#include "core/rtl/Exceptions.h"
#include "core/persistence/ProxiesServicesInvocables.h"

namespace kvo {

// --- TPublisherBaseXi

bool TPublisherBaseXi::NotificationsInhibees() { return FBaseXi && FBaseXi->EnSimulation(); }

QStringList TPublisherBaseXi::EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                            uint32_t ANumero) {
  QStringList chemin{QStringLiteral("XICS")};
  if (ATable) chemin << ATable->ClassName();
  if (AOperation != TypeOperation::cNotifGenerique || ANumero != 0) chemin << TexteOperation(AOperation);
  if (ANumero != 0) chemin << QString::number(ANumero);
  return chemin;
}

bool TPublisherBaseXi::AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                   const TypeCallbackNotification& ACallback) {
  if (!Abonner(EvenementXiCS(ATable, AOperation, ANumero), ACallback)) return false;
  ++FNbAbonnementsParTable[ATable];
  return true;
}

bool TPublisherBaseXi::DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                                      const TypeCallbackNotification& ACallback) {
  const QStringList chemin = EvenementXiCS(ATable, AOperation, ANumero);
  // The publisher would take the callback off the deepest existing prefix:
  // only the exact path counts here, so that the counts stay true.
  TNoeudEvenement* noeud = Racine();
  for (const QString& morceau : chemin)
    if (!noeud || !(noeud = noeud->ChercherSuffixe(morceau))) return false;
  if (!Desabonner(chemin, ACallback)) return false;
  auto it = FNbAbonnementsParTable.find(ATable);
  if (it != FNbAbonnementsParTable.end() && --it.value() <= 0) FNbAbonnementsParTable.erase(it);
  return true;
}

void TPublisherBaseXi::NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg,
                                    uint32_t ANumero) {
  if (NotificationsInhibees()) return;
  // Most writes have no listener: the path is not even built for them.
  if (!FNbAbonnementsParTable.contains(ATable) && !FNbAbonnementsParTable.contains(nullptr)) return;
  Notifier(EvenementXiCS(ATable, AOperation, ANumero), AArg);
}

// --- TBaseXi

TBaseXi::TBaseXi(uint32_t ARangBase)
    : FObjetsTransactionnels(Create<TCollectionSingletonsTransactionnels>()),
      FRangBase(ARangBase),
      FInfoParGenre(Create<TAssocParGenreValeurEtTable>()),
      FPublisher(Create<TPublisherBaseXi>(this)) {}

void TBaseXi::AfterConstruction() {
  inherited::AfterConstruction();
  InstancierParametresBase();
  InstancierTables();
  InstancierInfoParGenre();
  InitialiserReferencements();
  InstancierRequetes();
  InstancierRequetesVisu();
}

TBaseXi::~TBaseXi() {
  FObjetsTransactionnels.reset();
  for (TRequetesXi* r : FListeRequetes) r->Free();
  FListeRequetes.clear();
  FAssociationClasseTable.clear();
  for (TXiClientServeur_* t : FListeTable) t->Free();
  FListeTable.clear();
  for (TParametresBase* p : FListeParametresBase) p->Free();
  FListeParametresBase.clear();
  FPublisher.reset();
  FInfoParGenre.reset();
}

void TBaseXi::InitialiserReferencements() {
  // Every table exists before the first declares its references, so a
  // reference may name a table created after its owner.
  for (TXiClientServeur_* t : FListeTable) t->SetInfoParGenre(FInfoParGenre.get());
  for (TXiClientServeur_* t : FListeTable) t->InitialiserReferencement();
}

void TBaseXi::AjouterParametresBase(TParametresBase* AParametresBase) {
  if (!AParametresBase) return;
  FListeParametresBase.push_back(AParametresBase);
  AParametresBase->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  if (!ATable) return;
  FListeTable.push_back(ATable);
  FAssociationClasseTable.insert(&ATable->ClassTypeXiCS(), ATable);
}

void TBaseXi::AjouterRequete(TRequetesXi* ARequete) {
  if (ARequete) FListeRequetes.push_back(ARequete);
}

namespace {
template <class T>
T* ElementDeRang(const std::vector<T*>& AListe, int32_t ARang) {
  if (ARang < 0 || ARang >= int32_t(AListe.size())) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return AListe[std::size_t(ARang)];
}
}  // namespace

TXiClientServeur_* TBaseXi::TableDeRang(int32_t ARang) const { return ElementDeRang(FListeTable, ARang); }
TParametresBase* TBaseXi::ParametresBaseDeRang(int32_t ARang) const {
  return ElementDeRang(FListeParametresBase, ARang);
}
TRequetesXi* TBaseXi::RequeteDeRang(int32_t ARang) const { return ElementDeRang(FListeRequetes, ARang); }

TXiClientServeur_* TBaseXi::TableDeriveeDe(const TClassInfo& AClasse) const {
  for (auto it = FListeTable.rbegin(); it != FListeTable.rend(); ++it)
    if ((*it)->InheritsFrom(AClasse)) return *it;
  return nullptr;
}

void TBaseXi::ObtenirService(const TGUID& AService, IPtr<IInterface>& AInterface) const {
  AInterface = nullptr;
  if (FListeProxies) FListeProxies->GetService(AService, AInterface);
}

void TBaseXi::Vider() {
  for (TXiClientServeur_* t : FListeTable) t->Vider();
  FObjetsTransactionnels->Initialiser();
}

IPtr<ITransactionBase> TBaseXi::CreerTransaction(bool APourSimulation) {
  return FBaseTrans ? FBaseTrans->CreerTransaction(APourSimulation) : IPtr<ITransactionBase>();
}

bool TBaseXi::EnSimulation() { return FBaseTrans && FBaseTrans->EnSimulation(); }

// --- TSetupBaseXi

TypeTransactionBaseXi TSetupBaseXi::InitTransaction(TBaseXi* ABaseXi) {
  std::vector<TXi*> tables(ABaseXi->Tables().begin(), ABaseXi->Tables().end());
  return InitTransactionTables(tables, ABaseXi->ObjetsTransactionnels());
}

// --- current rank

namespace {
uint32_t GRangBaseCourante = 0;
}

void SetRangBaseCourante(uint32_t ARang) { GRangBaseCourante = ARang; }
uint32_t RangBaseCourante() { return GRangBaseCourante; }

// --- TMajGlobalesTablesXi

void TMajGlobalesTablesXi::AfterConstruction() {
  inherited::AfterConstruction();
  AjouterGlobalesAGerer();
}

void TMajGlobalesTablesXi::AjouterGlobale(int32_t AInfos, TClass AClasseXi, bool AGlobaleObjet,
                                          std::function<void(uint32_t, TXiClientServeur_*, TBaseXi*)> APointeur) {
  FListeTypeGlobaleXi.push_back(TypeGlobaleXi{AInfos, AClasseXi, AGlobaleObjet, std::move(APointeur)});
}

void TMajGlobalesTablesXi::MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) {
  for (const TypeGlobaleXi& g : FListeTypeGlobaleXi) {
    if (g.Infos == -1) {
      g.Pointeur(ARang, ABaseXi ? ABaseXi->TableDeClasse(*g.ClasseXi) : nullptr, nullptr);
    } else if (g.Infos == -2) {
      g.Pointeur(ARang, nullptr, ABaseXi);
    } else if (!ABaseXi || uint32_t(g.Infos) == ARang) {
      // Without a database object every rank variable is cleared, whatever its rank.
      g.Pointeur(ARang, nullptr, ABaseXi);
    }
  }
}

}  // namespace kvo
