#pragma once
// Verification of the in-memory data: a rule (TVerificationArticle) looks at
// the current article of its table and may correct it; rules are grouped per
// table (TVerificateurTable), tables per base (TVerificateurBase), and every
// verifiable object of the program is walked by one idle service
// (TSingletonVerifiables) whenever the user-interface thread has nothing
// else to do. The same machinery runs on demand with other options.
//
//   class TVerifNomVide : public TVerificationArticleCorrectionSuppression {
//     KVO_CLASS(TVerifNomVide, TVerificationArticleCorrectionSuppression)
//    public:
//     void Tester(TOptionsVerificationArticle* O, IPtr<IErreur>& E) override {
//       if (Article<TypeEleve>().Nom.EstVide()) GenerationErreurStandard("Nom vide", 0, E);
//     }
//   };
//   verificateurTable->AjouterVerificationArticle(Create<TVerifNomVide>());
//   Owned<TOptionsVerification> o(Create<TOptionsVerification>(options, false));
//   IPtr<IErreur> erreur;  verificateurBase->Verifier(o.get(), erreur);
//
// Verification errors are results, never exceptions; any verifier but a rule
// switches itself off after a walk that found errors, until switched on again.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Resultat.h"
#include "core/objects/SingletonService.h"
#include "core/objects/Trace.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Method.h"
#include "core/rtl/Set.h"
#include "core/tables/BaseXi.h"

namespace kvo {

KVO_ENUM(TypeOptionVerification, uint8_t, OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_AvecMessage,
         OV_InvocationManuelle)
using TypeOptionsVerification = TSet<TypeOptionVerification>;
static_assert(sizeof(TypeOptionsVerification) == 1);

// The options a walk carries down, and the flag by which a rule or a
// verifier stops it. Made temporary, the garbage collector frees it.
class TOptionsVerification : public TObjetTemporaire {
  KVO_CLASS(TOptionsVerification, TObjetTemporaire)

 public:
  TOptionsVerification(TypeOptionsVerification AOptions, bool ATemporaire)
      : TObjetTemporaire(false), FOptionsVerification(AOptions), FTemporaire(ATemporaire) {}
  void AfterConstruction() override;

  TypeOptionsVerification FOptionsVerification;
  bool FStopperVerifications = false;

 protected:
  ~TOptionsVerification() override = default;

 private:
  bool FTemporaire;
};

class TOptionsVerificationArticle : public TOptionsVerification {
  KVO_CLASS(TOptionsVerificationArticle, TOptionsVerification)

 public:
  using TOptionsVerification::TOptionsVerification;

  // Corrections made on the current article by the current rule.
  int32_t FNumeroCorrection = 0;
  // Test the article again after a correction.
  bool FVerifierCorrection = true;
  // Go on with the next article.
  bool FVerifierArticleSuivant = true;

 protected:
  ~TOptionsVerificationArticle() override = default;
};

class TOptionsVerificationBase : public TOptionsVerification {
  KVO_CLASS(TOptionsVerificationBase, TOptionsVerification)

 public:
  TOptionsVerificationBase(TBaseXi* ABaseXi, bool ATemporaire, TypeOptionsVerification AOptions)
      : TOptionsVerification(AOptions, ATemporaire), FBaseXi(ABaseXi) {}
  void SetTableEnErreur(int32_t APosition) { FTablesEnErreur.push_back(APosition); }

  TBaseXi* FBaseXi;
  // Positions, in the database object's table order, of the tables found in error.
  std::vector<int32_t> FTablesEnErreur;

 protected:
  ~TOptionsVerificationBase() override = default;
};

struct TChaineVerification {
  // "OV_AvecCorrection" ...
  static QString StrOptionVerification(TypeOptionVerification AOption);
  // "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]": runs of two or more written first..last.
  static QString StrOptionsVerification(TypeOptionsVerification AOptions);
};

KVO_INTERFACE(IVerifiable, IInterface, "{6E2B41D8-93C7-4F0A-B51E-8A47D2C9E3F6}")
  // Runs after a verification that found errors.
  virtual void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) = 0;
  virtual TypeOptionsVerification GetOptionsVerification() = 0;
  virtual void SetOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  virtual void ActiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual void DesactiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  // AErreur is nil afterwards when all went well.
  virtual void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) = 0;
};

using TOnVerificationActiveChange = TMethod<void(IVerifiable* AVerifiable)>;

// A verifiable whose list holds child verifiables (owned or not, as the
// creator says), verified in order with the options both sides share.
class TCustomVerifiable : public TListeObjetsInterfacable, public ITracable, public IVerifiable {
  KVO_CLASS(TCustomVerifiable, TListeObjetsInterfacable)
  KVO_IMPLEMENTS(ITracable, IVerifiable)

 public:
  explicit TCustomVerifiable(bool ATenirListe = true, IInterface* AConteneur = nullptr)
      : TListeObjetsInterfacable(ATenirListe, AConteneur) {}

  // Appends a child and answers its position; nil is refused with -1.
  int32_t Add(TObject* AVerifiable);

  // ITracable: the switch lives in a delegate made on first use.
  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  QString TracerAttributs(TCustomTraceur* ATraceur) override;
  QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override;

  // IVerifiable
  // Switches the object off.
  void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) override;
  TypeOptionsVerification GetOptionsVerification() override { return FOptionsVerification; }
  void SetOptionsVerification(TypeOptionsVerification AOptions) override { FOptionsVerification = AOptions; }
  bool GetVerificationActive() override { return FVerificationActive; }
  // Tells OnVerificationActiveChange when the value changes.
  void SetVerificationActive(bool AValeur) override;
  // Its own options, then each child's.
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  void SetOnVerificationActiveChange(TOnVerificationActiveChange AEvent) { FOnVerificationActiveChange = AEvent; }

  static bool InstanceVerifiable(TObject* AInstance);
  // Verifier of any object that answers IVerifiable.
  static void VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions, IPtr<IErreur>& AErreur);

 protected:
  ~TCustomVerifiable() override;

  TypeOptionsVerification FOptionsVerification{TypeOptionVerification::OV_AvecCorrection,
                                               TypeOptionVerification::OV_AvecTrace,
                                               TypeOptionVerification::OV_AvecMessage};

 private:
  TCustomTracable* DelegueTracable();
  TCustomTracable* FDelegueTracable = nullptr;  // owned
  bool FVerificationActive = true;
  TOnVerificationActiveChange FOnVerificationActiveChange;
};

// The articles a rule skips.
KVO_INTERFACE(IIgnorerVerificationArticle, IInterface, "{C3A8F1B2-5D6E-4A79-8B0C-1E2F3A4B5C6D}")
  virtual bool EstAIgnorer(uint32_t ANumero, const void* AArticle) = 0;
};

class TIgnorerVerificationArticle : public TObjetInterfacable, public IIgnorerVerificationArticle {
  KVO_CLASS(TIgnorerVerificationArticle, TObjetInterfacable)
  KVO_IMPLEMENTS(IIgnorerVerificationArticle)

 public:
  TIgnorerVerificationArticle() : TObjetInterfacable(true) {}

 protected:
  ~TIgnorerVerificationArticle() override = default;
};

// A rule: tests the current article of its table and may correct it.
class TVerificationArticle : public TCustomVerifiable {
  KVO_CLASS(TVerificationArticle, TCustomVerifiable)
  friend class TVerificateurTable;

 public:
  TVerificationArticle() : TCustomVerifiable(false) {}

  // A rule is not switched off by the errors it finds.
  void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) override {}

  void Init(TBaseXi* ABaseXi, TXiClientServeur_* ATable) {
    FBaseXi = ABaseXi;
    FXiObj = ATable;
  }
  // A copy of the table's current article.
  void GetArticle(void* AArticle) const;
  // The current article itself.
  template <class T>
  const T& Article() const {
    return *static_cast<const T*>(FXiObj->Fenetre());
  }
  uint32_t NumeroArticleCourant() const { return FXiObj->NumeroArticleCourant(); }
  // "%s (Table %s ArticleNumero %d)"; 0 stands for the current article.
  void GenerationErreurStandard(const QString& ATexte, uint32_t ANumero, IPtr<IErreur>& AErreur) const;
  // " Numero = %d"
  QString StrNumeroArticleCourant() const;
  // Appends the child's message to ATexte ("\r\n" between messages) and
  // lets the child go; nothing for a nil child.
  static void ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreurFille);

  void SetIgnorerVerificationArticle(IIgnorerVerificationArticle* AFiltre) { FIgnorerVerificationArticle = AFiltre; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  TOptionsVerificationArticle* OptionsArticle() const { return FOptionsArticle; }

  // No error: the article is sound.
  virtual void Tester(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  // No correction by default: the article is not tested again.
  virtual void Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur);
  // The error tells what was done ("Modification article effectuée" ...).
  virtual void ModificationArticle(uint32_t ANumero, const void* AArticle, IPtr<IErreur>& AErreur);
  virtual void SuppressionArticle(uint32_t ANumero, IPtr<IErreur>& AErreur);

  // A correction that does not cure its article is not tried more often than this.
  static constexpr int32_t cNombreMaxCorrections = 1000;

 protected:
  ~TVerificationArticle() override = default;

  // Runs the rule on the current article; messages are appended to AMessages.
  void VerifierArticle(TOptionsVerificationArticle* AOptions, QString& AMessages);

  TOptionsVerificationArticle* FOptionsArticle = nullptr;  // during a walk
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  IPtr<IIgnorerVerificationArticle> FIgnorerVerificationArticle;
};

// Corrects by deleting the current article, which ends the rules for it.
class TVerificationArticleCorrectionSuppression : public TVerificationArticle {
  KVO_CLASS(TVerificationArticleCorrectionSuppression, TVerificationArticle)

 public:
  void Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  ~TVerificationArticleCorrectionSuppression() override = default;
};

// Corrects a copy of the current article and writes it back, or deletes the
// article when CorrigerArticle cannot repair it.
class TVerificationArticleCorrectionModificationAvecNumero : public TVerificationArticle {
  KVO_CLASS(TVerificationArticleCorrectionModificationAvecNumero, TVerificationArticle)

 public:
  void Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override;
  virtual bool CorrigerArticle(void* AArticle, uint32_t ANumero) = 0;

 protected:
  ~TVerificationArticleCorrectionModificationAvecNumero() override = default;
};

// The same, the repair always accepted.
class TVerificationArticleCorrectionModification : public TVerificationArticleCorrectionModificationAvecNumero {
  KVO_CLASS(TVerificationArticleCorrectionModification, TVerificationArticleCorrectionModificationAvecNumero)

 public:
  bool CorrigerArticle(void* AArticle, uint32_t ANumero) final {
    CorrigerArticle(AArticle);
    return true;
  }
  virtual void CorrigerArticle(void* AArticle) = 0;

 protected:
  ~TVerificationArticleCorrectionModification() override = default;
};

// The rules of one table.
class TVerificateurTable : public TCustomVerifiable {
  KVO_CLASS(TVerificateurTable, TCustomVerifiable)

 public:
  TVerificateurTable(TBaseXi* ABaseXi, bool AInitialiser, TXiClientServeur_* ATable);

  // Frees the rules.
  void Initialiser();
  // Takes ownership and binds the rule to the base and the table.
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  // Frees the first rule of that class or of a derived one.
  void EnleverVerificationArticle(const TClassInfo& AClasse);
  int32_t NombreVerificationsArticles() const { return int32_t(FVerificateursArticles.size()); }
  // The table's class name.
  QString GetClassXi() const { return FXiObj ? FXiObj->ClassName() : QString(); }
  TXiClientServeur_* XiObj() const { return FXiObj; }

  // Walks the articles in ascending number; the messages of the walk become
  // one error, and the verifier switches itself off.
  void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // One rule on one table through a temporary table verifier, which frees the rule.
  static void VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* ATable, IPtr<IErreur>& AErreur,
                               TVerificationArticle* AVerification, TypeOptionsVerification AOptions);

 protected:
  ~TVerificateurTable() override;

  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::vector<TVerificationArticle*> FVerificateursArticles;  // owned
  IPtr<IErreur> FErreur;
};

// The table verifiers of a base, by table class name.
class TVerificateurBase : public TCustomVerifiable {
  KVO_CLASS(TVerificateurBase, TCustomVerifiable)

 public:
  explicit TVerificateurBase(TBaseXi* ABaseXi) : TCustomVerifiable(false), FBaseXi(ABaseXi) {}
  // Makes the table verifiers, then runs the hook after them.
  void AfterConstruction() override;

  // Takes ownership; a second verifier of the same table replaces the first.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;

  // The tables in order; an idle walk (neither correcting nor asked for by
  // the user) gives way after any table when a message waits in the thread's
  // queue. Every table's current article is restored at the end.
  void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  ~TVerificateurBase() override;

  // Each product makes its table verifiers here.
  virtual void CreerVerificateursTables() {}
  virtual void ApresCreerVerificateursTables() {}
  virtual void TraiterAvantVerifier(TOptionsVerificationBase* AOptions, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TraiterApresVerifier(TOptionsVerificationBase* AOptions, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

  QHash<QString, TVerificateurTable*> FDictionnaireVerificateurTable;  // owned
  TBaseXi* FBaseXi;
};

// Whether a message (input, timer, posted event) waits in the calling
// thread's event queue; read from Qt's event loop without handling anything.
bool MessagesEnAttente();

// Reported by the idle service when a walk found errors.
struct TErreurVerificationEvent {
  using Signature = void(IVerifiable* AVerifiable, IErreur* AErreur);
};

// The idle service over every registered verifiable (per calling thread).
class TServiceVerifiables : public TServiceInterfaces, public IVerifiable {
  KVO_CLASS(TServiceVerifiables, TServiceInterfaces)
  KVO_IMPLEMENTS(IVerifiable)

 public:
  using TServiceInterfaces::TServiceInterfaces;

  // Only objects that answer IVerifiable.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

  void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) override {}
  TypeOptionsVerification GetOptionsVerification() override { return Delegue()->GetOptionsVerification(); }
  void SetOptionsVerification(TypeOptionsVerification AOptions) override {
    Delegue()->SetOptionsVerification(AOptions);
  }
  bool GetVerificationActive() override { return Delegue()->GetVerificationActive(); }
  void SetVerificationActive(bool AValeur) override { Delegue()->SetVerificationActive(AValeur); }
  // Apply to every registered verifiable, not to the service's own options.
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  // Each registered verifiable in order; the errors are reported through
  // TErreurVerificationEvent.
  void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  ~TServiceVerifiables() override;
  void TraiterService(IPtr<IErreur>& AErreur) override;

 private:
  TCustomVerifiable* Delegue();
  std::vector<IPtr<IVerifiable>> Verifiables();
  TCustomVerifiable* FDelegueVerifiable = nullptr;  // owned
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
  KVO_CLASS(TSingletonVerifiables, TSingletonServiceInterfaces<TSingletonVerifiables>)

 public:
  static constexpr TypeGenreService Genre = TypeGenreService::S_Defaut;
  static constexpr TypePriorite Priorite = TypePriorite::PS_1;
  static constexpr bool ActifALEnregistrement = true;
  static TStockageDonnees* CreerStockage();
  static TServiceVarnholt* CreerService(const QString& ANom, TStockageDonnees* AStockage);

  static TServiceVerifiables* ServiceVerifiables();
  static TypeOptionsVerification GetOptionsVerification();
  static void SetOptionsVerification(TypeOptionsVerification AOptions);
  static void ActiverOptionsVerification(TypeOptionsVerification AOptions);
  static void DesactiverOptionsVerification(TypeOptionsVerification AOptions);
};

}  // namespace kvo
