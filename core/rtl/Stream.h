#pragma once
// Byte streams: TStream and its memory and file descendants. Streams are
// TObjects: Create<TMemoryStream>(), held in Owned<...>.
//
// Read and Write move what they can and answer the count; ReadBuffer and
// WriteBuffer move exactly the count or raise EReadError "Erreur de lecture
// du flux" / EWriteError "Erreur d'écriture dans le flux". A count read from
// a file is checked against Restant() before anything is allocated: ReadBytes
// and CopyFrom refuse a count larger than the bytes left with EReadError.
//
//   Owned<TMemoryStream> m(Create<TMemoryStream>());
//   EcrireLE<int32_t>(*m, -2);             // FE FF FF FF
//   m->SetPosition(0);
//   int32_t v = LireLE<int32_t>(*m);       // -2
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/rtl/Encoding.h"
#include "core/rtl/LittleEndian.h"
#include "core/rtl/Object.h"

namespace kvo {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  KVO_CLASS(TStream, TObject)

 public:
  // Counts below 0 move nothing.
  virtual int64_t Read(void* ATampon, int64_t ACompte) = 0;
  virtual int64_t Write(const void* ATampon, int64_t ACompte) = 0;
  // Answers the new position; a position before the start raises EStreamError.
  virtual int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) = 0;
  virtual int64_t Size() const = 0;
  virtual void SetSize(int64_t ATaille) = 0;
  virtual int64_t Position() const = 0;
  void SetPosition(int64_t APosition) { Seek(APosition, TSeekOrigin::soBeginning); }
  // Bytes between the position and the end (0 past the end).
  int64_t Restant() const;

  void ReadBuffer(void* ATampon, int64_t ACompte);
  void WriteBuffer(const void* ATampon, int64_t ACompte);
  // ACompte bytes as a byte array; more than Restant() raises EReadError
  // before any allocation.
  QByteArray ReadBytes(int64_t ACompte);
  void WriteBytes(const QByteArray& AOctets) { WriteBuffer(AOctets.constData(), AOctets.size()); }

  // Copies ACompte bytes from ASource's position; ACompte <= 0 copies the
  // whole of ASource from its start. A count beyond what ASource holds raises
  // EReadError before anything is written. Answers the count copied.
  int64_t CopyFrom(TStream& ASource, int64_t ACompte);
};

// A stream over a growable block of memory. Writing past the end extends it;
// a gap left by a seek past the end reads as zeros.
class TMemoryStream : public TStream {
  KVO_CLASS(TMemoryStream, TStream)

 public:
  TMemoryStream() = default;
  // A stream holding a copy of the bytes, positioned at 0.
  explicit TMemoryStream(const QByteArray& AOctets);

  int64_t Read(void* ATampon, int64_t ACompte) override;
  int64_t Write(const void* ATampon, int64_t ACompte) override;
  int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) override;
  int64_t Size() const override { return FTaille; }
  // The position stays unless it would be past the new end.
  void SetSize(int64_t ATaille) override;
  int64_t Position() const override { return FPosition; }

  int64_t Capacity() const { return FCapacite; }
  void SetCapacity(int64_t ACapacite);
  const uint8_t* Memory() const { return FMemoire; }
  uint8_t* Memory() { return FMemoire; }
  void Clear();
  QByteArray Bytes() const;
  void LoadFromStream(TStream& ASource);
  void SaveToStream(TStream& ADestination) const;
  void LoadFromFile(const QString& ANomFichier);
  void SaveToFile(const QString& ANomFichier) const;

 protected:
  ~TMemoryStream() override;

 private:
  void Reserver(int64_t ACapacite);
  uint8_t* FMemoire = nullptr;
  int64_t FTaille = 0;
  int64_t FCapacite = 0;
  int64_t FPosition = 0;
};

// A memory stream holding a text in an encoding (UTF-8 unless told).
class TStringStream : public TMemoryStream {
  KVO_CLASS(TStringStream, TMemoryStream)

 public:
  explicit TStringStream(const QString& ATexte = {}, TEncodage AEncodage = TEncodage::UTF8());
  QString DataString() const;
  TEncodage Encodage() const { return FEncodage; }

 private:
  TEncodage FEncodage;
};

// A stream over a POSIX file descriptor that it does not own.
class THandleStream : public TStream {
  KVO_CLASS(THandleStream, TStream)

 public:
  explicit THandleStream(int AHandle) : FHandle(AHandle) {}
  int Handle() const { return FHandle; }

  int64_t Read(void* ATampon, int64_t ACompte) override;
  int64_t Write(const void* ATampon, int64_t ACompte) override;
  int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) override;
  int64_t Size() const override;
  // Truncates or extends the file through the descriptor; the position moves
  // to the new end. Failure raises EStreamError.
  void SetSize(int64_t ATaille) override;
  int64_t Position() const override;

 protected:
  int FHandle;
};

// Open modes: one access mode, optionally or-ed with a sharing mode. Sharing
// is not enforced here: the base-file layer locks through Handle().
enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,  // create or empty, then read and write
};

// A file opened by name; the descriptor is closed with the stream (close on
// exec). Failure raises EFCreateError "Impossible de créer le fichier %s" or
// EFOpenError "Impossible d'ouvrir le fichier %s".
class TFileStream : public THandleStream {
  KVO_CLASS(TFileStream, THandleStream)

 public:
  TFileStream(const QString& ANomFichier, uint16_t AMode);
  const QString& FileName() const { return FNomFichier; }

 protected:
  ~TFileStream() override;

 private:
  QString FNomFichier;
};

template <ValeurLE T>
void EcrireLE(TStream& AFlux, T AValeur) {
  uint8_t octets[sizeof(T)];
  PutLE<T>(octets, AValeur);
  AFlux.WriteBuffer(octets, sizeof(T));
}

template <ValeurLE T>
T LireLE(TStream& AFlux) {
  uint8_t octets[sizeof(T)];
  AFlux.ReadBuffer(octets, sizeof(T));
  return GetLE<T>(octets);
}

}  // namespace kvo
