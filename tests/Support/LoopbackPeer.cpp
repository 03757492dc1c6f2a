/*
 * Listens on the loopback address with a Qt server whose handlers add to `received`, `accepted`
 * and `ended`. They run only while events are processed, so a test waits with RunEventsUntil
 * before it reads those fields.
 */
#include "Support/LoopbackPeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace meja {

bool RunEventsUntil(const std::function<bool()>& condition) {
  constexpr int kPatienceMs = 30'000;
  return QTest::qWaitFor(condition, kPatienceMs);
}

struct LoopbackPeer::Sockets {
  QTcpServer server;
  QTcpSocket* last = nullptr;
  // Context object of the handlers. Declared last, it is destroyed first, which cuts the
  // connections before the server takes its sockets down.
  QObject listener;
};

LoopbackPeer::LoopbackPeer() : sockets_(std::make_unique<Sockets>()) {
  QObject* listener = &sockets_->listener;
  // No port is given, so the system picks a free one, which port() reports.
  sockets_->server.listen(QHostAddress::LocalHost);
  QObject::connect(&sockets_->server, &QTcpServer::newConnection, listener, [this, listener] {
    QTcpSocket* socket = sockets_->last = sockets_->server.nextPendingConnection();
    ++accepted;
    QObject::connect(socket, &QTcpSocket::readyRead, listener,
                     [this, socket] { received += socket->readAll().toStdString(); });
    QObject::connect(socket, &QTcpSocket::disconnected, listener, [this] { ++ended; });
  });
}

LoopbackPeer::~LoopbackPeer() = default;

int LoopbackPeer::port() const { return sockets_->server.serverPort(); }

void LoopbackPeer::StopListening() { sockets_->server.close(); }

// Needs an accepted connection, since `last` is null until then.
void LoopbackPeer::Send(std::string_view bytes) {
  sockets_->last->write(bytes.data(), bytes.size());
}

void LoopbackPeer::HangUp() { sockets_->last->disconnectFromHost(); }

}  // namespace meja
