#include "Host/Shell/EndSignals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace meja {
namespace {

// A handler can reach nothing but a static, and may do little more than write to it.
int Bell() {
  static const int bell = eventfd(0, EFD_CLOEXEC);
  return bell;
}

}  // namespace

void ExitEventLoopOnSignals() {
  auto* notifier = new QSocketNotifier(Bell(), QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    notifier->setEnabled(false);
    QCoreApplication::exit();
  });

  struct sigaction action {};
  action.sa_handler = [](int) { eventfd_write(Bell(), 1); };
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace meja
