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
