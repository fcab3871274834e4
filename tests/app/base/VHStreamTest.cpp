#include "app/base/VHStream.h"

#include <gtest/gtest.h>

#include "app/base/Fichier.h"
#include "app/base/SocketClient.h"

namespace kvo {
namespace {

TEST(VHStreamTest, SizedBuffersAndTheirTypeCheck) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  const int32_t valeur = 0x01020304;
  ASSERT_TRUE(TVHStream::EcrireDansStream(*flux, &valeur, 4));
  EXPECT_EQ(flux->Bytes(), QByteArray("\x04\0\0\0\x04\x03\x02\x01", 8));

  int32_t lu = 0;
  flux->SetPosition(0);
  EXPECT_TRUE(TVHStream::LireDansStream(*flux, &lu, 4));
  EXPECT_EQ(lu, valeur);
  flux->SetPosition(0);
  int16_t court = 7;
  EXPECT_FALSE(TVHStream::LireDansStream(*flux, &court, 2));  // another size: nothing read into the buffer
  EXPECT_EQ(court, 7);

  struct TCas {
    uint8_t Octet;
    const TTypeInfo* Type;
    bool Valide;
  };
  const TCas cas[] = {
      {uint8_t(TErrorEvent::eeLookup), TypeInfo<TErrorEvent>(), true},
      {7, TypeInfo<TErrorEvent>(), false},
      {0b101, TypeInfo<TAsyncStyles>(), true},
      {0b1000000, TypeInfo<TAsyncStyles>(), false},
      {200, nullptr, true},
  };
  for (const TCas& c : cas) {
    Owned<TMemoryStream> f(Create<TMemoryStream>());
    TVHStream::EcrireDansStream(*f, &c.Octet, 1);
    f->SetPosition(0);
    uint8_t o = 0;
    EXPECT_EQ(TVHStream::LireDansStream(*f, &o, 1, c.Type), c.Valide) << int(c.Octet);
  }
}

TEST(VHStreamInfoTest, SizedBuffersOnTheWrappedStreamBesideUtf8Strings) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TVHStreamInfo> info(Create<TVHStreamInfo>(flux.get()));
  const uint16_t mot = 0x0A0B;
  ASSERT_TRUE(info->EcrireDansStream(&mot, 2));
  ASSERT_EQ(info->WriteString(QStringLiteral("é")), 6);
  const uint8_t vrai = 1;
  ASSERT_TRUE(info->EcrireDansStream(&vrai, 1));
  EXPECT_EQ(flux->Bytes(), QByteArray("\x02\0\0\0\x0B\x0A"
                                      "\x02\0\0\0\xC3\xA9"
                                      "\x01\0\0\0\x01",
                                      17));

  flux->SetPosition(0);
  uint16_t lu = 0;
  EXPECT_TRUE(info->LireDansStream(&lu, 2));
  EXPECT_EQ(lu, mot);
  QString texte;
  EXPECT_EQ(info->ReadString(texte), 6);
  EXPECT_EQ(texte, QStringLiteral("é"));
  bool b = false;
  EXPECT_TRUE(info->LireBooleanDansStream(b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(info->LireBooleanDansStream(b));  // nothing left
  EXPECT_TRUE(b);
}

TEST(VHStreamInfoTest, BooleansAreOneByteOfZeroOrOne) {
  struct TCas {
    QByteArray Octets;
    bool Lu;
    bool Valeur;
  };
  const TCas cas[] = {
      {QByteArray("\x01\0\0\0\x00", 5), true, false},
      {QByteArray("\x01\0\0\0\x01", 5), true, true},
      {QByteArray("\x01\0\0\0\x02", 5), false, true},       // not a Boolean value
      {QByteArray("\x02\0\0\0\x01\0", 6), false, true},    // another size
      {QByteArray("\x01\0\0", 3), false, true},               // short stream
  };
  for (const TCas& c : cas) {
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    flux->Write(c.Octets.constData(), int32_t(c.Octets.size()));
    flux->SetPosition(0);
    Owned<TVHStreamInfo> info(Create<TVHStreamInfo>(flux.get()));
    bool b = true;
    EXPECT_EQ(info->LireBooleanDansStream(b), c.Lu) << c.Octets.toHex().constData();
    EXPECT_EQ(b, c.Valeur) << c.Octets.toHex().constData();
  }
}

TEST(VHStreamInfoTest, ReadsChecksTheTypeAndWorksInsideBlocks) {
  Owned<TVHStreamInfo> info(Create<TVHStreamInfo>());
  const uint8_t valide = uint8_t(TErrorEvent::eeLookup), invalide = 7;
  info->WriteStartingBlock("bloc");
  ASSERT_TRUE(info->EcrireDansStream(&valide, 1));
  ASSERT_TRUE(info->EcrireDansStream(&invalide, 1));
  info->WriteEndingBlock();
  EXPECT_EQ(info->GetStream()->Size(), 4 + 5 + 5);

  info->GetStream()->SetPosition(0);
  ASSERT_EQ(info->ReadStartingBlock("bloc"), 14);
  uint8_t o = 0;
  EXPECT_TRUE(info->LireDansStream(&o, 1, TypeInfo<TErrorEvent>()));
  EXPECT_EQ(o, valide);
  EXPECT_FALSE(info->LireDansStream(&o, 1, TypeInfo<TErrorEvent>()));
  EXPECT_EQ(info->GetStream()->Restant(), 0);
  info->ReadEndingBlock();
}

// Records the events of a TFichier.
class TTemoinFichier : public TObject {
  KVO_CLASS(TTemoinFichier, TObject)

 public:
  void Sur(TObject*) { ++Appels; }
  int Appels = 0;
};

TEST(FichierTest, EventsFireOnRealChangesOnly) {
  Owned<TFichier> f(Create<TFichier>());
  Owned<TTemoinFichier> t(Create<TTemoinFichier>());
  f->OnModifie = f->OnCharge = f->OnNomFichier = TNotifyEvent(t.get(), &TTemoinFichier::Sur);
  f->SetModifie(true);
  f->SetModifie(true);
  EXPECT_EQ(t->Appels, 1);
  f->SetCharge(true);
  f->SetCharge(false);  // unloading clears the modified flag
  EXPECT_FALSE(f->Modifie());
  EXPECT_EQ(t->Appels, 3);
  f->SetRepertoire("/bases/");
  f->SetRepertoire("/bases");
  EXPECT_EQ(f->Repertoire(), "/bases");
  f->SetRepertoire("/");
  EXPECT_EQ(f->Repertoire(), "/");
  EXPECT_EQ(t->Appels, 5);
}

}  // namespace
}  // namespace kvo
