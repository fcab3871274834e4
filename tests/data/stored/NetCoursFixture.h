#pragma once
// The articles a stored course or course link refers to, in a timetable
// stored base: one article per referenced table, with the idents below, and
// helpers that write the little-endian fields of hand-built records.
//
//   TBaseKVOFichier b(Version(16, 0, 3, 0));
//   TReferencesCours r(b);                      // subject 5, weighting 3 ...
//   QByteArray o(93, '\0');  Poser32(o, 57, TReferencesCours::cMatiere);
#include "tests/data/stored/NetKVOFixture.h"

namespace kvotest {

// AValeur at AOffset, little-endian.
inline void Poser32(QByteArray& AOctets, int32_t AOffset, uint32_t AValeur) {
  kvo::PutLE<uint32_t>(reinterpret_cast<uint8_t*>(AOctets.data()) + AOffset, AValeur);
}
inline void Poser64(QByteArray& AOctets, int32_t AOffset, uint64_t AValeur) {
  kvo::PutLE<uint64_t>(reinterpret_cast<uint8_t*>(AOctets.data()) + AOffset, AValeur);
}
inline void PoserReel(QByteArray& AOctets, int32_t AOffset, double AValeur) {
  kvo::PutLE<double>(reinterpret_cast<uint8_t*>(AOctets.data()) + AOffset, AValeur);
}

// The unit as a version-16 file holds it, and in AErreur the text of the
// error the writing raised (empty when none): articles with warnings are
// written all the same.
inline QByteArray EcrireAvecErreur(kvo::TCustomNetDonnee* AUnite, QString& AErreur) {
  kvo::Owned<kvo::TMemoryStream> m(kvo::Create<kvo::TMemoryStream>());
  kvo::Owned<kvo::TWinFormatterKVO16> f(kvo::Create<kvo::TWinFormatterKVO16>(m.get()));
  AErreur.clear();
  try {
    AUnite->SerialiserTout(f.get(), kvo::TFSComplet::Instance());
  } catch (const kvo::EExceptionNet& e) {
    kvo::EExceptionNet copie = e;
    AErreur = kvo::TexteDuResultat(copie.GetResultat().get());
  }
  return m->Bytes();
}

// An article of ATable with that ident, created unguarded; its number.
template <class Xi>
uint32_t ArticleDIdent(Xi* ATable, uint32_t AIdent) {
  auto a = ATable->NouvelArticle();
  a.Ident = AIdent;
  const uint32_t n = ATable->CreerArticle(a);
  if (!n) std::abort();
  if (ATable->CompteurIdent() < AIdent) ATable->SetCompteurIdent(AIdent);
  return n;
}

struct TReferencesCours {
  static constexpr uint32_t cLibelle = 2, cPonderation = 3, cAlternance = 4, cMatiere = 5, cModalite = 6, cSite = 7,
                            cCalendrier = 8, cPresident = 9, cSalle = 21, cProfesseur = 22, cEtiquette = 23,
                            cServiceVUV = 24, cNiveau = 25, cServicePrev = 26, cAlignementPrev = 27;

  explicit TReferencesCours(TBaseKVOFichier& ABase) {
    kvo::TBaseXiKVO* b = ABase.FBaseXi.get();
    Libelle = ArticleDIdent(b->FLibelleCours, cLibelle);
    Ponderation = ArticleDIdent(b->FPonderation, cPonderation);
    Alternance = ArticleDIdent(b->FAlternance, cAlternance);
    Matiere = ArticleDIdent(b->FMatiere, cMatiere);
    Modalite = ArticleDIdent(b->FModalite, cModalite);
    Site = ArticleDIdent(b->FSite, cSite);
    Calendrier = ArticleDIdent(b->FCalendrier, cCalendrier);
    President = ArticleDIdent(b->FPresidentConseil, cPresident);
    Salle = ArticleDIdent(b->FSalle, cSalle);
    Professeur = ArticleDIdent(b->FProfesseur, cProfesseur);
    Etiquette = ArticleDIdent(b->FEtiquetteCours, cEtiquette);
    ServiceVUV = ArticleDIdent(b->FServiceVUV, cServiceVUV);
    Niveau = ArticleDIdent(b->FNiveau, cNiveau);
    ServicePrev = ArticleDIdent(b->FServicePrevisionnel, cServicePrev);
    AlignementPrev = ArticleDIdent(b->FAlignementPrevisionnel, cAlignementPrev);
  }

  uint32_t Libelle, Ponderation, Alternance, Matiere, Modalite, Site, Calendrier, President, Salle, Professeur,
      Etiquette, ServiceVUV, Niveau, ServicePrev, AlignementPrev;
};

}  // namespace kvotest
