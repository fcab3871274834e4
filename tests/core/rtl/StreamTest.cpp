#include "core/rtl/Stream.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

// Runs the same checks on a memory stream and on a file stream.
class Flux : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    if (GetParam())
      f.reset(Create<TFileStream>(FDossier.filePath("flux.bin"), uint16_t(fmCreate)));
    else
      f.reset(Create<TMemoryStream>());
  }
  QTemporaryDir FDossier;
  Owned<TStream> f;
};

QByteArray Octets(TStream& s) {
  s.SetPosition(0);
  return s.ReadBytes(s.Size());
}

}  // namespace

TEST_P(Flux, ReadWriteSeekAndSize) {
  EXPECT_EQ(f->Write("abcdef", 6), 6);
  EXPECT_EQ(f->Position(), 6);
  EXPECT_EQ(f->Size(), 6);
  EXPECT_EQ(f->Seek(-2, TSeekOrigin::soEnd), 4);
  char t[8] = {};
  EXPECT_EQ(f->Read(t, 8), 2);  // only what is left
  EXPECT_EQ(std::string(t, 2), "ef");
  EXPECT_EQ(f->Read(t, 8), 0);
  EXPECT_EQ(f->Seek(1, TSeekOrigin::soBeginning), 1);
  EXPECT_EQ(f->Seek(2, TSeekOrigin::soCurrent), 3);
  EXPECT_EQ(f->Restant(), 3);
  // Past the end, then a write: the gap reads as zeros.
  f->SetPosition(8);
  EXPECT_EQ(f->Restant(), 0);
  f->WriteBuffer("z", 1);
  EXPECT_EQ(Octets(*f), QByteArray("abcdef\0\0z", 9));
  EXPECT_THROW(f->Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  f->SetSize(3);
  EXPECT_EQ(f->Size(), 3);
  EXPECT_EQ(Octets(*f), "abc");
  f->SetSize(5);
  EXPECT_EQ(Octets(*f), QByteArray("abc\0\0", 5));
  EXPECT_EQ(f->Read(t, -1), 0);
}

TEST_P(Flux, ShortReadsRaiseAndCountsAreCheckedBeforeAllocation) {
  EcrireLE<uint32_t>(*f, 0xFFFFFFF0u);  // a count as a corrupt file would hold it
  f->WriteBuffer("xy", 2);
  f->SetPosition(0);
  const uint32_t compte = LireLE<uint32_t>(*f);
  try {
    f->ReadBytes(compte);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
  }
  EXPECT_EQ(f->Position(), 4);  // nothing consumed
  EXPECT_THROW(f->ReadBytes(-1), EReadError);
  EXPECT_EQ(f->ReadBytes(2), "xy");
  char c;
  EXPECT_THROW(f->ReadBuffer(&c, 1), EReadError);
  EXPECT_THROW(LireLE<int64_t>(*f), EReadError);
  EXPECT_NO_THROW(f->ReadBuffer(nullptr, 0));
  Owned<TMemoryStream> destination(Create<TMemoryStream>());
  f->SetPosition(4);
  EXPECT_THROW(destination->CopyFrom(*f, 3), EReadError);
  EXPECT_EQ(destination->Size(), 0);  // refused before anything was written
}

TEST_P(Flux, CopyFromCopiesACountOrTheWholeSource) {
  QByteArray grand(200000, Qt::Uninitialized);
  for (int i = 0; i < grand.size(); ++i) grand[i] = char(i * 7);
  Owned<TMemoryStream> source(Create<TMemoryStream>(grand));
  source->SetPosition(10);
  EXPECT_EQ(f->CopyFrom(*source, 100000), 100000);
  EXPECT_EQ(Octets(*f), grand.mid(10, 100000));
  f->SetSize(0);
  EXPECT_EQ(f->CopyFrom(*source, 0), grand.size());  // 0: all of it, from the start
  EXPECT_EQ(Octets(*f), grand);
}

INSTANTIATE_TEST_SUITE_P(MemoireEtFichier, Flux, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fichier" : "Memoire"; });

TEST(MemoryStream, CapacityGrowsAndLittleEndianValuesRoundTrip) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  EcrireLE<int32_t>(*m, -2);
  EcrireLE<uint16_t>(*m, 258);
  EcrireLE<double>(*m, 0.5);
  EcrireLE<uint8_t>(*m, 7);
  EXPECT_EQ(m->Bytes().toHex(), "feffffff0201000000000000e03f07");
  EXPECT_GE(m->Capacity(), m->Size());
  m->SetPosition(0);
  EXPECT_EQ(LireLE<int32_t>(*m), -2);
  EXPECT_EQ(LireLE<uint16_t>(*m), 258);
  EXPECT_EQ(LireLE<double>(*m), 0.5);
  EXPECT_EQ(LireLE<uint8_t>(*m), 7);
  m->SetCapacity(1 << 20);
  EXPECT_EQ(m->Capacity(), 1 << 20);
  m->SetCapacity(0);  // never below the size
  EXPECT_EQ(m->Capacity(), m->Size());
  m->Clear();
  EXPECT_EQ(m->Size(), 0);
  EXPECT_EQ(m->Position(), 0);
  Owned<TStringStream> s(Create<TStringStream>(QStringLiteral("é"), TEncodage::UTF8()));
  EXPECT_EQ(s->Size(), 2);
  EXPECT_EQ(s->DataString(), "é");
  EXPECT_TRUE(s->Is<TMemoryStream>());
}

TEST(FileStream, ModesErrorsAndTheSharedDescriptor) {
  QTemporaryDir dossier;
  const QString nom = dossier.filePath("base.kvo");
  try {
    Create<TFileStream>(nom, uint16_t(fmOpenRead | fmShareDenyNone));
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Impossible d'ouvrir le fichier " + nom);
  }
  try {
    Create<TFileStream>(dossier.filePath("absent/x.kvo"), uint16_t(fmCreate));
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Impossible de créer le fichier " + dossier.filePath("absent/x.kvo"));
  }
  {
    Owned<TFileStream> f(Create<TFileStream>(nom, uint16_t(fmCreate)));
    f->WriteBuffer("ancien contenu", 14);
    EXPECT_EQ(f->FileName(), nom);
  }
  {
    // Truncate and rewrite through the same descriptor, as a save does.
    Owned<TFileStream> f(Create<TFileStream>(nom, uint16_t(fmOpenReadWrite | fmShareExclusive)));
    EXPECT_EQ(f->Size(), 14);
    const int fd = f->Handle();
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    f->SetSize(0);
    EXPECT_EQ(f->Position(), 0);
    f->WriteBuffer("neuf", 4);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 4);
  }
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->LoadFromFile(nom);
  EXPECT_EQ(m->Bytes(), "neuf");
  {
    Owned<TFileStream> lecture(Create<TFileStream>(nom, uint16_t(fmOpenRead)));
    EXPECT_EQ(lecture->Write("x", 1), 0);  // a read-only descriptor takes nothing
    EXPECT_THROW(lecture->WriteBuffer("x", 1), EWriteError);
  }
  m->SaveToFile(dossier.filePath("copie.kvo"));
  Owned<TFileStream> copie(Create<TFileStream>(dossier.filePath("copie.kvo"), uint16_t(fmOpenRead)));
  EXPECT_EQ(copie->ReadBytes(copie->Size()), "neuf");
}
