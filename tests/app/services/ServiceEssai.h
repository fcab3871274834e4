#pragma once
// A test service covering the parameter kinds, its implementation over the
// stored test base, and a loopback invoker (client stub -> stream ->
// InvoquerLocalement -> implementation -> reply).
#include <QByteArray>
#include <array>
#include <vector>

#include "app/services/ServiceGestionProxies.h"
#include "app/services/ServiceInvocable.h"
#include "tests/core/persistence/NetXiFixture.h"

namespace kvotest {

using TCardinalDynArray = std::vector<uint32_t>;
using TTroisCardinaux = std::array<uint32_t, 3>;

struct TypeRecord12 {
  uint32_t A;
  int32_t B;
  uint32_t C;
};
KVO_RECORD(TypeRecord12, KVO_FIELD(A), KVO_FIELD(B), KVO_FIELD(C))

KVO_ENUM(TypeGenreEssai, uint8_t, geTest, geSansTable)

// A number whose kind is a sibling field.
struct TypeNumeroEtGenre {
  TypeGenreEssai Genre;
  uint32_t Numero;
};
KVO_RECORD(TypeNumeroEtGenre, KVO_FIELD(Genre), KVO_FIELD(Numero))

struct TypeFiche {
  QString Nom;
  TypeRecord12 Valeurs;
  TypeGenreEssai Genre;
};
KVO_RECORD(TypeFiche, KVO_FIELD(Nom), KVO_FIELD(Valeurs), KVO_FIELD(Genre))

using TypeEnsembleGenres = kvo::TSet<TypeGenreEssai>;
using TTableauFiches = std::vector<TypeFiche>;

#define IServiceEssai_METHODES(M)                                                                             \
  M(void, Rien, 0)                                                                                            \
  M(int32_t, Ajouter, 0, (val, int32_t, A), (val, int32_t, B))                                                \
  M(QString, Saluer, 0, (const, QString, ANom))                                                               \
  M(void, Doubler, 0, (var, TCardinalDynArray, ATableau))                                                     \
  M(void, Echo, 4, (const, TCardinalDynArray, AEntree), (out, TCardinalDynArray, ASortie))                    \
  M(void, Incrementer, 8, (adresse, int32_t, AValeur), (var, QString, ATexte))                                \
  M(int32_t, SommeRecord, 12, (const, TypeRecord12, ARecord), (const, int32_t, AAjout))                       \
  M(uint32_t, SommeFixe, 0, (const, TTroisCardinaux, ATrois))                                                 \
  M(kvo::IPtr<kvo::IResultat>, Creer, 0, (const, QString, ANom), (out, uint32_t, ANumeroCree))                \
  M(kvo::IPtr<kvo::IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauSalles))               \
  M(uint32_t, Designer, 0, (val, TypeGenreEssai, AGenre), (val, uint32_t, ANumero))                           \
  M(uint32_t, DesignerRecord, 0, (const, TypeNumeroEtGenre, ADesignation))                                    \
  M(void, Ansi, 0, (const, QByteArray, ATexte))                                                               \
  M(int32_t, Securise, KVO_SAFECALL, (val, int32_t, A))                                                       \
  M(QString, NommerErreur, 0, (val, kvo::TErreur*, AErreur), (out, kvo::TErreur*, ACopie))                    \
  M(kvo::IPtr<kvo::IErreur>, RenvoyerErreur, 0, (const, kvo::IPtr<kvo::IErreur>, AErreur))                     \
  M(TTableauFiches, Fiches, 0, (const, TTableauFiches, AFiches), (val, TypeEnsembleGenres, AGenres))          \
  M(bool, Vrai, 0, (val, double, AReel), (var, int64_t, AGrand))
KVO_SERVICE(IServiceEssai, kvo::IInvokable, "{7A1C5E22-4B3D-4F8E-9A61-2C5D8E9F0B14}")

// The implementation: the table "TEST" of a stored base.
class TServiceEssai : public kvo::TServicesBaseTransactionnel, public IServiceEssai {
  KVO_CLASS(TServiceEssai, kvo::TServicesBaseTransactionnel)
  KVO_IMPLEMENTS(IServiceEssai)

 public:
  TServiceEssai(kvo::TListeProxiesServicesInvocables* AListe, kvo::TBaseXi* ABaseXi, bool ADeclarerNumeros = true)
      : kvo::TServicesBaseTransactionnel(AListe, ABaseXi), FDeclarerNumeros(ADeclarerNumeros) {}

  static TXiTest* Table(kvo::TBaseXi* ABaseXi) { return ABaseXi ? ABaseXi->Table<TXiTest>() : nullptr; }

  void DefinirProxies() override {
    kvo::TProxyAutoServiceInvocable* p = RecenserProxyAuto<IServiceEssai>(kvo::cVisibiliteServicesKVO);
    if (!FDeclarerNumeros) return;
    TXiTest* t = Table(FBaseXi);
    p->DeclarerParametreNumeroArticle(QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), t);
    p->DeclarerParametreNumeroArticle(QStringLiteral("SupprimerTableau"), QStringLiteral("ATableauSalles.Elements"), t);
    p->DeclarerParametreNumeroEtGenreArticle(QStringLiteral("Designer"), QStringLiteral("ANumero"),
                                             QStringLiteral("AGenre"), {t, nullptr});
    p->DeclarerParametreNumeroEtGenreArticle(QStringLiteral("DesignerRecord"), QStringLiteral("ADesignation.Numero"),
                                             QStringLiteral("ADesignation.Genre"), {t, nullptr});
  }

  void Rien() override { ++FAppels; }
  int32_t Ajouter(int32_t A, int32_t B) override { return A + B; }
  QString Saluer(const QString& ANom) override { return QStringLiteral("Bonjour ") + ANom; }
  void Doubler(TCardinalDynArray& ATableau) override {
    for (uint32_t& v : ATableau) v *= 2;
    ATableau.push_back(0);
  }
  void Echo(const TCardinalDynArray& AEntree, TCardinalDynArray& ASortie) override { ASortie = AEntree; }
  void Incrementer(int32_t& AValeur, QString& ATexte) override {
    ++AValeur;
    ATexte += u'!';
  }
  int32_t SommeRecord(const TypeRecord12& ARecord, const int32_t& AAjout) override {
    return int32_t(ARecord.A) + ARecord.B + int32_t(ARecord.C) + AAjout;
  }
  uint32_t SommeFixe(const TTroisCardinaux& ATrois) override { return ATrois[0] + ATrois[1] + ATrois[2]; }
  kvo::IPtr<kvo::IResultat> Creer(const QString& ANom, uint32_t& ANumeroCree) override {
    ANumeroCree = Table(FBaseXi)->CreerCS(Article(ANom));
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSalles) override {
    FRecus = ATableauSalles;
    return kvo::TErreur::Creer(QStringLiteral("%1 articles").arg(ATableauSalles.size()));
  }
  uint32_t Designer(TypeGenreEssai, uint32_t ANumero) override { return ANumero; }
  uint32_t DesignerRecord(const TypeNumeroEtGenre& ADesignation) override { return ADesignation.Numero; }
  void Ansi(const QByteArray&) override {}
  int32_t Securise(int32_t A) override { return -A; }
  QString NommerErreur(kvo::TErreur* AErreur, kvo::TErreur*& ACopie) override {
    ACopie = kvo::Create<kvo::TErreur>(AErreur ? AErreur->GetStrMessage() + QStringLiteral(" (copie)") : QString());
    return AErreur ? AErreur->GetStrMessage() : QStringLiteral("nil");
  }
  kvo::IPtr<kvo::IErreur> RenvoyerErreur(const kvo::IPtr<kvo::IErreur>& AErreur) override { return AErreur; }
  TTableauFiches Fiches(const TTableauFiches& AFiches, TypeEnsembleGenres AGenres) override {
    TTableauFiches r = AFiches;
    for (TypeFiche& f : r) f.Genre = AGenres.Contient(TypeGenreEssai::geSansTable) ? TypeGenreEssai::geSansTable : f.Genre;
    return r;
  }
  bool Vrai(double AReel, int64_t& AGrand) override {
    AGrand = AGrand * 2 + int64_t(AReel);
    return AReel > 0;
  }

  int FAppels = 0;
  TCardinalDynArray FRecus;

 protected:
  ~TServiceEssai() override = default;

 private:
  bool FDeclarerNumeros;
};

// Carries a call straight to the implementation's proxy, keeping a copy of
// the request and of the reply.
class TInvocateurBoucle : public kvo::TObjetInterfacable, public kvo::IInvocateurService {
  KVO_CLASS(TInvocateurBoucle, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IInvocateurService)

 public:
  TInvocateurBoucle(kvo::IProxyServiceInvocable* AServeur, kvo::IContexteSerialisation* AContexte)
      : kvo::TObjetInterfacable(true), FServeur(AServeur), FContexte(AContexte) {}
  void InvoquerService(const kvo::TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                       kvo::TStream* ADonnees) override {
    FService = AService;
    FIndice = AIndiceMethode;
    FAutorisations = AAutorisationsSpeciales;
    FRequete = Octets(ADonnees);
    if (FAltererRequete) FAltererRequete(ADonnees);
    FServeur->InvoquerLocalement(AIndiceMethode, FContexte.get(), ADonnees);
    FReponse = Octets(ADonnees);
    if (FAltererReponse) FAltererReponse(ADonnees);
  }
  kvo::IPtr<kvo::IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }

  static QByteArray Octets(kvo::TStream* AFlux) {
    const int64_t position = AFlux->Position();
    AFlux->SetPosition(0);
    QByteArray b = AFlux->ReadBytes(AFlux->Size());
    AFlux->SetPosition(position);
    return b;
  }

  kvo::IPtr<kvo::IProxyServiceInvocable> FServeur;
  kvo::IPtr<kvo::IContexteSerialisation> FContexte;
  kvo::TGUID FService{};
  int32_t FIndice = -1;
  int32_t FAutorisations = -1;
  QByteArray FRequete, FReponse;
  std::function<void(kvo::TStream*)> FAltererRequete, FAltererReponse;

 protected:
  ~TInvocateurBoucle() override = default;
};

// A stored base with the test service registered in a proxy list, and a
// client proxy of the same interface that reaches it through the loopback.
struct TBoucleEssai {
  explicit TBoucleEssai(bool ADeclarerNumeros = true) {
    FService = kvo::Create<TServiceEssai>(FListe.get(), FBase.FBaseXi, ADeclarerNumeros);
    FListe->GetProxy(IServiceEssai::IID, FProxyServeur);
    FClient = kvo::TProxyAutoServiceInvocable::Creer<IServiceEssai>();
    FProxyClient = FClient;
    if (ADeclarerNumeros) {
      TXiTest* t = FBase.Table();
      FClient->DeclarerParametreNumeroArticle(QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), t);
      FClient->DeclarerParametreNumeroArticle(QStringLiteral("SupprimerTableau"),
                                              QStringLiteral("ATableauSalles.Elements"), t);
      FClient->DeclarerParametreNumeroEtGenreArticle(QStringLiteral("Designer"), QStringLiteral("ANumero"),
                                                     QStringLiteral("AGenre"), {t, nullptr});
      FClient->DeclarerParametreNumeroEtGenreArticle(QStringLiteral("DesignerRecord"),
                                                     QStringLiteral("ADesignation.Numero"),
                                                     QStringLiteral("ADesignation.Genre"), {t, nullptr});
    }
    FInvocateur = kvo::Create<TInvocateurBoucle>(FProxyServeur.get(), FBase.FContexte.get());
    FClient->SetInvocateur(static_cast<kvo::IInvocateurService*>(FInvocateur));
    FDistant = kvo::As<IServiceEssai>(FProxyClient);
  }
  ~TBoucleEssai() {
    FDistant = nullptr;
    FProxyClient = nullptr;
    FProxyServeur = nullptr;
    FListe->Vider();
  }
  IServiceEssai* Direct() const { return FService; }
  int32_t Indice(const char* AMethode) const {
    for (int32_t i = 0; i < FClient->NombreMethodes(); ++i)
      if (FClient->InfoMethode(i)->FNom == QLatin1String(AMethode)) return i;
    return -1;
  }
  // The implementation's side of a call, on a request given as bytes.
  QString Invoquer(const char* AMethode, const QByteArray& ARequete) const {
    kvo::Owned<kvo::TMemoryStream> flux(kvo::Create<kvo::TMemoryStream>(ARequete));
    try {
      FProxyServeur->InvoquerLocalement(Indice(AMethode), FBase.FContexte.get(), flux.get());
    } catch (const kvo::Exception& e) {
      return e.Message();
    }
    return QStringLiteral("(rien)");
  }

  TBaseStockee FBase{false};
  kvo::Owned<kvo::TListeProxiesServicesInvocables> FListe{kvo::Create<kvo::TListeProxiesServicesInvocables>()};
  TServiceEssai* FService;
  kvo::IPtr<kvo::IProxyServiceInvocable> FProxyServeur;
  kvo::TProxyAutoServiceInvocable* FClient;
  kvo::IPtr<kvo::IProxyServiceInvocable> FProxyClient;
  TInvocateurBoucle* FInvocateur;
  kvo::IPtr<IServiceEssai> FDistant;
};

}  // namespace kvotest
