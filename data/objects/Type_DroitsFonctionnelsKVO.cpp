#include "data/objects/Type_DroitsFonctionnelsKVO.h"

#include <cstring>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using D = TypeDroitsGroupeUtilisateurs;

const D& MasqueElementaireModif() {
  static const D d = DroitsDe({{1, 106}, {110, 142}});
  return d;
}

const D& MasqueTransversalAdmin() {
  static const D d = DroitsDe({{1, 118}, {120, 125}, {127, 127}, {133, 133}, {136, 137}, {139, 140},
                               {142, 159}, {162, 167}, {176, 176}});
  return d;
}

const D& MasqueTransversalModif() {
  static const D d = DroitsDe({{1, 118}, {120, 125}, {127, 127}, {133, 134}, {136, 137}, {139, 140},
                               {142, 144}, {146, 159}, {162, 167}, {176, 176}});
  return d;
}

const D& MasqueElementaireConsult() {
  static const D d = DroitsDe({{1, 2}, {6, 28}, {47, 52}, {59, 61}, {68, 71}, {78, 81}, {97, 97}, {116, 119},
                               {124, 124}, {128, 129}, {134, 135}, {139, 139}});
  return d;
}

const D& MasqueTransversalConsult() {
  static const D d = DroitsDe({{1, 7}, {31, 31}, {46, 48}, {62, 67}, {80, 80}, {89, 116}, {132, 133}, {135, 136},
                               {138, 139}, {142, 144}, {146, 146}, {157, 159}, {162, 164}, {166, 166}});
  return d;
}

void Retirer(D& ADroits, std::initializer_list<std::pair<int, int>> AIntervalles) { ADroits -= DroitsDe(AIntervalles); }

}  // namespace

TypeDroitsGroupeUtilisateurs DroitsDe(std::initializer_list<std::pair<int, int>> AIntervalles) {
  D d;
  for (const auto& [debut, fin] : AIntervalles)
    for (int n = debut; n <= fin; ++n) d.Inclure(uint8_t(n));
  return d;
}

TypeDroitsGroupeUtilisateurs MasqueElementaire(TypeGenreAutorisation AGenre) {
  return AGenre == TypeGenreAutorisation::GA_Consult ? MasqueElementaireConsult() : MasqueElementaireModif();
}

TypeDroitsGroupeUtilisateurs MasqueTransversal(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return MasqueTransversalAdmin();
    case TypeGenreAutorisation::GA_Modif:
    case TypeGenreAutorisation::GA_ModifRestreinte: return MasqueTransversalModif();
    case TypeGenreAutorisation::GA_Consult: return MasqueTransversalConsult();
  }
  return {};
}

TypeDroitsGroupeUtilisateurs ElementairesReserves() {
  static const D d = DroitsDe({{152, 255}});
  return d;
}

TypeDroitsGroupeUtilisateurs TransversauxReserves() {
  static const D d = DroitsDe({{177, 255}});
  return d;
}

void NormaliserDroits(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre) {
  ADroits.FDFElementaires = ElementairesReserves() + (ADroits.FDFElementaires * MasqueElementaire(AGenre));
  ADroits.FDFTransversaux = TransversauxReserves() + (ADroits.FDFTransversaux * MasqueTransversal(AGenre));
}

void DroitsParDefautDuGenre(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin:
      ADroits.FDFElementaires = DroitsDe({{1, 106}, {110, 142}, {152, 255}});
      ADroits.FDFTransversaux = DroitsDe({{1, 118}, {120, 125}, {127, 127}, {133, 133}, {136, 137}, {139, 140},
                                          {142, 159}, {162, 167}, {176, 255}});
      ADroits.FNbSemainesAvant = 52;
      ADroits.FNbSemainesApres = 52;
      return;
    case TypeGenreAutorisation::GA_Modif:
    case TypeGenreAutorisation::GA_ModifRestreinte:
      ADroits.FDFElementaires = DroitsDe({{1, 99}, {102, 106}, {110, 110}, {112, 113}, {115, 142}, {152, 255}});
      ADroits.FDFTransversaux = DroitsDe({{1, 67}, {80, 116}, {133, 133}, {136, 137}, {139, 139}, {142, 144},
                                          {146, 159}, {162, 167}, {177, 255}});
      ADroits.FNbSemainesAvant = 52;
      ADroits.FNbSemainesApres = 52;
      return;
    case TypeGenreAutorisation::GA_Consult:
      ADroits.FDFElementaires = MasqueElementaireConsult() + ElementairesReserves();
      ADroits.FDFTransversaux = DroitsDe({{1, 7}, {31, 31}, {46, 48}, {62, 67}, {80, 80}, {89, 93}, {95, 116},
                                          {133, 133}, {136, 136}, {139, 139}, {142, 144}, {146, 146}, {157, 159},
                                          {162, 164}, {166, 166}, {177, 255}});
      ADroits.FNbSemainesAvant = 0;
      ADroits.FNbSemainesApres = 1;
      return;
  }
}

void DroitsParDefautNouveauProfil(TypeDroitsFonctionnelsKVO& ADroits) {
  ADroits.FDFElementaires =
      DroitsDe({{1, 2}, {6, 6}, {8, 9}, {11, 12}, {14, 15}, {17, 18}, {20, 20}, {24, 25}, {27, 28}, {47, 52},
                {59, 61}, {68, 71}, {78, 81}, {97, 97}, {116, 116}, {118, 118}, {124, 124}, {128, 129}, {134, 135},
                {139, 139}, {152, 255}});
  ADroits.FDFTransversaux =
      DroitsDe({{1, 7}, {31, 31}, {65, 67}, {80, 80}, {89, 89}, {91, 91}, {93, 93}, {97, 97}, {99, 99}, {110, 110},
                {116, 116}, {133, 134}, {136, 137}, {139, 139}, {142, 144}, {146, 146}, {162, 164}, {166, 166},
                {177, 255}});
  ADroits.FNbSemainesAvant = 0;
  ADroits.FNbSemainesApres = 1;
}

void DroitsEnOctets(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre, QByteArray& AOctets) {
  NormaliserDroits(ADroits, AGenre);
  AOctets.resize(cTailleDroitsFonctionnels);
  char* p = AOctets.data();
  std::memcpy(p, ADroits.FDFElementaires.Octets.data(), 32);
  std::memcpy(p + 32, ADroits.FDFTransversaux.Octets.data(), 32);
  for (int i = 0; i < 4; ++i) {
    p[64 + i] = char(uint8_t(ADroits.FNbSemainesAvant >> (8 * i)));
    p[68 + i] = char(uint8_t(ADroits.FNbSemainesApres >> (8 * i)));
  }
}

void OctetsEnDroits(TypeDroitsFonctionnelsKVO& ADroits, TypeGenreAutorisation AGenre, const QByteArray& AOctets) {
  if (AOctets.size() < cTailleDroitsFonctionnels)
    throw EConvertError(Format("Droits fonctionnels incomplets : %d octets au lieu de %d",
                               {int(AOctets.size()), cTailleDroitsFonctionnels}));
  const auto* p = reinterpret_cast<const uint8_t*>(AOctets.constData());
  TypeDroitsFonctionnelsKVO d;
  std::memcpy(d.FDFElementaires.Octets.data(), p, 32);
  std::memcpy(d.FDFTransversaux.Octets.data(), p + 32, 32);
  d.FNbSemainesAvant = uint32_t(p[64]) | uint32_t(p[65]) << 8 | uint32_t(p[66]) << 16 | uint32_t(p[67]) << 24;
  d.FNbSemainesApres = uint32_t(p[68]) | uint32_t(p[69]) << 8 | uint32_t(p[70]) << 16 | uint32_t(p[71]) << 24;
  NormaliserDroits(d, AGenre);
  ADroits = d;
}

void DroitsParDefautNouveauProfilEnOctets(QByteArray& AOctets) {
  TypeDroitsFonctionnelsKVO d;
  DroitsParDefautNouveauProfil(d);
  DroitsEnOctets(d, TypeGenreAutorisation::GA_Modif, AOctets);
}

void DroitsGroupeEnOctets(const TypeDroitsGroupeUtilisateurs& ADroitsGroupe, QByteArray& AOctets) {
  AOctets = QByteArray(reinterpret_cast<const char*>(ADroitsGroupe.Octets.data()), 32);
}

void ViderDroits(TypeDroitsFonctionnelsKVO& ADroits) { ADroits = TypeDroitsFonctionnelsKVO{}; }

bool DroitsEgaux(const TypeDroitsFonctionnelsKVO& A, const TypeDroitsFonctionnelsKVO& B) { return A == B; }

void AjouterDroitsPermanents(TypeDroitsFonctionnelsKVO& ADroits) {
  ADroits.FDFElementaires += DroitsDe({{107, 109}});
  ADroits.FDFTransversaux += DroitsDe(
      {{119, 119}, {126, 126}, {128, 132}, {135, 135}, {138, 138}, {141, 141}, {160, 161}});
}

void RetirerDroit146(TypeDroitsFonctionnelsKVO& ADroits) { ADroits.FDFTransversaux.Exclure(146); }

void RestreindreSelonFonctionnalitesConsult(TypeDroitsFonctionnelsKVO& ADroits,
                                            const TypeFonctionnalitesConsult& F) {
  D& e = ADroits.FDFElementaires;
  D& t = ADroits.FDFTransversaux;
  if (!F.FStructuresTRMD) Retirer(t, {{46, 48}});
  if (!F.FConseils) Retirer(t, {{31, 31}});
  if (!F.FAvecRencontre) Retirer(t, {{1, 7}});
  if (!F.FImpression) Retirer(t, {{142, 144}});
  if (!F.FAccesCourrierSMS) Retirer(t, {{63, 64}, {158, 159}});
  if (F.FAbsences) {
    if (!F.FAvecMotifAbsProf) Retirer(e, {{117, 119}});
    if (!F.FAvecOngletProf)
      Retirer(t, {{90, 92}, {96, 98}, {103, 103}, {106, 106}, {109, 109}, {114, 114}, {166, 166}});
    if (!F.FAvecBilanKVO) Retirer(t, {{101, 104}});
    if (t.Contient(94) && F.FNbSemainesAvant != 52 && F.FNbSemainesApres != 52) {
      t.Exclure(94);
      ADroits.FNbSemainesAvant = F.FNbSemainesAvant;
      ADroits.FNbSemainesApres = F.FNbSemainesApres;
    }
  } else {
    Retirer(t, {{82, 116}, {166, 166}});
    Retirer(e, {{116, 127}});
    ADroits.FNbSemainesAvant = 0;
    ADroits.FNbSemainesApres = 0;
  }
  if (!F.FServices) Retirer(e, {{22, 22}, {52, 52}});
  if (!F.FAvecVSProf) Retirer(e, {{19, 21}});
  if (!F.FDonneesPersonnellesProf) Retirer(e, {{16, 16}, {19, 19}, {135, 135}});
  if (!F.FDonneesPersonnellesEleve) Retirer(e, {{61, 61}, {129, 129}});
}

void RestreindreSelonModeExclusif(TypeDroitsFonctionnelsKVO& ADroits) {
  Retirer(ADroits.FDFTransversaux, {{52, 61}, {147, 149}});
}

void HarmoniserDroit167(TypeDroitsFonctionnelsKVO& ADroits) {
  D& t = ADroits.FDFTransversaux;
  if (!t.Contient(80)) {
    t.Exclure(81);
    t.Exclure(167);
  }
  if (t.Contient(81))
    t.Inclure(167);
  else
    t.Exclure(167);
}

void ConvertirDroit81En167(QByteArray& AOctets) {
  TypeDroitsFonctionnelsKVO d;
  OctetsEnDroits(d, TypeGenreAutorisation::GA_Modif, AOctets);
  D& t = d.FDFTransversaux;
  if (!t.Contient(80)) {
    t.Exclure(81);
    t.Exclure(167);
  }
  if (t.Contient(81)) {
    t.Exclure(81);
    t.Inclure(167);
  }
  // Bytes beyond the record are kept as they were.
  QByteArray record;
  DroitsEnOctets(d, TypeGenreAutorisation::GA_Modif, record);
  AOctets.replace(0, cTailleDroitsFonctionnels, record);
}

}  // namespace kvo
