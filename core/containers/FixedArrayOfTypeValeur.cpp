#include "core/containers/FixedArrayOfTypeValeur.h"

#include "core/objects/MethodesMathematique.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {

int32_t Assembler(int16_t AMot1, int16_t AMot2) { return int32_t(uint32_t(uint16_t(AMot1)) | (uint32_t(uint16_t(AMot2)) << 16)); }
int16_t Mot1(int32_t AValeur) { return int16_t(uint32_t(AValeur) & 0xFFFFu); }
int16_t Mot2(int32_t AValeur) { return int16_t(uint32_t(AValeur) >> 16); }

// A value <= 0 stays (true); one not above AEnleve goes to 0 (false).
template <class T>
bool EnleverValeur(T& AValeur, T AEnleve) {
  if (AValeur <= 0) return true;
  if (AValeur <= AEnleve) {
    AValeur = 0;
    return false;
  }
  AValeur = T(AValeur - AEnleve);
  return true;
}

}  // namespace

int32_t TFixedArrayOfTypeValeur::GetValeur(int32_t ASemaine) const {
  if (!TypeDomaine::EstSemaine(ASemaine)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return Case(ASemaine);
}

void TFixedArrayOfTypeValeur::SetValeur(int32_t ASemaine, int32_t AValeur) {
  if (!TypeDomaine::EstSemaine(ASemaine)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  Case(ASemaine) = AValeur;
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre) {
  FValeurs.fill(0);
  for (int32_t w : ADomaineFiltre) Case(w) = AValeurInitiale;
}

void TFixedArrayOfTypeValeur::Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre) {
  Initialiser(Assembler(AValeurMot1, AValeurMot2), ADomaineFiltre);
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource) { FValeurs = ASource.FValeurs; }

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine) {
  for (int32_t w : ADomaine) Case(w) = ASource.Case(w);
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
                                     int32_t AValeurEntiere) {
  for (int32_t w : ADomaine)
    if (AValeurEntiere == cValeurToutes || ASource.Case(w) == AValeurEntiere) Case(w) = ASource.Case(w);
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre) {
  for (int32_t w : ADomaineFiltre)
    if (Case(w) == AAncienneValeur) Case(w) = ANouvelleValeur;
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, int32_t ASemaine) {
  if (TypeDomaine::EstSemaine(ASemaine)) TMethodesMathematique::IncrementerSansDebordement(Case(ASemaine), AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
  for (int32_t w : ADomaine) TMethodesMathematique::IncrementerSansDebordement(Case(w), AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine) {
  for (int32_t w : ADomaine) TMethodesMathematique::IncrementerSansDebordement(Case(w), AValeurs.Case(w));
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return;
  int16_t m1 = Mot1(Case(ASemaine)), m2 = Mot2(Case(ASemaine));
  TMethodesMathematique::IncrementerSansDebordement(m1, AValeurMot1);
  TMethodesMathematique::IncrementerSansDebordement(m2, AValeurMot2);
  Case(ASemaine) = Assembler(m1, m2);
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
  for (int32_t w : ADomaine) Ajouter(AValeurMot1, AValeurMot2, w);
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine) {
  for (int32_t w : ADomaine)
    if (AValeurs.Case(w) > Case(w)) Case(w) = AValeurs.Case(w);
}

bool TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return true;
  return EnleverValeur(Case(ASemaine), AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  for (int32_t w : ADomaine)
    if (!Enlever(AValeur, w)) r.Inclure(w);
  return r;
}

bool TFixedArrayOfTypeValeur::Enlever(uint32_t AValeur, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return true;
  int32_t& v = Case(ASemaine);
  if (v == 0) return true;
  v = int32_t(uint32_t(v) & ~AValeur);
  return v != 0;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(uint32_t AValeur, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  for (int32_t w : ADomaine)
    if (!Enlever(AValeur, w)) r.Inclure(w);
  return r;
}

bool TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return true;
  int16_t m1 = Mot1(Case(ASemaine)), m2 = Mot2(Case(ASemaine));
  bool r = EnleverValeur(m1, AValeurMot1);
  if (r) r = EnleverValeur(m2, AValeurMot2);
  Case(ASemaine) = Assembler(m1, m2);
  return r;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  for (int32_t w : ADomaine)
    if (!Enlever(AValeurMot1, AValeurMot2, w)) r.Inclure(w);
  return r;
}

int32_t TFixedArrayOfTypeValeur::ValeurExtreme(const TypeDomaine& ADomaine, int32_t AMode) const {
  if (AMode == 0) {
    int32_t r = TMethodesMathematique::cInfiniInteger;
    for (int32_t w : ADomaine)
      if (Case(w) < r) r = Case(w);
    return r;
  }
  if (AMode == 1) {
    int32_t r = -TMethodesMathematique::cInfiniInteger;
    for (int32_t w : ADomaine)
      if (Case(w) > r) r = Case(w);
    return r;
  }
  return 0;
}

}  // namespace kvo
