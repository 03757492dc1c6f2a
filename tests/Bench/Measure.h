// What the benchmark's programs share. Each reports a figure as a line: "figure NAME VALUE".
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace meja::bench {

inline void Report(const char* name, double value) {
  std::printf("figure %s %f\n", name, value);
  std::fflush(stdout);
}

// Never inlined, so that a profiler can count only what is measured:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Measured*'
template <class Work>
[[gnu::noinline]] void Measured(Work& work) {
  work();
}

template <class Work>
double Milliseconds(Work work) {
  QElapsedTimer clock;
  clock.start();
  Measured(work);
  return clock.nsecsElapsed() * 1e-6;
}

inline double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

inline double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / values.size();
}

// A field of /proc/PID/status that counts kilobytes, such as "VmRSS", in megabytes.
inline double StatusMegabytes(qint64 processId, const QByteArray& field) {
  QFile file(QString("/proc/%1/status").arg(processId));
  if (!file.open(QIODevice::ReadOnly)) qFatal("the measured process has ended");
  const QByteArray status = file.readAll().simplified();
  return status.mid(status.indexOf(field + ':')).split(' ').value(1).toDouble() / 1024;
}

inline double ResidentMegabytes(qint64 processId) { return StatusMegabytes(processId, "VmRSS"); }

}  // namespace meja::bench
