#include "app/base/SocketClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "app/base/ApplicationVarnholt.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

thread_local TProcErreurSocket GProcErreurSocket = nullptr;

QString MessageErreurSocket(int32_t ACode, const char* AApi) {
  return Format("Erreur socket Windows : %s (%d), avec l'API '%s'",
                {QString::fromLocal8Bit(std::strerror(ACode)), ACode, AApi});
}

bool EstBlocageAttendu(int32_t ACode) { return ACode == EWOULDBLOCK || ACode == EAGAIN || ACode == EINPROGRESS; }

// A connection dropped on our side while sending: aborted, or its write side
// already shut.
bool EstDeconnexion(int32_t ACode) { return ACode == ECONNABORTED || ACode == EPIPE; }

// The check of every socket call other than send and recv.
int CheckSocketResult(int AResultat, const char* AApi) {
  if (AResultat != -1) return AResultat;
  const int32_t code = errno;
  if (EstBlocageAttendu(code)) return AResultat;
  if (GProcErreurSocket) {
    GProcErreurSocket(code);
    return AResultat;
  }
  throw ESocketError(MessageErreurSocket(code, AApi));
}

QString TexteAdresse(const sockaddr_in& AAdresse) {
  char tampon[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &AAdresse.sin_addr, tampon, sizeof tampon);
  return QString::fromLatin1(tampon);
}

QString NomHote(const sockaddr_in& AAdresse) {
  char hote[NI_MAXHOST] = {};
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&AAdresse), sizeof AAdresse, hote, sizeof hote, nullptr, 0,
                    NI_NAMEREQD) != 0)
    return QString();
  return QString::fromLocal8Bit(hote);
}

// Runs a notifier's handler; an exception goes to the application's handler.
template <class F>
void Protege(TObject* ASender, F AAction) {
  try {
    AAction();
  } catch (...) {
    TraiterExceptionBoucle(ASender);
  }
}

}  // namespace

TProcErreurSocket DefinirProcErreurSocket(TProcErreurSocket AProc) {
  return std::exchange(GProcErreurSocket, AProc);
}

TCustomWinSocket::TCustomWinSocket(int ASocket) : FSocket(ASocket), FConnected(ASocket != -1) {
  FAsyncStyles = TAsyncStyles{TAsyncStyle::asRead, TAsyncStyle::asWrite, TAsyncStyle::asConnect, TAsyncStyle::asClose};
  FAddr.sin_family = AF_INET;
}

TCustomWinSocket::~TCustomWinSocket() {
  OnSocketEvent = nullptr;
  OnErrorEvent = nullptr;
  try {
    if (FSocket != -1) Disconnect(FSocket);
  } catch (...) {
  }
  SupprimerNotificateurs();
  if (FSendStream) FSendStream->Free();
}

void TCustomWinSocket::Event(TSocketEvent AEvent) {
  if (OnSocketEvent) OnSocketEvent(this, AEvent);
}

void TCustomWinSocket::Error(TErrorEvent AErrorEvent, int32_t& AErrorCode) {
  if (OnErrorEvent) OnErrorEvent(this, AErrorEvent, AErrorCode);
}

void TCustomWinSocket::CreerSocket() {
  FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (FSocket == -1) throw ESocketError(QStringLiteral("Impossible de créer le nouveau socket"));
}

sockaddr_in TCustomWinSocket::InitSocket(const QString& AName, const QString& AAddress, const QString& AService,
                                         uint16_t APort, bool AClient) {
  sockaddr_in r{};
  r.sin_family = AF_INET;
  if (!AName.isEmpty()) {
    FLookupState = TLookupState::lsLookupAddress;
    addrinfo indices{};
    indices.ai_family = AF_INET;
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    const int e = ::getaddrinfo(AName.toUtf8().constData(), nullptr, &indices, &liste);
    if (e != 0 || !liste) {
      int32_t code = e == EAI_SYSTEM ? errno : EHOSTUNREACH;
      Error(TErrorEvent::eeLookup, code);
      Disconnect(FSocket);
      if (code != 0) throw ESocketError(MessageErreurSocket(code, "gethostbyname"));
      return r;
    }
    r.sin_addr = reinterpret_cast<sockaddr_in*>(liste->ai_addr)->sin_addr;
    ::freeaddrinfo(liste);
  } else if (!AAddress.isEmpty()) {
    if (::inet_pton(AF_INET, AAddress.toLatin1().constData(), &r.sin_addr) != 1) r.sin_addr.s_addr = INADDR_NONE;
  } else if (AClient) {
    throw ESocketError(QStringLiteral("Aucune adresse spécifiée"));
  } else {
    r.sin_addr.s_addr = htonl(INADDR_ANY);
  }
  FLookupState = TLookupState::lsLookupService;
  uint16_t port = APort;
  if (!AService.isEmpty()) {
    if (const servent* s = ::getservbyname(AService.toLatin1().constData(), "tcp"))
      port = ntohs(uint16_t(s->s_port));
    else
      port = AService.toUShort();
  }
  r.sin_port = htons(port);
  FLookupState = TLookupState::lsIdle;
  return r;
}

void TCustomWinSocket::Open(const QString& AName, const QString& AAddress, uint16_t APort, const QString& AService,
                            bool ABlock) {
  std::lock_guard verrou(FSocketLock);
  if (FConnected || FSocket != -1) throw ESocketError(QStringLiteral("Socket déjà ouvert"));
  CreerSocket();
  try {
    Event(TSocketEvent::seLookup);
    FService = AService;
    FPort = APort;
    FClient = true;
    FAddr = InitSocket(AName, AAddress, AService, APort, true);
    if (FSocket != -1) DoOpen();
  } catch (...) {
    if (FSocket != -1) Disconnect(FSocket);
    throw;
  }
}

void TCustomWinSocket::DoOpen() {
  AppliquerStyles();
  Event(TSocketEvent::seConnecting);
  const int r = ::connect(FSocket, reinterpret_cast<const sockaddr*>(&FAddr), sizeof FAddr);
  const int32_t erreur = r == -1 ? errno : 0;
  CheckSocketResult(r, "connect");
  FLookupState = TLookupState::lsIdle;
  if (r == -1 && EstBlocageAttendu(erreur)) {
    // Completed by the write notifier.
    FConnexionEnCours = true;
    return;
  }
  if (r == -1) return;  // taken over by the thread's error procedure
  if (FAsyncStyles.Contient(TAsyncStyle::asConnect)) {
    Connect(FSocket);
  } else {
    FConnected = true;
    Event(TSocketEvent::seConnect);
  }
}

void TCustomWinSocket::Listen(const QString& AName, const QString& AAddress, uint16_t APort, const QString& AService,
                              int32_t AQueueSize, bool ABlock) {
  std::lock_guard verrou(FSocketLock);
  if (FConnected || FSocket != -1) throw ESocketError(QStringLiteral("Ecoute impossible sur un socket ouvert"));
  CreerSocket();
  try {
    Event(TSocketEvent::seLookup);
    FClient = false;
    const int un = 1;
    ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    FAddr = InitSocket(AName, AAddress, AService, APort, false);
    if (FSocket != -1) DoListen(AQueueSize);
  } catch (...) {
    if (FSocket != -1) Disconnect(FSocket);
    throw;
  }
}

void TCustomWinSocket::DoListen(int32_t AQueueSize) {
  CheckSocketResult(::bind(FSocket, reinterpret_cast<const sockaddr*>(&FAddr), sizeof FAddr), "bind");
  AppliquerStyles();
  FQueueSize = std::min<int32_t>(AQueueSize, 5);
  CheckSocketResult(::listen(FSocket, FQueueSize), "listen");
  FEcoute = true;
  FLookupState = TLookupState::lsIdle;
  Event(TSocketEvent::seListen);
}

void TCustomWinSocket::Close() { Disconnect(FSocket); }

void TCustomWinSocket::Disconnect(int ASocket) {
  std::lock_guard verrou(FSocketLock);
  FLookupState = TLookupState::lsIdle;
  if (ASocket == -1 || ASocket != FSocket) return;
  Event(TSocketEvent::seDisconnect);
  SupprimerNotificateurs();
  const int s = FSocket;
  FSocket = -1;
  FAddr = sockaddr_in{};
  FAddr.sin_family = AF_INET;
  FConnected = false;
  FConnexionEnCours = false;
  FEcoute = false;
  if (TStream* flux = std::exchange(FSendStream, nullptr)) flux->Free();
  CheckSocketResult(::close(s), "closesocket");
}

void TCustomWinSocket::SetASyncStyles(TAsyncStyles AValeur) {
  if (AValeur == FAsyncStyles) return;
  FAsyncStyles = AValeur;
  if (FSocket != -1) AppliquerStyles();
}

void TCustomWinSocket::SupprimerNotificateurs() {
  delete std::exchange(FNotificateurLecture, nullptr);
  delete std::exchange(FNotificateurEcriture, nullptr);
}

// Without styles the socket blocks; with styles it does not, and notifiers
// bring its events.
void TCustomWinSocket::AppliquerStyles() {
  SupprimerNotificateurs();
  const int drapeaux = ::fcntl(FSocket, F_GETFL);
  const bool asynchrone = FAsyncStyles.Compter() > 0;
  ::fcntl(FSocket, F_SETFL, asynchrone ? (drapeaux | O_NONBLOCK) : (drapeaux & ~O_NONBLOCK));
  if (!asynchrone) return;
  FNotificateurLecture = new QSocketNotifier(FSocket, QSocketNotifier::Read);
  QObject::connect(FNotificateurLecture, &QSocketNotifier::activated, FNotificateurLecture,
                   [this] { Protege(this, [this] { SurLecture(); }); });
  FNotificateurEcriture = new QSocketNotifier(FSocket, QSocketNotifier::Write);
  QObject::connect(FNotificateurEcriture, &QSocketNotifier::activated, FNotificateurEcriture,
                   [this] { Protege(this, [this] { SurEcriture(); }); });
}

void TCustomWinSocket::EvenementAsynchrone(TAsyncStyle AStyle, int32_t AErreur) {
  if (AErreur != 0) {
    TErrorEvent genre = TErrorEvent::eeGeneral;
    switch (AStyle) {
      case TAsyncStyle::asRead: genre = TErrorEvent::eeReceive; break;
      case TAsyncStyle::asWrite: genre = TErrorEvent::eeSend; break;
      case TAsyncStyle::asAccept: genre = TErrorEvent::eeAccept; break;
      case TAsyncStyle::asConnect: genre = TErrorEvent::eeConnect; break;
      case TAsyncStyle::asClose: genre = TErrorEvent::eeDisconnect; break;
      default: break;
    }
    Error(genre, AErreur);
    if (AErreur != 0) throw ESocketError(Format("Erreur socket asynchrone %d", {AErreur}));
    return;
  }
  if (!FAsyncStyles.Contient(AStyle)) return;
  switch (AStyle) {
    case TAsyncStyle::asRead: Read(FSocket); break;
    case TAsyncStyle::asWrite: Write(FSocket); break;
    case TAsyncStyle::asAccept: Accept(FSocket); break;
    case TAsyncStyle::asConnect: Connect(FSocket); break;
    case TAsyncStyle::asClose: Disconnect(FSocket); break;
    default: break;
  }
}

void TCustomWinSocket::SurLecture() {
  if (FSocket == -1) return;
  if (FEcoute) {
    EvenementAsynchrone(TAsyncStyle::asAccept, 0);
    return;
  }
  // Readable with nothing to read: the peer closed, or the connection failed.
  char octet;
  const ssize_t n = ::recv(FSocket, &octet, 1, MSG_PEEK | MSG_DONTWAIT);
  if (n > 0) {
    EvenementAsynchrone(TAsyncStyle::asRead, 0);
  } else if (n == 0) {
    if (FAsyncStyles.Contient(TAsyncStyle::asClose))
      EvenementAsynchrone(TAsyncStyle::asClose, 0);
    else if (FNotificateurLecture)
      FNotificateurLecture->setEnabled(false);  // nothing more will come
  } else if (!EstBlocageAttendu(errno)) {
    EvenementAsynchrone(TAsyncStyle::asClose, errno);
  }
}

void TCustomWinSocket::SurEcriture() {
  if (FSocket == -1) return;
  if (FConnexionEnCours) {
    FConnexionEnCours = false;
    int erreur = 0;
    socklen_t taille = sizeof erreur;
    ::getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &erreur, &taille);
    if (erreur == 0 && !FAsyncStyles.Contient(TAsyncStyle::asConnect)) {
      FConnected = true;
      Event(TSocketEvent::seConnect);
    } else {
      EvenementAsynchrone(TAsyncStyle::asConnect, erreur);
    }
    return;
  }
  // Writable: one event, then the notifier waits for a send to come up
  // against a full buffer again.
  if (FNotificateurEcriture) FNotificateurEcriture->setEnabled(false);
  EvenementAsynchrone(TAsyncStyle::asWrite, 0);
}

void TCustomWinSocket::Read(int) { Event(TSocketEvent::seRead); }

void TCustomWinSocket::Write(int) {
  if (!WriteStream()) Event(TSocketEvent::seWrite);
}

// Sends the pending stream in pieces; true while a stream was being sent.
bool TCustomWinSocket::WriteStream() {
  std::lock_guard verrou(FSocketLock);
  if (!FSendStream || FSocket == -1) return false;
  char tampon[TailleMorceauFlux];
  bool fin = false;
  try {
    while (true) {
      const int64_t debut = FSendStream->Position();
      const int64_t lus = FSendStream->Read(tampon, sizeof tampon);
      if (lus <= 0) {
        fin = true;
        break;
      }
      const ssize_t envoyes = ::send(FSocket, tampon, size_t(lus), MSG_NOSIGNAL);
      if (envoyes == -1) {
        int32_t code = errno;
        if (EstBlocageAttendu(code)) {
          // Back to the piece's start; the next write event goes on.
          FSendStream->SetPosition(debut);
          if (FNotificateurEcriture) FNotificateurEcriture->setEnabled(true);
          return true;
        }
        Error(TErrorEvent::eeSend, code);
        fin = true;
        if (FAsyncStyles.Compter() > 0) {
          Disconnect(FSocket);
          throw EAbort(MessageRtl(TMessageRtl::Operation));
        }
        break;
      }
      if (envoyes < lus) FSendStream->SetPosition(debut + envoyes);
    }
  } catch (...) {
    if (TStream* flux = std::exchange(FSendStream, nullptr)) flux->Free();
    throw;
  }
  if (fin) {
    if (TStream* flux = std::exchange(FSendStream, nullptr)) flux->Free();
    if (FDropAfterSend) {
      FDropAfterSend = false;
      Disconnect(FSocket);
    }
  }
  return true;
}

bool TCustomWinSocket::SendStream(TStream* AStream) {
  std::lock_guard verrou(FSocketLock);
  if (FSendStream) {
    // Refused: the caller keeps its stream.
    return false;
  }
  FSendStream = AStream;
  FDropAfterSend = false;
  WriteStream();
  return true;
}

bool TCustomWinSocket::SendStreamThenDrop(TStream* AStream) {
  std::lock_guard verrou(FSocketLock);
  if (FSendStream) return false;
  FSendStream = AStream;
  FDropAfterSend = true;
  WriteStream();
  return true;
}

int32_t TCustomWinSocket::SendBuf(const void* ABuf, int32_t ACount) {
  std::lock_guard verrou(FSocketLock);
  if (!FConnected || FSocket == -1 || ACount <= 0) return 0;
  const ssize_t r = ::send(FSocket, ABuf, size_t(ACount), MSG_NOSIGNAL);
  if (r != -1) return int32_t(r);
  int32_t code = errno;
  if (EstBlocageAttendu(code)) {
    if (FNotificateurEcriture) FNotificateurEcriture->setEnabled(true);
    return -1;
  }
  Error(TErrorEvent::eeSend, code);
  Disconnect(FSocket);
  if (EstDeconnexion(code)) throw ESocketErrorDeconnexion(MessageErreurSocket(code, "send"));
  if (code != 0) throw ESocketError(MessageErreurSocket(code, "send"));
  return -1;
}

int32_t TCustomWinSocket::SendText(const QByteArray& AText) {
  return SendBuf(AText.constData(), int32_t(AText.size()));
}

int32_t TCustomWinSocket::ReceiveLength() { return ReceiveBuf(nullptr, -1); }

int32_t TCustomWinSocket::ReceiveBuf(void* ABuf, int32_t ACount) {
  std::lock_guard verrou(FSocketLock);
  if (!FConnected || FSocket == -1) return 0;
  int enAttente = 0;
  if (::ioctl(FSocket, FIONREAD, &enAttente) == -1) enAttente = 0;
  if (ACount == -1) return enAttente;
  const int32_t compte = std::min<int32_t>(ACount, enAttente);
  if (compte <= 0) return 0;
  const ssize_t r = ::recv(FSocket, ABuf, size_t(compte), 0);
  if (r != -1) return int32_t(r);
  int32_t code = errno;
  if (EstBlocageAttendu(code)) return -1;
  Error(TErrorEvent::eeReceive, code);
  Disconnect(FSocket);
  if (code != 0) throw ESocketError(MessageErreurSocket(code, "recv"));
  return -1;
}

QByteArray TCustomWinSocket::ReceiveText() {
  QByteArray r(ReceiveLength(), Qt::Uninitialized);
  const int32_t n = ReceiveBuf(r.data(), int32_t(r.size()));
  r.resize(std::max(0, n));
  return r;
}

QString TCustomWinSocket::LocalAddress() {
  std::lock_guard verrou(FSocketLock);
  sockaddr_in a{};
  socklen_t taille = sizeof a;
  if (FSocket == -1 || ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &taille) != 0) return QString();
  return TexteAdresse(a);
}

QString TCustomWinSocket::LocalHost() {
  std::lock_guard verrou(FSocketLock);
  sockaddr_in a{};
  socklen_t taille = sizeof a;
  if (FSocket == -1 || ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &taille) != 0) return QString();
  return NomHote(a);
}

int32_t TCustomWinSocket::LocalPort() {
  std::lock_guard verrou(FSocketLock);
  sockaddr_in a{};
  socklen_t taille = sizeof a;
  if (FSocket == -1 || ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &taille) != 0) return -1;
  return ntohs(a.sin_port);
}

sockaddr_in TCustomWinSocket::RemoteAddr() {
  std::lock_guard verrou(FSocketLock);
  sockaddr_in a{};
  socklen_t taille = sizeof a;
  if (FSocket != -1 && FConnected)
    CheckSocketResult(::getpeername(FSocket, reinterpret_cast<sockaddr*>(&a), &taille), "getpeername");
  return a;
}

QString TCustomWinSocket::RemoteAddress() {
  if (!FConnected) return QString();
  return TexteAdresse(RemoteAddr());
}

QString TCustomWinSocket::RemoteHost() {
  if (!FConnected) return QString();
  return NomHote(RemoteAddr());
}

int32_t TCustomWinSocket::RemotePort() {
  if (!FConnected) return 0;
  return ntohs(RemoteAddr().sin_port);
}

void TClientWinSocket::Connect(int) {
  FConnected = true;
  Event(TSocketEvent::seConnect);
}

void TClientWinSocket::SetClientType(TClientType AValeur) {
  if (AValeur == FClientType) return;
  if (FConnected) throw ESocketError(QStringLiteral("Modification de valeur impossible lorsque le socket est actif"));
  FClientType = AValeur;
  if (AValeur == TClientType::ctBlocking)
    SetASyncStyles(TAsyncStyles{});
  else
    SetASyncStyles(TAsyncStyles{TAsyncStyle::asRead, TAsyncStyle::asWrite, TAsyncStyle::asConnect, TAsyncStyle::asClose});
}

}  // namespace kvo
