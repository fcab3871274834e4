#pragma once
// The establishment of the base as timetable files before 16.0.0.0 described
// it ("ETABLISSEMENTKVOAVANTTAVRIN", a unit named "ETABLISSEMENT" before
// 15.0.99): no in-memory table keeps it. Each record read becomes an
// establishment, its contact details and an establishment of the base,
// made through the establishment service and the guarded writes; the
// translator "SuppressionEtablissementKVOAvantTavrin" records which old
// ident became which establishment of the base, for the tables read after
// it (classes, pupils ...: cTranslateurEtablissementKVOAvantTavrin). Once the whole base is read, the town of each
// is found or made from its label and set in its contact details.
//
// Layouts: 1000 bytes before 14.0.99.0 (natural alignment, counted
// Windows-1252 strings), 1943 bytes packed (wide strings) up to 16.0.0.0.
#include <QList>
#include <QPair>
#include <span>

#include "core/objects/Convertisseurs.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/stored/NetXiKVO.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvo {

class TBaseXiTav;

// What both layouts hold, decoded.
struct TypeContenuEtablissementKVOAvantTavrin {
  uint32_t Ident = 0;
  QString Nom;
  TypeRangEtablissement Rang = TypeRangEtablissement::Et_Principal;  // the low byte of a Cardinal
  QString Adresse;
  uint32_t IdentGenreEtablissement = 0;
  QString NumeroRNE;
  QString CodePostal;
  QString Ville;
  QString Academie;
  QString Departement;  // not carried over
  QString TelSecretariat;
  QString TelScolarite;
  QString Fax;
  TDateTime DateFichiersSconet;
  QString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  TypeStatutEtablissement Statut = TypeStatutEtablissement::SE_Public;
  bool Sensible = false;
  TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  QString CheminExportationQuirane;
};

struct TypeNetEtablissementKVOAvant1500 : TypeContenuEtablissementKVOAvantTavrin {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 1000;
  static void Decoder(const uint8_t* AOctets, TypeNetEtablissementKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetEtablissementKVOAvantTavrin : TypeContenuEtablissementKVOAvantTavrin {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 1943;
  static void Decoder(const uint8_t* AOctets, TypeNetEtablissementKVOAvantTavrin& ANet, IPtr<IErreur>& AErreur);
};

// Old establishment ident -> ident of the establishment of the base made
// from it, and the town label of each made, set once the base is read.
class TConvertisseurEtablissementKVOAvantTavrin : public TTranslateurCardinal, public IConvertisseurPostLecture {
  KVO_CLASS(TConvertisseurEtablissementKVOAvantTavrin, TTranslateurCardinal)
  KVO_IMPLEMENTS(IConvertisseurPostLecture)

 public:
  explicit TConvertisseurEtablissementKVOAvantTavrin(TBaseXiTav* ABaseXiTav) : FBaseXiTav(ABaseXiTav) {}
  void MemoriserLocalisation(uint32_t ANumeroEtablissementBase, const QString& AVille);
  // The town (and its department) of each label, found or made, goes into
  // the contact details of the establishment; a failure leaves that
  // establishment without town and the others are done all the same.
  void TraiterPostLecture() override;

 protected:
  ~TConvertisseurEtablissementKVOAvantTavrin() override = default;

 private:
  TBaseXiTav* FBaseXiTav;  // not owned
  QList<QPair<uint32_t, QString>> FLocalisations;
};

// Both layouts convert alike.
template <class R>
class TNetEtablissementKVOAvantTavrin_Base : public TNetXiKVOSansTable<R> {
  using Base = TNetXiKVOSansTable<R>;
  KVO_CLASS(TNetEtablissementKVOAvantTavrin_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> ConvertirNetArticle(const R& ANet) override;

 protected:
  ~TNetEtablissementKVOAvantTavrin_Base() override = default;
};

// The establishment, its contact details and the establishment of the base
// of an old record, the translation and the town label recorded; raises
// what the service or the writes raise.
IPtr<IErreur> ConvertirEtablissementKVOAvantTavrin(TNetXiKVO* ANetXi,
                                                  const TypeContenuEtablissementKVOAvantTavrin& ANet);

template <class R>
IPtr<IErreur> TNetEtablissementKVOAvantTavrin_Base<R>::ConvertirNetArticle(const R& ANet) {
  return ConvertirEtablissementKVOAvantTavrin(this, ANet);
}

class TNetEtablissementKVOAvant1500 : public TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvant1500> {
  KVO_CLASS(TNetEtablissementKVOAvant1500, TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvant1500>)

 public:
  using TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvant1500>::TNetEtablissementKVOAvantTavrin_Base;

 protected:
  ~TNetEtablissementKVOAvant1500() override = default;
};

class TNetEtablissementKVOAvantTavrin
    : public TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvantTavrin> {
  KVO_CLASS(TNetEtablissementKVOAvantTavrin, TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvantTavrin>)

 public:
  using TNetEtablissementKVOAvantTavrin_Base<TypeNetEtablissementKVOAvantTavrin>::TNetEtablissementKVOAvantTavrin_Base;

 protected:
  ~TNetEtablissementKVOAvantTavrin() override = default;
};

struct TInstanciateurEtablissementKVOAvantTavrin {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  // Registered for files before 16.0.0.0 only, with the converter when the
  // base converts.
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
