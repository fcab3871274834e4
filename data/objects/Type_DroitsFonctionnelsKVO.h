#pragma once
// The functional rights of a user of the timetable product: two sets of
// numbered rights (elementary: data of one kind; transversal: councils,
// meetings, absences, letters, users ...) and two week counts. A profile
// stores the record as 72 bytes; at login it is normalised for the kind of
// access, narrowed for a consultation connection and handed to the rights
// object.
//
//   TypeDroitsFonctionnelsKVO d;  DroitsParDefautDuGenre(d, TypeGenreAutorisation::GA_Consult);
//   QByteArray o;  DroitsEnOctets(d, TypeGenreAutorisation::GA_Consult, o);   // 72 bytes
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "data/objects/Type_FonctionnalitesConsultKVO.h"

namespace kvo {

// A right number, 1 to 255 (0 is never used).
using TypeDroitGroupeUtilisateurs = uint8_t;
// Right n at bit n mod 8 of byte n div 8: 32 bytes.
using TypeDroitsGroupeUtilisateurs = TypeSetOfByte;

struct TypeDroitsFonctionnelsKVO {
  TypeDroitsGroupeUtilisateurs FDFElementaires;
  TypeDroitsGroupeUtilisateurs FDFTransversaux;
  uint32_t FNbSemainesAvant = 0;  // weeks before and after the current one a user without T 94 may change
  uint32_t FNbSemainesApres = 0;
  friend bool operator==(const TypeDroitsFonctionnelsKVO&, const TypeDroitsFonctionnelsKVO&) = default;
};
static_assert(sizeof(TypeDroitsFonctionnelsKVO) == 72);
static_assert(offsetof(TypeDroitsFonctionnelsKVO, FDFElementaires) == 0);
static_assert(offsetof(TypeDroitsFonctionnelsKVO, FDFTransversaux) == 32);
static_assert(offsetof(TypeDroitsFonctionnelsKVO, FNbSemainesAvant) == 64);
static_assert(offsetof(TypeDroitsFonctionnelsKVO, FNbSemainesApres) == 68);

KVO_ENUM(TypeGenreAutorisation, uint8_t, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

constexpr int cTailleDroitsFonctionnels = 72;

// A set of right numbers from inclusive ranges: {{1, 106}, {110, 142}}.
TypeDroitsGroupeUtilisateurs DroitsDe(std::initializer_list<std::pair<int, int>> AIntervalles);

// The rights a kind of access may hold (reserved numbers excluded).
TypeDroitsGroupeUtilisateurs MasqueElementaire(TypeGenreAutorisation AGenre);
TypeDroitsGroupeUtilisateurs MasqueTransversal(TypeGenreAutorisation AGenre);
// Elementary rights 152..255 and transversal rights 177..255: every normalised record holds them.
TypeDroitsGroupeUtilisateurs ElementairesReserves();
TypeDroitsGroupeUtilisateurs TransversauxReserves();

// Keeps what the kind allows plus the reserved numbers; the week counts stay.
void NormaliserDroits(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre);
void DroitsParDefautDuGenre(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre);
void DroitsParDefautNouveauProfil(TypeDroitsFonctionnelsKVO& ADroits);
// Normalises ADroits itself for the kind, then gives its 72 bytes.
void DroitsEnOctets(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre, QByteArray& AOctets);
// The first 72 bytes as the record, normalised for the kind; fewer bytes
// raise EConvertError and leave ADroits as it was.
void OctetsEnDroits(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre, const QByteArray& AOctets);
// The new-profile default normalised as GA_Modif, in byte form.
void DroitsParDefautNouveauProfilEnOctets(QByteArray& AOctets);
void DroitsGroupeEnOctets(const TypeDroitsGroupeUtilisateurs& ADroitsGroupe, QByteArray& AOctets);
void ViderDroits(TypeDroitsFonctionnelsKVO& ADroits);
bool DroitsEgaux(const TypeDroitsFonctionnelsKVO& A, const TypeDroitsFonctionnelsKVO& B);
// E 107..109 and T 119, 126, 128..132, 135, 138, 141, 160, 161 (no mask lets them through).
void AjouterDroitsPermanents(TypeDroitsFonctionnelsKVO& ADroits);
void RetirerDroit146(TypeDroitsFonctionnelsKVO& ADroits);
void RestreindreSelonFonctionnalitesConsult(TypeDroitsFonctionnelsKVO& ADroits,
                                            const TypeFonctionnalitesConsult& AFonctionnalites);
// Removes T 52..61 and T 147..149.
void RestreindreSelonModeExclusif(TypeDroitsFonctionnelsKVO& ADroits);
// Without T 80, neither T 81 nor T 167; then T 167 exactly when T 81.
void HarmoniserDroit167(TypeDroitsFonctionnelsKVO& ADroits);
// The upgrade of older stored rights: T 81 becomes T 167 (only with T 80).
void ConvertirDroit81En167(QByteArray& AOctets);

}  // namespace kvo
