#pragma once
// A TCP socket over POSIX, used by the SMTP client. Blocking when it has no
// asynchronous style; otherwise non-blocking, its events (connect, read,
// write, close, accept) arriving through Qt socket notifiers on the thread
// that opened it. Every use of the handle is serialised by a lock. Errors go
// to the error event first, whose handler may clear the code; the socket is
// disconnected before any exception; a connection dropped while sending
// (aborted, or the write side already shut) raises ESocketErrorDeconnexion,
// a connection reset by the peer and every other failure ESocketError.
//
// Names are resolved synchronously (getaddrinfo) in both modes; error codes
// are the system's (errno), EWOULDBLOCK and EINPROGRESS counting as no error.
#include <netinet/in.h>

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Method.h"
#include "core/rtl/Object.h"
#include "core/rtl/Set.h"
#include "core/rtl/Stream.h"

class QSocketNotifier;

namespace kvo {

KVO_EXCEPTION(ESocketError, Exception)
KVO_EXCEPTION(ESocketErrorDeconnexion, ESocketError)

KVO_ENUM(TAsyncStyle, uint8_t, asRead, asWrite, asOOB, asAccept, asConnect, asClose)
using TAsyncStyles = TSet<TAsyncStyle, 0, 5>;
KVO_ENUM(TLookupState, uint8_t, lsIdle, lsLookupAddress, lsLookupService)
KVO_ENUM(TSocketEvent, uint8_t, seLookup, seConnecting, seConnect, seDisconnect, seListen, seAccept, seWrite, seRead)
KVO_ENUM(TErrorEvent, uint8_t, eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup)
KVO_ENUM(TClientType, uint8_t, ctNonBlocking, ctBlocking)

class TCustomWinSocket;
using TSocketEventEvent = TMethod<void(TCustomWinSocket* ASocket, TSocketEvent AEvent)>;
// The handler sets AErrorCode to 0 to suppress the exception.
using TSocketErrorEvent = TMethod<void(TCustomWinSocket* ASocket, TErrorEvent AErrorEvent, int32_t& AErrorCode)>;

// A thread may take over the socket errors of its calls: the procedure then
// receives the code and nothing is raised (the socket calls other than
// send and recv).
using TProcErreurSocket = void (*)(int32_t ACode);
TProcErreurSocket DefinirProcErreurSocket(TProcErreurSocket AProc);

class TCustomWinSocket : public TObject {
  KVO_CLASS(TCustomWinSocket, TObject)

 public:
  static constexpr int TailleMorceauFlux = 4096;

  // Connected when ASocket is an open handle (-1: none).
  explicit TCustomWinSocket(int ASocket);

  void Open(const QString& AName, const QString& AAddress, uint16_t APort, const QString& AService = QString(),
            bool ABlock = true);
  void Listen(const QString& AName, const QString& AAddress, uint16_t APort, const QString& AService = QString(),
              int32_t AQueueSize = 5, bool ABlock = true);
  void Close();
  // Closes the handle when it is the socket's own (seDisconnect first).
  virtual void Disconnect(int ASocket);

  // The bytes sent, 0 when not connected, -1 when the send would block.
  int32_t SendBuf(const void* ABuf, int32_t ACount);
  int32_t SendText(const QByteArray& AText);
  // Takes ownership of the stream; false while another stream is being sent.
  bool SendStream(TStream* AStream);
  bool SendStreamThenDrop(TStream* AStream);
  // At most the bytes waiting; ACount = -1 answers the number of bytes waiting.
  int32_t ReceiveBuf(void* ABuf, int32_t ACount);
  int32_t ReceiveLength();
  QByteArray ReceiveText();

  QString LocalHost();
  QString LocalAddress();
  int32_t LocalPort();
  QString RemoteHost();
  QString RemoteAddress();
  int32_t RemotePort();
  sockaddr_in RemoteAddr();

  void Lock() { FSocketLock.lock(); }
  void Unlock() { FSocketLock.unlock(); }

  TAsyncStyles ASyncStyles() const { return FAsyncStyles; }
  void SetASyncStyles(TAsyncStyles AValeur);

  int SocketHandle() const { return FSocket; }
  bool Connected() const { return FConnected; }
  TLookupState LookupState() const { return FLookupState; }

  TSocketEventEvent OnSocketEvent;
  TSocketErrorEvent OnErrorEvent;
  void* Data = nullptr;

 protected:
  ~TCustomWinSocket() override;

  virtual void Accept(int ASocket) {}
  virtual void Connect(int ASocket) {}
  virtual void Read(int ASocket);
  virtual void Write(int ASocket);

  void Event(TSocketEvent AEvent);
  void Error(TErrorEvent AErrorEvent, int32_t& AErrorCode);

  int FSocket = -1;
  bool FConnected = false;
  TStream* FSendStream = nullptr;
  bool FDropAfterSend = false;
  sockaddr_in FAddr{};
  TAsyncStyles FAsyncStyles;
  TLookupState FLookupState = TLookupState::lsIdle;
  QString FService;
  uint16_t FPort = 0;
  bool FClient = false;
  int32_t FQueueSize = 0;

 private:
  sockaddr_in InitSocket(const QString& AName, const QString& AAddress, const QString& AService, uint16_t APort,
                         bool AClient);
  void CreerSocket();
  void DoOpen();
  void DoListen(int32_t AQueueSize);
  void AppliquerStyles();
  void SupprimerNotificateurs();
  void SurLecture();
  void SurEcriture();
  bool WriteStream();
  void EvenementAsynchrone(TAsyncStyle AStyle, int32_t AErreur);

  std::recursive_mutex FSocketLock;
  QSocketNotifier* FNotificateurLecture = nullptr;
  QSocketNotifier* FNotificateurEcriture = nullptr;
  bool FConnexionEnCours = false;
  bool FEcoute = false;
};

class TClientWinSocket : public TCustomWinSocket {
  KVO_CLASS(TClientWinSocket, TCustomWinSocket)

 public:
  explicit TClientWinSocket(int ASocket = -1) : TCustomWinSocket(ASocket) {}

  TClientType ClientType() const { return FClientType; }
  // Refused while connected; blocking means no asynchronous style,
  // non-blocking means read, write, connect and close.
  void SetClientType(TClientType AValeur);

 protected:
  ~TClientWinSocket() override = default;
  void Connect(int ASocket) override;

  TClientType FClientType = TClientType::ctNonBlocking;
};

}  // namespace kvo
