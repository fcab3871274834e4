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

void TLecteurArticleNet::Signaler(const QString& ATexte) { CodecNetTav::AjouterErreurChamp(FErreur, ATexte); }

QString TLecteurArticleNet::TexteLarge(int32_t AOffset, int ACapacite, const char* AChamp) {
  return CodecNetTav::LireLarge(At(AOffset, 2 + 2 * ACapacite), ACapacite, FErreur, AChamp);
}

QString TLecteurArticleNet::TexteAnsi(int32_t AOffset, int ACapacite, const char* AChamp) {
  return CodecNetTav::LireCompte8(At(AOffset, 1 + ACapacite), ACapacite, FErreur, AChamp);
}

// --- TEcrivainArticleNet

uint8_t* TEcrivainArticleNet::At(int32_t AOffset, int32_t ATaille) {
  KVO_ASSERT(AOffset >= 0 && int64_t(AOffset) + ATaille <= FOctets.size(), "champ hors de l'article");
  return reinterpret_cast<uint8_t*>(FOctets.data()) + AOffset;
}

void TEcrivainArticleNet::EcrireTexteLarge(int32_t AOffset, int ACapacite, const QString& ATexte) {
  CodecNetTav::EcrireLarge(At(AOffset, 2 + 2 * ACapacite), ACapacite, ATexte);
}

void TEcrivainArticleNet::EcrireTexteAnsi(int32_t AOffset, int ACapacite, const QString& ATexte) {
  uint8_t* p = At(AOffset, 1 + ACapacite);
  const QByteArray octets = TEncodage::ANSI().Encoder(ATexte);
  const int n = int(std::min<qsizetype>(octets.size(), ACapacite));
  p[0] = uint8_t(n);
  for (int i = 0; i < ACapacite; ++i) p[1 + i] = i < n ? uint8_t(octets[i]) : 0;
}

}  // namespace kvo
