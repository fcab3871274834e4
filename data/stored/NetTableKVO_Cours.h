#pragma once
// The stored courses ("COURS"): the current 93-byte packed record, the
// 92-byte record of version 15 files (no yellow lock) and the 104-byte
// naturally aligned records of files older than 14.0.99.0, which hold week
// sets of 7 bytes, an older placement state and a discipline (dropped).
//
// The father of a son course is not stored: every course class makes a
// course its own father once loaded, and the course links, read later,
// point each son to its father. The loaded identifiers raise the course
// identifier counter.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_Cours.h"

namespace kvo {

// The placement state of layouts before version 15.
KVO_ENUM(TypeEtatCoursAvant1500, uint8_t, EnEchecAV15, ImposeAV15, TjsPoseAV15, PoseAV15, APoserAV15)

// Version 15: offsets 0 to 91 of the current record.
struct TypeNetCoursKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 92;
  uint32_t Ident = 0;
  TypeStatutCours StatutCours{};
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  TypeEtatCours Etat{};
  TypeGenrePeriode Periode{};
  TypeRaisonEchec RaisonEchec{};
  TypeModeRepartition ModeRepartition{};
  TypeModeRepartition ModeRepartitionReel{};
  TypeParenteCours Parente{};
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection{};
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint32_t IdentPresident = 0;
  TypeStatusExportationQuirane StatusExportationQuirane{};
  TypeStatutExportationSTSWEB StatutExportationSTSWEB{};
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs{};
  static void Decoder(const uint8_t* AOctets, TypeNetCoursKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetCours : TypeNetCoursKVOAvant1600 {
  static constexpr int32_t cTaille = 93;
  bool VerrouJaune = false;
  static void Decoder(const uint8_t* AOctets, TypeNetCours& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetCours& ANet, uint8_t* AOctets);
};

// Before version 15 (104 bytes, natural alignment). Bytes 32 and 33 (in
// groups, alternated, later reserved) and the discipline at 64 are not kept;
// bytes 99 and 100 mean what each older layout made of them.
struct TypeNetCoursAligne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 104;
  uint32_t Ident = 0;
  TypeStatutCours StatutCours{};
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  uint8_t Etat = 0;  // a TypeEtatCoursAvant1500, mapped on conversion
  TypeGenrePeriode Periode{};
  TypeRaisonEchec RaisonEchec{};
  TypeModeRepartition ModeRepartition{};
  TypeModeRepartition ModeRepartitionReel{};
  TypeParenteCours Parente{};
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection{};
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint32_t IdentPresident = 0;
  TypeStatusExportationQuirane StatusExportationQuirane{};
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  uint8_t Octet99 = 0;
  uint8_t Octet100 = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetCoursAligne& ANet, IPtr<IErreur>& AErreur);
};
struct TypeNetCoursKVOAvant1303 : TypeNetCoursAligne {};  // 99 and 100 unused
struct TypeNetCoursKVOAvant1304 : TypeNetCoursAligne {};  // 99 a Boolean (grouped on one block), 100 the sessions
struct TypeNetCoursKVOAvant1500 : TypeNetCoursAligne {};  // 99 the set of blocks, 100 the sessions

// Every course class: the father and the identifier counter after loading.
template <class R>
class TNetCours_Base : public TNetXiKVOType<TypeCours, R> {
  using Base = TNetXiKVOType<TypeCours, R>;
  KVO_CLASS(TNetCours_Base, Base)

 public:
  using Base::Base;

 protected:
  ~TNetCours_Base() override = default;
  void FaireApresChargementArticle(const QByteArray& ANetBuffer, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                   const void* AArticle) override;
};

class TNetCours : public TNetCours_Base<TypeNetCours> {
  KVO_CLASS(TNetCours, TNetCours_Base<TypeNetCours>)

 public:
  using TNetCours_Base<TypeNetCours>::TNetCours_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCours& ANet, TypeCours& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeCours& AArticle, TypeNetCours& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetCours() override = default;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;
};

class TNetCoursKVOAvant1600 : public TNetCours_Base<TypeNetCoursKVOAvant1600> {
  KVO_CLASS(TNetCoursKVOAvant1600, TNetCours_Base<TypeNetCoursKVOAvant1600>)

 public:
  using TNetCours_Base<TypeNetCoursKVOAvant1600>::TNetCours_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCoursKVOAvant1600& ANet, TypeCours& AArticle,
                                    TypeNetCommande) override;

 protected:
  ~TNetCoursKVOAvant1600() override = default;
};

// The three layouts before version 15 convert alike but for bytes 99 and 100.
template <class R>
class TNetCoursAvant1500_Base : public TNetCours_Base<R> {
  using Base = TNetCours_Base<R>;
  KVO_CLASS(TNetCoursAvant1500_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeCours& AArticle, TypeNetCommande) override;

 protected:
  ~TNetCoursAvant1500_Base() override = default;
};

#define KVO_NET_COURS_AVANT1500(Classe, Record)                  \
  class Classe : public TNetCoursAvant1500_Base<Record> {         \
    KVO_CLASS(Classe, TNetCoursAvant1500_Base<Record>)            \
                                                                  \
   public:                                                        \
    using TNetCoursAvant1500_Base<Record>::TNetCoursAvant1500_Base; \
                                                                  \
   protected:                                                     \
    ~Classe() override = default;                                 \
  };
KVO_NET_COURS_AVANT1500(TNetCoursKVOAvant1303, TypeNetCoursKVOAvant1303)
KVO_NET_COURS_AVANT1500(TNetCoursKVOAvant1304, TypeNetCoursKVOAvant1304)
KVO_NET_COURS_AVANT1500(TNetCoursKVOAvant1500, TypeNetCoursKVOAvant1500)
#undef KVO_NET_COURS_AVANT1500

extern template class TNetCours_Base<TypeNetCours>;
extern template class TNetCours_Base<TypeNetCoursKVOAvant1600>;
extern template class TNetCours_Base<TypeNetCoursKVOAvant1303>;
extern template class TNetCours_Base<TypeNetCoursKVOAvant1304>;
extern template class TNetCours_Base<TypeNetCoursKVOAvant1500>;
extern template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1303>;
extern template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1304>;
extern template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1500>;

// "COURS" over the courses: before 13.0.3.0, 13.0.4.0, 14.0.99.0 and
// 16.0.0.0 the older layouts, else the current one.
struct TInstanciateurCours {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
