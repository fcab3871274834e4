#include "core/rtl/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {
[[noreturn]] void ErreurPosition() { throw EStreamError(MessageRtl(TMessageRtl::PositionFluxIncorrecte)); }
[[noreturn]] void ErreurLecture() { throw EReadError(MessageRtl(TMessageRtl::ErreurLectureFlux)); }
[[noreturn]] void ErreurEcriture() { throw EWriteError(MessageRtl(TMessageRtl::ErreurEcritureFlux)); }
}  // namespace

// ---------------------------------------------------------------------------
// TStream

int64_t TStream::Restant() const { return std::max<int64_t>(Size() - Position(), 0); }

void TStream::ReadBuffer(void* ATampon, int64_t ACompte) {
  if (ACompte < 0 || (ACompte > 0 && Read(ATampon, ACompte) != ACompte)) ErreurLecture();
}

void TStream::WriteBuffer(const void* ATampon, int64_t ACompte) {
  if (ACompte < 0 || (ACompte > 0 && Write(ATampon, ACompte) != ACompte)) ErreurEcriture();
}

QByteArray TStream::ReadBytes(int64_t ACompte) {
  if (ACompte < 0 || ACompte > Restant() || ACompte > std::numeric_limits<qsizetype>::max()) ErreurLecture();
  QByteArray r(qsizetype(ACompte), Qt::Uninitialized);
  ReadBuffer(r.data(), ACompte);
  return r;
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ACompte) {
  if (ACompte <= 0) {
    ASource.SetPosition(0);
    ACompte = ASource.Size();
  } else if (ACompte > ASource.Restant()) {
    ErreurLecture();
  }
  constexpr int64_t kTailleBloc = 64 * 1024;
  char bloc[kTailleBloc];
  for (int64_t reste = ACompte; reste > 0;) {
    const int64_t n = std::min(reste, kTailleBloc);
    ASource.ReadBuffer(bloc, n);
    WriteBuffer(bloc, n);
    reste -= n;
  }
  return ACompte;
}

// ---------------------------------------------------------------------------
// TMemoryStream

TMemoryStream::TMemoryStream(const QByteArray& AOctets) {
  WriteBuffer(AOctets.constData(), AOctets.size());
  FPosition = 0;
}

TMemoryStream::~TMemoryStream() { std::free(FMemoire); }

void TMemoryStream::Reserver(int64_t ACapacite) {
  if (ACapacite <= FCapacite) return;
  // Grows by half again at least, so that byte-by-byte writing stays linear.
  int64_t nouvelle = std::max<int64_t>({ACapacite, FCapacite + FCapacite / 2, 256});
  nouvelle = (nouvelle + 4095) & ~int64_t(4095);
  SetCapacity(nouvelle);
}

void TMemoryStream::SetCapacity(int64_t ACapacite) {
  ACapacite = std::max(ACapacite, FTaille);
  if (ACapacite == FCapacite) return;
  if (ACapacite == 0) {
    std::free(FMemoire);
    FMemoire = nullptr;
    FCapacite = 0;
    return;
  }
  if (uint64_t(ACapacite) > std::numeric_limits<size_t>::max() / 2) throw EOutOfMemory(MessageRtl(TMessageRtl::MemoireInsuffisante));
  auto* p = static_cast<uint8_t*>(std::realloc(FMemoire, size_t(ACapacite)));
  if (!p) throw EOutOfMemory(MessageRtl(TMessageRtl::MemoireInsuffisante));
  FMemoire = p;
  FCapacite = ACapacite;
}

int64_t TMemoryStream::Read(void* ATampon, int64_t ACompte) {
  if (ACompte <= 0 || FPosition >= FTaille) return 0;
  const int64_t n = std::min(ACompte, FTaille - FPosition);
  std::memcpy(ATampon, FMemoire + FPosition, size_t(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* ATampon, int64_t ACompte) {
  if (ACompte <= 0) return 0;
  if (ACompte > std::numeric_limits<int64_t>::max() - FPosition) ErreurEcriture();
  const int64_t fin = FPosition + ACompte;
  if (fin > FCapacite) Reserver(fin);
  if (FPosition > FTaille) std::memset(FMemoire + FTaille, 0, size_t(FPosition - FTaille));
  std::memcpy(FMemoire + FPosition, ATampon, size_t(ACompte));
  FPosition = fin;
  if (fin > FTaille) FTaille = fin;
  return ACompte;
}

int64_t TMemoryStream::Seek(int64_t ADecalage, TSeekOrigin AOrigine) {
  const int64_t base = AOrigine == TSeekOrigin::soBeginning ? 0 : (AOrigine == TSeekOrigin::soCurrent ? FPosition : FTaille);
  if ((ADecalage < 0 && base + ADecalage < 0) || (ADecalage > 0 && ADecalage > std::numeric_limits<int64_t>::max() - base))
    ErreurPosition();
  FPosition = base + ADecalage;
  return FPosition;
}

void TMemoryStream::SetSize(int64_t ATaille) {
  if (ATaille < 0) ErreurPosition();
  if (ATaille > FCapacite) Reserver(ATaille);
  if (ATaille > FTaille) std::memset(FMemoire + FTaille, 0, size_t(ATaille - FTaille));
  FTaille = ATaille;
  if (FPosition > FTaille) FPosition = FTaille;
}

void TMemoryStream::Clear() {
  FTaille = 0;
  FPosition = 0;
  SetCapacity(0);
}

QByteArray TMemoryStream::Bytes() const { return QByteArray(reinterpret_cast<const char*>(FMemoire), qsizetype(FTaille)); }

void TMemoryStream::LoadFromStream(TStream& ASource) {
  ASource.SetPosition(0);
  const int64_t n = ASource.Size();
  SetSize(n);
  FPosition = 0;
  if (n > 0) ASource.ReadBuffer(FMemoire, n);
}

void TMemoryStream::SaveToStream(TStream& ADestination) const {
  if (FTaille > 0) ADestination.WriteBuffer(FMemoire, FTaille);
}

void TMemoryStream::LoadFromFile(const QString& ANomFichier) {
  Owned<TFileStream> f(Create<TFileStream>(ANomFichier, uint16_t(fmOpenRead | fmShareDenyWrite)));
  LoadFromStream(*f);
}

void TMemoryStream::SaveToFile(const QString& ANomFichier) const {
  Owned<TFileStream> f(Create<TFileStream>(ANomFichier, uint16_t(fmCreate)));
  SaveToStream(*f);
}

// ---------------------------------------------------------------------------
// TStringStream

TStringStream::TStringStream(const QString& ATexte, TEncodage AEncodage) : FEncodage(AEncodage) {
  WriteBytes(FEncodage.Encoder(ATexte));
  SetPosition(0);
}

QString TStringStream::DataString() const {
  return FEncodage.Decoder(reinterpret_cast<const char*>(Memory()), qsizetype(Size()));
}

// ---------------------------------------------------------------------------
// THandleStream

int64_t THandleStream::Read(void* ATampon, int64_t ACompte) {
  int64_t total = 0;
  auto* p = static_cast<char*>(ATampon);
  while (total < ACompte) {
    const ssize_t n = ::read(FHandle, p + total, size_t(std::min<int64_t>(ACompte - total, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t THandleStream::Write(const void* ATampon, int64_t ACompte) {
  int64_t total = 0;
  auto* p = static_cast<const char*>(ATampon);
  while (total < ACompte) {
    const ssize_t n = ::write(FHandle, p + total, size_t(std::min<int64_t>(ACompte - total, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t THandleStream::Seek(int64_t ADecalage, TSeekOrigin AOrigine) {
  const int origine = AOrigine == TSeekOrigin::soBeginning ? SEEK_SET : (AOrigine == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END);
  const off_t r = ::lseek(FHandle, off_t(ADecalage), origine);
  if (r < 0) ErreurPosition();
  return r;
}

int64_t THandleStream::Size() const {
  struct stat st;
  if (::fstat(FHandle, &st) != 0) return 0;
  return st.st_size;
}

void THandleStream::SetSize(int64_t ATaille) {
  if (ATaille < 0 || ::ftruncate(FHandle, off_t(ATaille)) != 0)
    throw EStreamError(MessageRtl(TMessageRtl::TailleFluxImpossible));
  Seek(ATaille, TSeekOrigin::soBeginning);
}

int64_t THandleStream::Position() const {
  const off_t r = ::lseek(FHandle, 0, SEEK_CUR);
  return r < 0 ? 0 : r;
}

// ---------------------------------------------------------------------------
// TFileStream

namespace {
int Ouvrir(const QString& ANomFichier, uint16_t AMode) {
  const QByteArray nom = ANomFichier.toUtf8();
  int drapeaux = O_CLOEXEC;
  if (AMode == fmCreate || (AMode & 0xFF00) == fmCreate) {
    drapeaux |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    switch (AMode & 0x0003) {
      case fmOpenWrite: drapeaux |= O_WRONLY; break;
      case fmOpenReadWrite: drapeaux |= O_RDWR; break;
      default: drapeaux |= O_RDONLY; break;
    }
  }
  int fd;
  do {
    fd = ::open(nom.constData(), drapeaux, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (drapeaux & O_CREAT) throw EFCreateError(Format(MessageRtl(TMessageRtl::CreationFichier), {ANomFichier}));
    throw EFOpenError(Format(MessageRtl(TMessageRtl::OuvertureFichier), {ANomFichier}));
  }
  return fd;
}
}  // namespace

TFileStream::TFileStream(const QString& ANomFichier, uint16_t AMode)
    : THandleStream(Ouvrir(ANomFichier, AMode)), FNomFichier(ANomFichier) {}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

}  // namespace kvo
