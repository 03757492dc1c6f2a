#include "Host/Io/QtSocketTransport.h"

#include <QTcpSocket>
#include <QTimer>
#include <utility>

namespace meja {
namespace {

// How long a closed connection may take to send what is left.
constexpr int kLingerMs = 5000;

class QtSocketTransport final : public SocketTransport {
 public:
  ~QtSocketTransport() override { Close(); }

  void Connect(const std::string& address, int port, Events events) override {
    Close();
    socket_ = new QTcpSocket(&owner_);
    On(&QTcpSocket::connected, [this, events] {
      isUp_ = true;
      socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      events.connected();
    });
    On(&QTcpSocket::readyRead, [this, events] {
      const std::string bytes = socket_->readAll().toStdString();
      if (!bytes.empty()) events.received(bytes);
    });
    On(&QTcpSocket::errorOccurred, [this, events] {
      const bool wasUp = isUp_;
      Close();
      (wasUp ? events.disconnected : events.failed)();
    });
    // Nothing listens on port 0, so a port out of range fails and does not wrap around.
    socket_->connectToHost(QString::fromStdString(address),
                           std::in_range<quint16>(port) ? port : 0);
  }

  void Send(std::string_view bytes) override {
    if (isUp_ && socket_->state() == QAbstractSocket::ConnectedState) {
      socket_->write(bytes.data(), bytes.size());
    }
  }

  void Close() override {
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    if (!socket) return;
    if (std::exchange(isUp_, false)) {
      socket->flush();
      socket->disconnectFromHost();
      QTimer::singleShot(kLingerMs, socket, &QObject::deleteLater);
    } else {
      socket->abort();
      socket->deleteLater();
    }
  }

 private:
  // Queued, so that no handler runs inside a call; one of a replaced connection is dropped.
  template <class Signal, class Handler>
  void On(Signal signal, Handler handler) {
    const auto ifCurrent = [this, socket = socket_, handler] {
      if (socket == socket_) handler();
    };
    QObject::connect(socket_, signal, socket_, ifCurrent, Qt::QueuedConnection);
  }

  QObject owner_;
  QTcpSocket* socket_ = nullptr;
  bool isUp_ = false;
};

}  // namespace

std::shared_ptr<SocketTransport> MakeQtSocketTransport() {
  return std::make_shared<QtSocketTransport>();
}

}  // namespace meja
