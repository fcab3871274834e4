#pragma once
// The stored subjects ("MATIERE"): written field by field; read from the raw
// records of timetable files before 15.0.99.3 and of grade-book files before
// 12.0.0.0. A subject refers to its subject group and its discipline by
// ident in the file. Every base holds the empty subject (no label, no code,
// light grey), found or created after each reading.
//
// Grade-book files also held the SCONET code in the subject: it goes to the
// converter of ConvertisseurMatiereQRNAvantTavrin.h, which ties the subjects
// to their national nomenclature subjects once the base is read; and their
// teachers' preferred subjects end as the empty subject.
#include <QString>
#include <span>

#include "core/rtl/Types.h"
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

inline constexpr TColor cCouleurMatiereVide = TColor(0x00C0C0C0);

// Field by field: Ident, Code, Libelle, LibelleLong, CouleurMatiere,
// EffectifParGroupe, then the two idents (this order, not the record's).
struct TypeNetMatiere {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 32;
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t EffectifParGroupe = 0;
  static void Lire(IFormatter* AFormatter, TypeNetMatiere& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetMatiere& ANet);
};

// What the older timetable records hold that is taken (maximum hours,
// nomenclature and weighting are not).
struct TypeNetMatiereChampsKVO {
  static constexpr bool cFixe = true;
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  TColor CouleurMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t EffectifParGroupe = 0;
};

// 68 bytes: 8-bit code (6) and label (32), a nomenclature ident at 56.
struct TypeNetMatiereKVOAvant1400 : TypeNetMatiereChampsKVO {
  static constexpr int32_t cTaille = 68;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 11, OffsetCouleur = 44, OffsetIdentDiscipline = 52,
                           OffsetEffectif = 60;
  static_assert(OffsetLibelle == OffsetCode + 1 + 6 && OffsetCouleur == OffsetLibelle + 1 + 32);
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1400& ANet, IPtr<IErreur>& AErreur);
};

// 64 bytes: as the previous one without the nomenclature.
struct TypeNetMatiereKVOAvant1500 : TypeNetMatiereChampsKVO {
  static constexpr int32_t cTaille = 64;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 11, OffsetCouleur = 44, OffsetIdentDiscipline = 52,
                           OffsetEffectif = 56;
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

// 97 bytes, packed: wide code (6) and label (30).
struct TypeNetMatiereKVOAvant1600 : TypeNetMatiereChampsKVO {
  static constexpr int32_t cTaille = 97;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 18, OffsetCouleur = 80, OffsetIdentDiscipline = 88,
                           OffsetEffectif = 92;
  static_assert(OffsetLibelle == OffsetCode + 2 + 2 * 6 && OffsetCouleur == OffsetLibelle + 2 + 2 * 30);
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

// What the older grade-book records hold.
struct TypeNetMatiereChampsQRN {
  static constexpr bool cFixe = true;
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  uint32_t IdentMetaMatiere = 0;
  QString CodeSconet;
};

// 124 bytes: 8-bit code (16), label (30) and long label, whose slot runs to
// the group ident at 120. Files of that version keep no long label
// (cAvecLibelleLong), nor any SCONET code.
struct TypeNetMatiereQRNAvant10_0_1 : TypeNetMatiereChampsQRN {
  static constexpr bool cAvecLibelleLong = false, cAvecCodeSconet = false, cMetaMatiereFacultativeEnDonnees = false;
  static constexpr int32_t cTaille = 124;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 21, OffsetLibelleLong = 52, CapaciteLibelleLong = 67,
                           OffsetIdentMetaMatiere = 120;
  static_assert(OffsetLibelle == OffsetCode + 1 + 16 && OffsetLibelleLong == OffsetLibelle + 1 + 30 &&
                OffsetIdentMetaMatiere == OffsetLibelleLong + 1 + CapaciteLibelleLong);
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant10_0_1& ANet, IPtr<IErreur>& AErreur);
};

// 132 bytes: the same, then the 8-bit SCONET code (6) and a filler byte.
struct TypeNetMatiereQRNAvant11_0_0 : TypeNetMatiereChampsQRN {
  static constexpr bool cAvecLibelleLong = true, cAvecCodeSconet = true, cMetaMatiereFacultativeEnDonnees = false;
  static constexpr int32_t cTaille = 132;
  static constexpr int32_t OffsetCodeSconet = 124;
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur);
};

// 250 bytes, packed, wide strings. The data section of such a file holds
// subjects without a group (cMetaMatiereFacultativeEnDonnees).
struct TypeNetMatiereQRNAvant1200 : TypeNetMatiereChampsQRN {
  static constexpr bool cAvecLibelleLong = true, cAvecCodeSconet = true, cMetaMatiereFacultativeEnDonnees = true;
  static constexpr int32_t cTaille = 250;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 38, OffsetLibelleLong = 100, OffsetIdentMetaMatiere = 232,
                           OffsetCodeSconet = 236;
  static_assert(OffsetLibelle == OffsetCode + 2 + 2 * 16 && OffsetLibelleLong == OffsetLibelle + 2 + 2 * 30 &&
                OffsetIdentMetaMatiere == OffsetLibelleLong + 2 + 2 * 65 && OffsetCodeSconet + 2 + 2 * 6 == cTaille);
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant1200& ANet, IPtr<IErreur>& AErreur);
};

using TNetMatiere_Base = TNetXiTavType<TypeMatiere, TypeNetMatiere>;

class TNetMatiere : public TNetMatiere_Base {
  KVO_CLASS(TNetMatiere, TNetMatiere_Base)

 public:
  using TNetMatiere_Base::TNetMatiere_Base;
  // Both references optional.
  IPtr<IErreur> DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeMatiere& AArticle, TypeNetMatiere& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetMatiere() override = default;
};

// An older timetable subject: its discipline is a mandatory reference, and
// the old empty discipline gives none; long label and group stay initial.
template <class R>
class TNetMatiereKVOAncienne : public TNetXiTavType<TypeMatiere, R> {
  using Base = TNetXiTavType<TypeMatiere, R>;
  KVO_CLASS(TNetMatiereKVOAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeMatiere& AArticle, TypeNetCommande) override;

 protected:
  ~TNetMatiereKVOAncienne() override = default;
};

// An older grade-book subject: its SCONET code goes to the code converter,
// its group is a mandatory reference unless the subject is the empty one
// (or, for the last layout, unless read from the data section); colour,
// head count and discipline stay initial. After reading, the family's
// built-ins (the empty subject), then the preferred subjects' clean-up when
// its converter is registered.
template <class R>
class TNetMatiereQRNAncienne : public TNetXiTavType<TypeMatiere, R> {
  using Base = TNetXiTavType<TypeMatiere, R>;
  KVO_CLASS(TNetMatiereQRNAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeMatiere& AArticle, TypeNetCommande ACommande) override;

 protected:
  ~TNetMatiereQRNAncienne() override = default;
  // A clean-up that fails is an error of the table's reading.
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override;
};

#define KVO_NET_MATIERE_ANCIENNE(Nom, Modele)          \
  using Nom##_Base = Modele<Type##Nom>;               \
  class T##Nom : public Nom##_Base {                  \
    KVO_CLASS(T##Nom, Nom##_Base)                      \
                                                      \
   public:                                            \
    using Nom##_Base::Nom##_Base;                     \
                                                      \
   protected:                                         \
    ~T##Nom() override = default;                     \
  };
KVO_NET_MATIERE_ANCIENNE(NetMatiereKVOAvant1400, TNetMatiereKVOAncienne)
KVO_NET_MATIERE_ANCIENNE(NetMatiereKVOAvant1500, TNetMatiereKVOAncienne)
KVO_NET_MATIERE_ANCIENNE(NetMatiereKVOAvant1600, TNetMatiereKVOAncienne)
KVO_NET_MATIERE_ANCIENNE(NetMatiereQRNAvant10_0_1, TNetMatiereQRNAncienne)
KVO_NET_MATIERE_ANCIENNE(NetMatiereQRNAvant11_0_0, TNetMatiereQRNAncienne)
KVO_NET_MATIERE_ANCIENNE(NetMatiereQRNAvant1200, TNetMatiereQRNAncienne)
#undef KVO_NET_MATIERE_ANCIENNE

// Reads older files with the first row that holds; registers "MATIERE", its
// built-ins manager, and for grade-book files before 12.0.0.0 the SCONET
// code converter.
struct TInstanciateurMatiere {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The empty subject: the subject without label and code, else (unless
// AChercherSeulement) one created through the service, light grey, without
// group; its number (0 when none) becomes the table's empty article. A
// failing service leaves the number as it was.
void GererMatiereVide(TBaseXiTav* ABaseXi, bool AChercherSeulement);

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticleVide(bool AChercherSeulement) override { GererMatiereVide(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxMatiere() override = default;
};

}  // namespace kvo
