#include "data/stored/shared/CodecArticleNet.h"

#include <algorithm>

#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"

namespace kvo {

// --- TLecteurArticleNet

TLecteurArticleNet::TLecteurArticleNet(const QByteArray& AOctets, int32_t ATaille, const char* ANomTable)
    : FOctets(AOctets), FNomTable(ANomTable) {
  if (AOctets.size() != ATaille)
    throw EExceptionLectureFichier(Format(QStringLiteral("%s : article de %d octets au lieu de %d"),
                                          {ANomTable, int64_t(AOctets.size()), ATaille}));
}

const uint8_t* TLecteurArticleNet::At(int32_t AOffset, int32_t ATaille) const {
  // The layouts' offsets are constants checked by their tests: a field past
  // the record is a fault of the layout, never of the file.
  KVO_ASSERT(AOffset >= 0 && int64_t(AOffset) + ATaille <= FOctets.size(), "champ hors de l'article");
  return reinterpret_cast<const uint8_t*>(FOctets.constData()) + AOffset;
}

TypeDomaine TLecteurArticleNet::DomaineHebdomadaire(int32_t AOffset) const {
  const uint8_t* p = At(AOffset, 7);
  uint64_t mot = 0;
  for (int i = 0; i < 7; ++i) mot |= uint64_t(p[i]) << (8 * i);
  // Only the weeks: the bits of the set that are no week are left behind.
  return TypeDomaine::DepuisSemaines(mot);
}

void TLecteurArticleNet::Signaler(const QString& ATexte) {
  IPtr<IErreur> e(Create<TErreur>(ATexte));
  if (!FErreur)
    FErreur = e;
  else
    FErreur->Add(e.get());
}

void TLecteurArticleNet::SignalerOrdinal(uint32_t AOrdinal, const char* AChamp, const QString& ARemplacement) {
  Signaler(Format(QStringLiteral("%s : %s = %u hors de l'énumération, lu %s"),
                  {FNomTable, AChamp, AOrdinal, ARemplacement}));
}

QString TLecteurArticleNet::TexteLarge(int32_t AOffset, int ACapacite, const char* AChamp) {
  const uint8_t* p = At(AOffset, 2 + 2 * ACapacite);
  int longueur = GetLE<uint16_t>(p);
  if (longueur > ACapacite) {
    Signaler(Format(QStringLiteral("%s : %s de longueur %d au-delà de %d"), {FNomTable, AChamp, longueur, ACapacite}));
    longueur = ACapacite;
  }
  QString r(longueur, Qt::Uninitialized);
  for (int i = 0; i < longueur; ++i) r[i] = QChar(GetLE<uint16_t>(p + 2 + 2 * i));
  return r;
}

QString TLecteurArticleNet::TexteAnsi(int32_t AOffset, int ACapacite, const char* AChamp) {
  const uint8_t* p = At(AOffset, 1 + ACapacite);
  int longueur = p[0];
  if (longueur > ACapacite) {
    Signaler(Format(QStringLiteral("%s : %s de longueur %d au-delà de %d"), {FNomTable, AChamp, longueur, ACapacite}));
    longueur = ACapacite;
  }
  return TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(p + 1), longueur);
}

// --- TEcrivainArticleNet

uint8_t* TEcrivainArticleNet::At(int32_t AOffset, int32_t ATaille) {
  KVO_ASSERT(AOffset >= 0 && int64_t(AOffset) + ATaille <= FOctets.size(), "champ hors de l'article");
  return reinterpret_cast<uint8_t*>(FOctets.data()) + AOffset;
}

void TEcrivainArticleNet::EcrireTexteLarge(int32_t AOffset, int ACapacite, const QString& ATexte) {
  uint8_t* p = At(AOffset, 2 + 2 * ACapacite);
  const int n = int(std::min<qsizetype>(ATexte.size(), ACapacite));
  PutLE<uint16_t>(p, uint16_t(n));
  for (int i = 0; i < ACapacite; ++i) PutLE<uint16_t>(p + 2 + 2 * i, i < n ? ATexte[i].unicode() : uint16_t(0));
}

void TEcrivainArticleNet::EcrireTexteAnsi(int32_t AOffset, int ACapacite, const QString& ATexte) {
  uint8_t* p = At(AOffset, 1 + ACapacite);
  const QByteArray octets = TEncodage::ANSI().Encoder(ATexte);
  const int n = int(std::min<qsizetype>(octets.size(), ACapacite));
  p[0] = uint8_t(n);
  for (int i = 0; i < ACapacite; ++i) p[1 + i] = i < n ? uint8_t(octets[i]) : 0;
}

}  // namespace kvo
