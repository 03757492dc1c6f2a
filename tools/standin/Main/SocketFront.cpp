/*
 * Accepts TCP connections and ties each one to the game server through a link that is a child of
 * its socket. Incoming bytes gather in a splitter, come out as whole frames, are parsed with the
 * gateway's body cipher and go to the server together with the link. The server pushes back
 * through the link's Send. When a socket closes, the server is told before the socket and its link
 * are deleted.
 */
#include "standin/Main/SocketFront.h"

#include <fmt/format.h>

#include <QTcpSocket>

#include "Net/GameServerCmd.h"
#include "Net/NetPacket.h"
#include "standin/Core/Server.h"

namespace meja::standin {
namespace {

// Owned by its socket.
class TcpLink final : public QObject, public Link {
 public:
  TcpLink(QTcpSocket& socket, Server& server, const BodyCipher& cipher)
      : QObject(&socket), socket_(socket), server_(server), cipher_(cipher) {
    connect(&socket, &QTcpSocket::readyRead, this, &TcpLink::Read);
    // Queued, since a failed write may report it in the middle of a push.
    connect(&socket, &QTcpSocket::disconnected, this, &TcpLink::End, Qt::QueuedConnection);
  }

  void Send(int command, std::string_view body) override {
    const auto frame = NetPacket{command, std::string(body)}.Build(cipher_);
    if (!frame) return;
    socket_.write(QByteArray::fromStdString(*frame));
    // The heartbeat's answers would drown the rest.
    if (command != GameServerCmd::Heart_Beat_Res) fmt::print("push {}\n", command);
  }

 private:
  void Read() {
    frames_.Append(socket_.readAll().toStdString());
    while (const auto frame = frames_.Next()) {
      const auto packet = NetPacket::Parse(*frame, cipher_);
      // A frame that does not parse is skipped, and the frames after it are still read.
      if (!packet) continue;
      fmt::print("socket {}\n", packet->command);
      server_.Receive(*this, packet->command, packet->message);
    }
    // Aborting raises disconnected, so a broken stream is cleaned up through End as well.
    if (frames_.IsBroken()) socket_.abort();
  }

  void End() {
    server_.Disconnect(*this);
    socket_.deleteLater();
  }

  QTcpSocket& socket_;
  Server& server_;
  const BodyCipher& cipher_;
  FrameSplitter frames_;
};

}  // namespace

void ServeSocket(QTcpServer& listener, Server& server, const Gateway& gateway) {
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
      socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      new TcpLink(*socket, server, gateway.bodyCipher());
    }
  });
}

}  // namespace meja::standin
