#include <gtest/gtest.h>

#include "core/objects/NetFormatter.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/SqueletteNetFichier.h"

namespace kvo {
namespace {

using enum TypeGenreElementSquelette;

class TFormatterSquelette : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterSquelette, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x1045; }
};

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

// Header, count 2, PARAM (8 bytes), DATA "Salles" (2 bytes), DATA "Cours"
// (empty), then two appended CMD records of one byte each.
QByteArray Image() {
  QByteArray r = Hex("45100100" "034b564f");
  r += QByteArray(252, '\0');
  r += Hex("01000000" "02000000" "03000000" "04000000");
  r += Hex("02000000");
  r += Hex("05000000" "504152414d" "08000000" "01000000" "02000000");
  r += Hex("04000000" "44415441" "06000000" "53616c6c6573" "0a000000" "544e455453414c4c4553" "02000000" "efbe");
  r += Hex("04000000" "44415441" "05000000" "436f757273" "09000000" "544e4554434f555253" "00000000");
  r += Hex("03000000" "434d44" "01000000" "2a");
  r += Hex("03000000" "434d44" "01000000" "2b");
  return r;
}

Owned<TMemoryStream> Flux(const QByteArray& AOctets) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  return m;
}

QByteArray Octets(TMemoryStream* AFlux) {
  AFlux->SetPosition(0);
  return AFlux->ReadBytes(AFlux->Size());
}

TEST(NetFormatterSquelette, ElementsEtUnSeulBlocDeCommandes) {
  Owned<TMemoryStream> flux(Flux(Image()));
  flux->SetPosition(17);
  Owned<TFormatterSquelette> f(Create<TFormatterSquelette>(flux.get()));
  Owned<TSqueletteNetFichier> s(f->CreerSquelette());
  EXPECT_EQ(flux->Position(), 17);
  EXPECT_TRUE(s->FGestionEnteteNetBase);
  EXPECT_EQ(s->FEnteteNetBase.NombreNetDonnees, 2);
  EXPECT_EQ(s->FEnteteNetFichier.Signature, 0x1045);
  struct TAttendu {
    const char* Nom;
    TypeGenreElementSquelette Genre;
    uint64_t Debut, Taille;
  };
  const TAttendu attendus[] = {{"PARAMETRES", GES_ParametresBase, 280, 21},
                               {"Salles", GES_NetDonnee, 301, 38},
                               {"Cours", GES_NetDonnee, 339, 34},
                               {"COMMANDES", GES_Commandes, 373, 24}};
  ASSERT_EQ(s->GetNombreElements(), 4);
  EXPECT_EQ(s->GetNombreNetDonnees(), 2);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TElementSquelette* e = s->GetElement(i);
    EXPECT_EQ(e->Nom(), attendus[i].Nom);
    EXPECT_EQ(e->Genre(), attendus[i].Genre);
    EXPECT_EQ(e->Debut(), attendus[i].Debut);
    EXPECT_EQ(e->Taille(), attendus[i].Taille);
  }
  EXPECT_EQ(s->GetElement(4), nullptr);
  EXPECT_EQ(f->LireTailleParametres(), 8);
  EXPECT_EQ(flux->Position(), 17);
}

// The count written is that of the units actually copied: a name given that
// the file does not hold changes nothing.
TEST(NetFormatterSquelette, CopieSansCertainesDonnees) {
  struct TCas {
    QStringList Exclus;
    int32_t Compte;
    QByteArray Attendu;
  };
  const QByteArray image = Image();
  QByteArray sansCours = image.left(339) + image.mid(373);
  sansCours[276] = 1;
  const TCas cas[] = {{{}, 2, image},
                      {{"Cours", "Absente"}, 1, sansCours},
                      {{"Absente"}, 2, image},
                      {{"cours"}, 2, image}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Exclus.join(",").toStdString());
    Owned<TMemoryStream> flux(Flux(image));
    Owned<TFormatterSquelette> f(Create<TFormatterSquelette>(flux.get()));
    Owned<TSqueletteNetFichier> s(f->CreerSquelette());
    Owned<TMemoryStream> cible(Create<TMemoryStream>());
    Owned<TBinaryFormatter> fc(Create<TBinaryFormatter>(cible.get()));
    f->EcrireDepuisSquelette(s.get(), fc.get(), c.Exclus);
    EXPECT_EQ(Octets(cible.get()), c.Attendu);
    // The copy reads back with its count.
    Owned<TFormatterSquelette> relu(Create<TFormatterSquelette>(cible.get()));
    Owned<TSqueletteNetFichier> s2(relu->CreerSquelette());
    EXPECT_EQ(s2->FEnteteNetBase.NombreNetDonnees, c.Compte);
    EXPECT_EQ(s2->GetNombreNetDonnees(), c.Compte);
  }
}

TEST(NetFormatterSquelette, FichiersIncorrectsRefuses) {
  const QByteArray image = Image();
  // Cut anywhere before the commands: the scan stops with a clear error.
  for (int n = 0; n < 373; ++n) {
    SCOPED_TRACE(n);
    Owned<TMemoryStream> flux(Flux(image.left(n)));
    Owned<TFormatterSquelette> f(Create<TFormatterSquelette>(flux.get()));
    EXPECT_THROW(Owned<TSqueletteNetFichier>(f->CreerSquelette()), EExceptionLectureStream);
  }
  // Negative or oversized sizes, in each section.
  for (int position : {289, 333, 369, 380}) {
    for (uint32_t taille : {0xffffffffu, 0x7fffffffu}) {
      SCOPED_TRACE(position);
      QByteArray abimee = image;
      for (int i = 0; i < 4; ++i) abimee[position + i] = char((taille >> (8 * i)) & 0xff);
      Owned<TMemoryStream> flux(Flux(abimee));
      Owned<TFormatterSquelette> f(Create<TFormatterSquelette>(flux.get()));
      EXPECT_THROW(Owned<TSqueletteNetFichier>(f->CreerSquelette()), EExceptionLectureStream);
    }
  }
  // Without a settings section there is no settings size.
  QByteArray sansParametres = image.left(280) + image.mid(301);
  Owned<TMemoryStream> flux(Flux(sansParametres));
  Owned<TFormatterSquelette> f(Create<TFormatterSquelette>(flux.get()));
  EXPECT_EQ(f->LireTailleParametres(), 0);
  Owned<TSqueletteNetFichier> s(f->CreerSquelette());
  EXPECT_EQ(s->GetNombreElements(), 3);
}

}  // namespace
}  // namespace kvo
