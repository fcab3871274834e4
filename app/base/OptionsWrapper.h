#pragma once
// Developer options bound by dotted key: each option set declares its table
// once (BindOptions), binding each key to a program variable with its
// default and a description. Initialiser records the variables' values, the
// defaults and the descriptions into two property bags; Valider copies the
// values back into the variables. The developer settings window lists, edits
// and saves the values; at start-up the options file, when present, is read
// back into the variables after a warning question.
//
//   class TOptionsExemple : public TOptionsWrapper {
//     void BindOptions(TypeModeLiaison AMode) override {
//       AddSubTree("trace");
//       Bind("trace.actif", Options().TraceActif, AMode, "activation des traces", false);
//     }
//   };
//   TOptionsWrapper::ChargerDepuisFichier<TOptionsExemple>();   // only the keys in the file
//
// The options files "<set>.xml" (root "Options") live in the user's
// configuration folder.
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstring>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Proprietes.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeModeLiaison, uint8_t, mlInitWrapper, mlValidWrapper)

// The entry interface the developer settings window gives the option sets
// it adopts: asks a value of the given kind (with the member names of an
// enumeration or a set); true when confirmed.
KVO_INTERFACE(IOptionSaisiesDiverses, IInterface, "{400EBBF5-95D4-4374-A962-B978AA930FAE}")
  virtual bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ACaption,
                                        const QStringList& AListeEnum) = 0;
};

struct TAutreInfo {
  QString Description;
  QString StrDuType;      // the enumeration's or the set's type name
  QStringList ListeEnum;  // its member names, in ordinal order
};

class TOptionsWrapper : public TObject {
  KVO_CLASS(TOptionsWrapper, TObject)

 public:
  explicit TOptionsWrapper(QString ANomOptions);

  // The option table: one Bind per option, groups declared with AddSubTree.
  virtual void BindOptions(TypeModeLiaison AMode) = 0;

  void Bind(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr, int32_t AValDef);
  void Bind(const QString& APathProp, uint32_t& AVal, TypeModeLiaison AMode, const QString& ADescr, uint32_t AValDef);
  void Bind(const QString& APathProp, int64_t& AVal, TypeModeLiaison AMode, const QString& ADescr, int64_t AValDef);
  void Bind(const QString& APathProp, long double& AVal, TypeModeLiaison AMode, const QString& ADescr,
            long double AValDef);
  void Bind(const QString& APathProp, double& AVal, TypeModeLiaison AMode, const QString& ADescr, double AValDef);
  void Bind(const QString& APathProp, QString& AVal, TypeModeLiaison AMode, const QString& ADescr,
            const QString& AValDef);
  void Bind(const QString& APathProp, bool& AVal, TypeModeLiaison AMode, const QString& ADescr, bool AValDef);
  // An enumeration, stored as an integer, with its type's name and member names.
  template <EnumKvo E>
  void BindEnum(const QString& APathProp, E& AVal, TypeModeLiaison AMode, const QString& ADescr, E AValDef) {
    int32_t v = int32_t(EnumTraits<E>::Ord(AVal));
    BindEntier(APathProp, v, AMode, ADescr, int32_t(EnumTraits<E>::Ord(AValDef)), NomType<E>(), NomsMembres<E>());
    if (AMode == TypeModeLiaison::mlValidWrapper && EnumTraits<E>::EstValide(v)) AVal = static_cast<E>(v);
  }
  // A set of an enumeration, stored as its bytes; its type text is "set of "
  // and the element type's name, with the element type's member names.
  template <EnumKvo E, int64_t Min, int64_t Max>
  void BindSet(const QString& APathProp, TSet<E, Min, Max>& AVal, TypeModeLiaison AMode, const QString& ADescr,
               TSet<E, Min, Max> AValDef) {
    static_assert(Min == 0, "the bytes of a set are stored from member 0");
    BindOctets(APathProp, AVal.Octets.data(), int(AVal.Octets.size()), AMode, ADescr, AValDef.Octets.data(),
               QStringLiteral("set of ") + NomType<E>(), NomsMembres<E>());
  }
  // Declares a nested group in the values and the defaults when missing.
  void AddSubTree(const QString& ANomClef);

  void Vider();
  // Vider, then BindOptions(mlInitWrapper).
  void Initialiser();
  // BindOptions(mlValidWrapper).
  void Valider();

  // The leaf options, in the bag's order (nested groups walked).
  int32_t GetNbOptions() const;
  QString CleOptionNumero(int32_t ANumero) const;
  QString DescriptionOptionNumero(int32_t ANumero) const;
  QString TypeOptionNumero(int32_t ANumero) const;
  QString ValeurOptionNumero(int32_t ANumero) const;
  bool EstValeurParDefautOptionNumero(int32_t ANumero) const;
  // A Boolean is toggled at once; any other value is asked through the entry interface.
  bool EditerOptionNumero(int32_t ANumero);
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

  // The user's configuration folder + the set's name + ".xml".
  QString FichierSauvegarde() const;
  // Never reports a failure.
  void ToFile();
  // Asks first; a file that cannot be read is deleted and changes nothing.
  void FromFile();
  void DeleteFile();
  // Reads the file of the set T into its variables: only the keys it holds.
  template <class T>
  static void ChargerDepuisFichier() {
    Owned<T> options(Create<T>());
    options->FromFile();
  }

  const QString& NomOptions() const { return FNomOptions; }
  TProprietes* ValeurOptions() const { return FValeurOptions.get(); }
  TProprietes* ValeursParDefaut() const { return FValeursParDefaut.get(); }
  void SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses> ASaisie) { FOptionSaisiesDiverses = std::move(ASaisie); }

  // The question asked before the file is read.
  QString QuestionLectureFichier() const;

 protected:
  ~TOptionsWrapper() override = default;

  template <EnumKvo E>
  static QString NomType() {
    return QString::fromLatin1(EnumTraits<E>::NomType.data(), qsizetype(EnumTraits<E>::NomType.size()));
  }
  template <EnumKvo E>
  static QStringList NomsMembres() {
    QStringList noms;
    for (int64_t o = 0; o <= EnumTraits<E>::High; ++o)
      noms << (EnumTraits<E>::EstValide(o) ? EnumTraits<E>::Nom(static_cast<E>(o)) : QString());
    return noms;
  }
  void BindEntier(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                  int32_t AValDef, const QString& AType, const QStringList& ANoms);
  void BindOctets(const QString& APathProp, uint8_t* AOctets, int ATaille, TypeModeLiaison AMode,
                  const QString& ADescr, const uint8_t* ADefaut, const QString& AType, const QStringList& ANoms);
  void Enregistrer(const QString& APathProp, const TypeValeurProp& AVal, const TypeValeurProp& ADefaut,
                   const QString& ADescr, const QString& AType = QString(), const QStringList& ANoms = {});
  // The value of that key in the values, when present with that kind.
  bool Lire(const QString& APathProp, TypeTypeProp AType, TypeValeurProp& AVal) const;
  QString Cle(int32_t ANumero, TypeValeurProp* AValeur) const;

  QString FNomOptions;
  Owned<TProprietes> FValeurOptions;
  Owned<TProprietes> FValeursParDefaut;
  QMap<QString, TAutreInfo> FAutresInfos;  // by lower-case key
  IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

// The libraries' options that no foundation reads yet: kept here so that the
// options file and window hold the whole table.
struct TAutresOptionsLibrairies {
  bool TraceActif = false;                    // "trace.actif"
  bool XiDebugXi = false;                     // "xi.debugxi"
  bool XiDecalageXi = false;                  // "xi.decalagexi"
  bool XiVerifReferencement = false;          // "xi.verifreferencement"
  bool XiIgnoreCheckCurrent = true;           // "xi.IgnoreCheckCurrent"
  bool NetBaseAffichageTrace = false;         // "netbase.affichageTrace"
  bool ResultatBaseTracer = false;            // "resultatbase.tracer"
  bool ResultatBaseTracerPileAppel = false;   // "resultatbase.tracerpileappel"
  int32_t ResultatBaseProfondeurPileAppels = -1;     // "resultatbase.profondeurpileappels"
  bool ServeurHttpDesactiverFiltreFichiers = false;  // "serveurhttp.desactiverfiltrefichiers"
  uint32_t ReseauTaillePaquetsFlux = 64;      // "reseau.TaillePaquetsFlux" (Ko)
  uint32_t ReseauTraceChargementBase = 0;     // "reseau.TraceChargementBase"
};
TAutresOptionsLibrairies& AutresOptionsLibrairies();

// The libraries' options ("Options librairies") over OptionsLibrairies()
// and AutresOptionsLibrairies().
class TOptionsWrapperLibrairies : public TOptionsWrapper {
  KVO_CLASS(TOptionsWrapperLibrairies, TOptionsWrapper)

 public:
  TOptionsWrapperLibrairies();
  void BindOptions(TypeModeLiaison AMode) override;

 protected:
  ~TOptionsWrapperLibrairies() override = default;
};

// The product's options ("Options KVO") over OptionsKVO().
class TOptionsWrapperKVO : public TOptionsWrapper {
  KVO_CLASS(TOptionsWrapperKVO, TOptionsWrapper)

 public:
  TOptionsWrapperKVO();
  void BindOptions(TypeModeLiaison AMode) override;

 protected:
  ~TOptionsWrapperKVO() override = default;
};

// Reads both options files into the variables (each after its question).
void InitialiserModule_OptionsWrapper();

}  // namespace kvo
