#include <gtest/gtest.h>

#include "core/containers/CryptageInternet.h"
#include "core/rtl/Md5.h"
#include "core/rtl/Stream.h"

using namespace kvo;

TEST(Md5, KnownDigestsInUpperCaseHexadecimal) {
  const std::pair<QByteArray, const char*> cas[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"}};
  for (const auto& [octets, attendu] : cas) EXPECT_EQ(Md5Hexa(octets), attendu);
}

TEST(Md5, StreamDigestRestoresThePositionAndCoversSeveralBlocks) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  QByteArray gros(250000, 'x');
  gros[123456] = 'y';
  m->WriteBuffer(gros.constData(), gros.size());
  m->SetPosition(777);
  EXPECT_EQ(TCryptageInternet::HashageMd5Stream(*m), Md5Hexa(gros));
  EXPECT_EQ(m->Position(), 777);
  Owned<TMemoryStream> vide(Create<TMemoryStream>());
  EXPECT_EQ(TCryptageInternet::HashageMd5Stream(*vide), "D41D8CD98F00B204E9800998ECF8427E");
}
