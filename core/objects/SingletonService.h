#pragma once
// Program-wide idle services reached through class operations: the service is
// created and registered on first use and freed at program end.
//
//   class TSingletonExemple : public TSingletonServiceObjets<TSingletonExemple> {
//     KVO_CLASS(TSingletonExemple, TSingletonServiceObjets<TSingletonExemple>)
//    public:
//     static constexpr TypeGenreService Genre = TypeGenreService::S_Defaut;
//     static constexpr TypePriorite Priorite = TypePriorite::PS_2;
//     static constexpr bool ActifALEnregistrement = true;
//     static TStockageDonnees* CreerStockage() { return Create<TStockageObjetsParThread>(nullptr, true); }
//     // The service (a TServiceObjets here) with its body.
//     static TServiceVarnholt* CreerService(const QString& ANom, TStockageDonnees* AStockage) {
//       return Create<TServiceExemple>(ANom, AStockage);
//     }
//   };
//   TSingletonExemple::Ajouter(objet);
//
// The readers that only look (GetServiceActif, GetInvoquerUneSeuleFois,
// Enlever, Chercher) never create the service.
#include "core/objects/ServicesApplication.h"

namespace kvo {

template <class D>
class TSingletonService : public TClasseFinalisable {
  KVO_CLASS(TSingletonService, TClasseFinalisable)

 public:
  // The singleton; created and registered first when ACreer, else nil when it
  // does not exist.
  static IServiceVarnholt* GetServiceSingleton(bool ACreer) {
    if (!FService && ACreer) Creer();
    return FService;
  }
  static TServiceVarnholt* Service(bool ACreer) {
    GetServiceSingleton(ACreer);
    return FService;
  }

  static QString GetNom() { return GetServiceSingleton(true)->GetNom(); }
  static bool GetServiceActif() { return FService && FService->GetServiceActif(); }
  static void SetServiceActif(bool AServiceActif) {
    if (IServiceVarnholt* s = GetServiceSingleton(AServiceActif)) s->SetServiceActif(AServiceActif);
  }
  static bool GetInvoquerUneSeuleFois() { return FService && FService->GetInvoquerUneSeuleFois(); }
  static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
    if (IServiceVarnholt* s = GetServiceSingleton(AUneSeuleFois)) s->SetInvoquerUneSeuleFois(AUneSeuleFois);
  }
  static IPtr<IErreur> Invoquer() {
    IPtr<IErreur> erreur;
    GetServiceSingleton(true)->Invoquer(erreur);
    return erreur;
  }

  static void FinaliserClasse() {
    TServiceVarnholt* s = FService;
    FService = nullptr;
    if (!s) return;
    TServicesApplication::Enlever(s);
    s->Free();
  }

 private:
  static void Creer() {
    TStockageDonnees* stockage = D::CreerStockage();
    TServiceVarnholt* service = D::CreerService(D::StaticClass().ClassName(), stockage);
    stockage->SetProprietaire(service);
    FService = service;
    TServicesApplication::Ajouter(service, D::Genre, D::ActifALEnregistrement, D::Priorite);
    TClasseFinalisable::AjouterClasse(&D::StaticClass());
  }

  static inline TServiceVarnholt* FService = nullptr;
};

template <class D>
class TSingletonServiceObjets : public TSingletonService<D> {
  KVO_CLASS(TSingletonServiceObjets, TSingletonService<D>)

 public:
  static bool Ajouter(TObject* AObjet) { return ServiceObjets(true)->Ajouter(AObjet); }
  static bool Enlever(TObject* AObjet) {
    IServiceObjets* s = ServiceObjets(false);
    return s && s->Enlever(AObjet);
  }
  static int32_t Chercher(TObject* AObjet) {
    IServiceObjets* s = ServiceObjets(false);
    return s ? s->Chercher(AObjet) : -1;
  }

 private:
  static IServiceObjets* ServiceObjets(bool ACreer) {
    return dynamic_cast<IServiceObjets*>(TSingletonService<D>::Service(ACreer));
  }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonService<D> {
  KVO_CLASS(TSingletonServiceInterfaces, TSingletonService<D>)

 public:
  static bool Ajouter(IInterface* AInterface) { return ServiceInterfaces(true)->Ajouter(AInterface); }
  static bool Enlever(IInterface* AInterface) {
    IServiceInterfaces* s = ServiceInterfaces(false);
    return s && s->Enlever(AInterface);
  }

 private:
  static IServiceInterfaces* ServiceInterfaces(bool ACreer) {
    return dynamic_cast<IServiceInterfaces*>(TSingletonService<D>::Service(ACreer));
  }
};

}  // namespace kvo
