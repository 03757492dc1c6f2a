/*
 * Starts a program from the benchmark's own directory and talks to it through pipes. Orders are
 * written to its standard input; its output and errors, merged, are gathered in output_. That one
 * buffer also serves the search for figures and the text of a failure, so whatever reads from the
 * process must append to it.
 */
#include "Program.h"

#include <fmt/core.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <ctime>
#include <stdexcept>

#include "Measure.h"

namespace meja::bench {
namespace {

constexpr int kLinePatienceMs = 30'000;
constexpr int kRunPatienceMs = 600'000;

QString Beside(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

}  // namespace

Program::Program(const QString& name, const QStringList& arguments, Probe probe) {
  auto environment = QProcessEnvironment::systemEnvironment();
  // The probe blocks the program at startup until its first order arrives, so a caller has to give
  // one soon after constructing this.
  if (probe == Probe::With) environment.insert("LD_PRELOAD", Beside("libmeja-probe.so"));
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(Beside(name), arguments);
  if (!process_.waitForStarted()) Fail("does not start");
}

Program::~Program() {
  process_.kill();
  process_.waitForFinished();
}

QByteArray Program::AwaitLine(const QByteArray& start) {
  // One deadline is shared by all the waits of a call, so other lines that come meanwhile do not
  // start the time afresh.
  const QDeadlineTimer deadline(kLinePatienceMs);
  // Lines already buffered are looked at before waiting, because waitForReadyRead wakes only for
  // new data.
  do {
    while (process_.canReadLine()) {
      const QByteArray line = process_.readLine();
      output_ += line;
      if (line.startsWith(start)) return line;
    }
  } while (process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())));
  Fail("does not answer");
}

QByteArray Program::Finish() {
  const bool hasEnded = process_.waitForFinished(kRunPatienceMs);
  if (!hasEnded || process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
    Fail("has failed");
  }
  return output_ += process_.readAll();
}

double Program::Figure(const QByteArray& name) {
  // waitForFinished returns false for a process that has already ended, so Finish is called only
  // while it runs. Further figures come from output_.
  if (process_.state() != QProcess::NotRunning) Finish();
  for (const QByteArray& line : output_.split('\n')) {
    // The name is matched as a prefix and the first match wins, so an empty name takes the first
    // figure of all.
    if (line.startsWith("figure " + name)) return line.split(' ').last().toDouble();
  }
  Fail("has reported nothing");
}

void Program::Tap(const QByteArray& widget) {
  if (!TryTap(widget)) Fail("does not show " + widget);
}

bool Program::Order(const QByteArray& order) {
  // The order is kept among the output, so that a failure quotes both sides of the talk.
  output_ += order + '\n';
  process_.write(order + '\n');
  return AwaitLine("probe: ").contains("yes");
}

double Program::ResidentMegabytes() const { return bench::ResidentMegabytes(process_.processId()); }

std::string Program::ResidentParts() const {
  const qint64 id = process_.processId();
  return fmt::format("own {:.1f}, files {:.1f}, shared {:.1f}", StatusMegabytes(id, "RssAnon"),
                     StatusMegabytes(id, "RssFile"), StatusMegabytes(id, "RssShmem"));
}

double Program::ProcessorSeconds() const {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
      clock_gettime(clock, &time) != 0) {
    // Thrown directly, since Fail drains the process and cannot be called from a const method.
    throw std::runtime_error("the processor time cannot be read");
  }
  return time.tv_sec + time.tv_nsec * 1e-9;
}

void Program::Fail(const QByteArray& why) {
  const QByteArray message =
      process_.program().toUtf8() + ' ' + why + ":\n" + output_ + process_.readAll();
  throw std::runtime_error(message.toStdString());
}

}  // namespace meja::bench
