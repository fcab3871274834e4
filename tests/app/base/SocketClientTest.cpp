#include "app/base/SocketClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <thread>

namespace kvo {
namespace {

// A loopback server on 127.0.0.1 that accepts one connection and hands it
// to a script; every wait is bounded.
class TServeurBouclage {
 public:
  TServeurBouclage() {
    FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(FEcoute, 1);
    socklen_t t = sizeof a;
    ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &t);
    Port = ntohs(a.sin_port);
  }
  ~TServeurBouclage() {
    if (FFil.joinable()) FFil.join();
    ::close(FEcoute);
  }
  // Runs the script on the accepted connection in a thread of its own.
  void Servir(std::function<void(int)> AScript) {
    FFil = std::thread([this, AScript] {
      pollfd p{FEcoute, POLLIN, 0};
      if (::poll(&p, 1, 5000) != 1) return;
      const int s = ::accept(FEcoute, nullptr, nullptr);
      AScript(s);
      ::close(s);
    });
  }
  void Attendre() {
    if (FFil.joinable()) FFil.join();
  }
  uint16_t Port = 0;

 private:
  int FEcoute;
  std::thread FFil;
};

// Waits, bounded, until the condition holds, handling the events meanwhile.
bool AttendreQue(const std::function<bool()>& ACondition, int AMs = 5000) {
  QDeadlineTimer limite(AMs);
  while (!ACondition()) {
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Keeps the socket events and errors in a log.
class TJournalSocket : public TObject {
  KVO_CLASS(TJournalSocket, TObject)

 public:
  void SurEvenement(TCustomWinSocket*, TSocketEvent AEvent) { Evenements << QString(EnumTraits<TSocketEvent>::Nom(AEvent)); }
  void SurErreur(TCustomWinSocket*, TErrorEvent AEvent, int32_t& ACode) {
    Erreurs << QString(EnumTraits<TErrorEvent>::Nom(AEvent));
    if (Effacer) ACode = 0;
  }
  QStringList Evenements;
  QStringList Erreurs;
  bool Effacer = false;
};

class SocketClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Socket->SetClientType(TClientType::ctBlocking);
    Socket->OnSocketEvent = {Journal.get(), &TJournalSocket::SurEvenement};
    Socket->OnErrorEvent = {Journal.get(), &TJournalSocket::SurErreur};
  }
  Owned<TJournalSocket> Journal{Create<TJournalSocket>()};
  Owned<TClientWinSocket> Socket{Create<TClientWinSocket>()};
  TServeurBouclage Serveur;
};

TEST_F(SocketClientTest, NotConnectedSendsNothingAndOpeningTwiceIsRefused) {
  EXPECT_EQ(Socket->SendBuf("abc", 3), 0);
  EXPECT_EQ(Socket->ReceiveBuf(nullptr, -1), 0);
  try {
    Socket->Open("", "", 25);
    FAIL();
  } catch (const ESocketError& e) {
    EXPECT_EQ(e.Message(), "Aucune adresse spécifiée");
  }
  EXPECT_EQ(Socket->SocketHandle(), -1);  // the handle created for it is closed again
  Journal->Evenements.clear();
  Serveur.Servir([](int) {});
  Socket->Open("", "127.0.0.1", Serveur.Port);
  EXPECT_TRUE(Socket->Connected());
  EXPECT_EQ(Journal->Evenements, QStringList({"seLookup", "seConnecting", "seConnect"}));
  EXPECT_THROW(Socket->Open("", "127.0.0.1", Serveur.Port), ESocketError);
  EXPECT_THROW(Socket->SetClientType(TClientType::ctNonBlocking), ESocketError);
  EXPECT_EQ(Socket->RemotePort(), Serveur.Port);
  EXPECT_EQ(Socket->RemoteAddress(), "127.0.0.1");
  Socket->Close();
  EXPECT_FALSE(Socket->Connected());
  EXPECT_EQ(Journal->Evenements.last(), "seDisconnect");
}

TEST_F(SocketClientTest, AReceiveIsCappedToThePendingBytes) {
  Serveur.Servir([](int s) {
    ::send(s, "0123456789", 10, 0);
    char c;
    ::recv(s, &c, 1, 0);  // holds the connection until the client is done
  });
  Socket->Open("localhost", "", Serveur.Port);
  ASSERT_TRUE(AttendreQue([&] { return Socket->ReceiveLength() == 10; }));
  char tampon[64] = {};
  EXPECT_EQ(Socket->ReceiveBuf(tampon, 4), 4);
  EXPECT_EQ(QByteArray(tampon, 4), "0123");
  EXPECT_EQ(Socket->ReceiveBuf(tampon, 64), 6);  // only what is waiting
  EXPECT_EQ(Socket->ReceiveBuf(tampon, 64), 0);  // nothing waiting: no blocking read
  EXPECT_EQ(Socket->SendText("x"), 1);
}

TEST_F(SocketClientTest, AResetConnectionRaisesASocketErrorAndAnAbortedOneADisconnection) {
  Serveur.Servir([](int s) {
    linger l{1, 0};  // closing sends a reset
    ::setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  });
  Socket->Open("", "127.0.0.1", Serveur.Port);
  Serveur.Attendre();
  pollfd p{Socket->SocketHandle(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
  try {
    Socket->SendBuf("abc", 3);
    FAIL() << "reset not reported";
  } catch (const ESocketErrorDeconnexion&) {
    FAIL() << "a reset is not a disconnection";
  } catch (const ESocketError& e) {
    EXPECT_TRUE(e.Message().startsWith("Erreur socket Windows : ")) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().endsWith(", avec l'API 'send'")) << e.Message().toStdString();
  }
  EXPECT_FALSE(Socket->Connected());
  EXPECT_EQ(Journal->Erreurs, QStringList({"eeSend"}));

  TServeurBouclage second;
  second.Servir([](int s) {
    char c;
    ::recv(s, &c, 1, 0);
  });
  Socket->Open("", "127.0.0.1", second.Port);
  ::shutdown(Socket->SocketHandle(), SHUT_WR);  // the connection is dropped on our side
  EXPECT_THROW(Socket->SendBuf("abc", 3), ESocketErrorDeconnexion);
  EXPECT_FALSE(Socket->Connected());
}

TEST_F(SocketClientTest, AnErrorClearedByTheHandlerRaisesNothing) {
  Journal->Effacer = true;
  Serveur.Servir([](int) {});
  Socket->Open("", "127.0.0.1", Serveur.Port);
  ::shutdown(Socket->SocketHandle(), SHUT_WR);
  EXPECT_EQ(Socket->SendBuf("abc", 3), -1);
  EXPECT_FALSE(Socket->Connected());
  EXPECT_EQ(Journal->Erreurs, QStringList({"eeSend"}));
}

TEST_F(SocketClientTest, NonBlockingSocketReportsConnectReadAndCloseAsEvents) {
  Owned<TClientWinSocket> s(Create<TClientWinSocket>());
  s->OnSocketEvent = {Journal.get(), &TJournalSocket::SurEvenement};
  Serveur.Servir([](int c) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::send(c, "220 ok\r\n", 8, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  s->Open("", "127.0.0.1", Serveur.Port);
  ASSERT_TRUE(AttendreQue([&] { return Journal->Evenements.contains("seRead"); }));
  EXPECT_TRUE(s->Connected());
  EXPECT_EQ(s->ReceiveText(), "220 ok\r\n");
  ASSERT_TRUE(AttendreQue([&] { return !s->Connected(); }));  // the server closed
  EXPECT_EQ(Journal->Evenements.mid(0, 3), QStringList({"seLookup", "seConnecting", "seConnect"}));
  EXPECT_EQ(Journal->Evenements.last(), "seDisconnect");
}

TEST_F(SocketClientTest, StreamsAreSentWholeAndOneAtATime) {
  QByteArray recu;
  Serveur.Servir([&recu](int c) {
    char t[4096];
    ssize_t n;
    pollfd p{c, POLLIN, 0};
    while (::poll(&p, 1, 5000) == 1 && (n = ::recv(c, t, sizeof t, 0)) > 0) recu.append(t, n);
  });
  Socket->Open("", "127.0.0.1", Serveur.Port);
  const QByteArray donnees(10000, 'k');
  TMemoryStream* flux = Create<TMemoryStream>(donnees);
  EXPECT_TRUE(Socket->SendStreamThenDrop(flux));
  EXPECT_FALSE(Socket->Connected());  // dropped once sent
  Serveur.Attendre();
  EXPECT_EQ(recu, donnees);
}

}  // namespace
}  // namespace kvo
