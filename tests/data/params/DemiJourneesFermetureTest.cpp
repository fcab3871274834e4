#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/ExceptionsNet.h"
#include "data/params/DemiJourneesFermeture.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeDemiJournee;

QList<double> Dates(const TArrayDemiJourOfTDateTime& AJours, TypeDemiJournee ADemi) {
  QList<double> r;
  TArrayOfDateTime* t = AJours.TableauDuDemiJour(ADemi);
  for (int32_t i = 0; i < t->GetNombreElements(); ++i) r << t->GetElement(i).Value;
  return r;
}

void LireOctets(TArrayDemiJourOfTDateTime* AJours, const QByteArray& AOctets) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  AJours->Lire(f.get());
}

QByteArray EcrireOctets(const TArrayDemiJourOfTDateTime* AJours) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  AJours->Ecrire(f.get());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

// Two closed mornings (days 45540 and 45541), one closed afternoon (45600).
const QByteArray cFixture = DepuisHex("02000000 00000000803CE640 00000000A03CE640  01000000 000000000044E640");

}  // namespace

TEST(DemiJourneesFermeture, SortedWithoutDuplicatesAndRemovedWhole) {
  Owned<TArrayDemiJourOfTDateTime> j(Create<TArrayDemiJourOfTDateTime>());
  j->ModifierJourFermeture(Matin, true, TDateTime(45541.0));
  j->ModifierJourFermeture(Matin, true, TDateTime(45540.0));
  j->ModifierJourFermeture(Matin, true, TDateTime(45541.0));  // already closed
  j->ModifierJourFermeture(ApresMidi, true, TDateTime(45600.0));
  EXPECT_EQ(Dates(*j, Matin), (QList<double>{45540.0, 45541.0}));
  EXPECT_EQ(EcrireOctets(j.get()), cFixture);
  j->ModifierJourFermeture(ApresMidi, false, TDateTime(1.0));  // not there: nothing
  j->ModifierJourFermeture(Matin, false, TDateTime(45540.0));
  EXPECT_EQ(Dates(*j, Matin), (QList<double>{45541.0}));
  EXPECT_EQ(Dates(*j, ApresMidi), (QList<double>{45600.0}));
  Owned<TArrayDemiJourOfTDateTime> copie(Create<TArrayDemiJourOfTDateTime>());
  copie->Assign(j.get());
  EXPECT_EQ(EcrireOctets(copie.get()), EcrireOctets(j.get()));
}

TEST(DemiJourneesFermeture, HandWrittenBytesAndBadCounts) {
  Owned<TArrayDemiJourOfTDateTime> j(Create<TArrayDemiJourOfTDateTime>());
  LireOctets(j.get(), cFixture);
  EXPECT_EQ(Dates(*j, Matin), (QList<double>{45540.0, 45541.0}));
  EXPECT_EQ(Dates(*j, ApresMidi), (QList<double>{45600.0}));
  // Cut anywhere, a negative count or one beyond the bytes left: the
  // reading error, and the arrays in force stay.
  QList<QByteArray> mauvais;
  for (int taille = 0; taille < cFixture.size(); ++taille) mauvais << cFixture.left(taille);
  mauvais << DepuisHex("FFFFFFFF 00000000") << DepuisHex("00000000 FFFFFF7F 0000000000000000")
          << DepuisHex("03000000 00000000803CE640 00000000A03CE640 00000000");
  for (const QByteArray& o : mauvais) {
    EXPECT_THROW(LireOctets(j.get(), o), EExceptionLectureFichier) << o.toHex().toStdString();
    EXPECT_EQ(EcrireOctets(j.get()), cFixture);
  }
}
