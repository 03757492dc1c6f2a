// One of the programs beside the benchmark, running for as long as this object lives. Whatever
// goes wrong throws a std::runtime_error that quotes its output.
#pragma once

#include <QProcess>
#include <string>

namespace meja::bench {

class Program {
 public:
  enum class Probe { Without, With };

  Program(const QString& name, const QStringList& arguments, Probe probe = Probe::Without);
  ~Program();

  // Waits for a line that starts like this, and gives it.
  QByteArray AwaitLine(const QByteArray& start);
  // Waits for the program to succeed, and gives all that it printed.
  QByteArray Finish();
  // The same, for the one figure that it reported, or for the one of that name.
  double Figure(const QByteArray& name = {});

  // Orders for the probe.
  void Await(const QByteArray& widget) { Order("await " + widget); }
  bool TryTap(const QByteArray& widget) { return Order("tap " + widget); }
  void Tap(const QByteArray& widget);
  bool HasDrawnMeanwhile() { return Order("drawn"); }
  bool IsShown(const QByteArray& widget) { return Order("shown " + widget); }

  double ResidentMegabytes() const;
  // The same, parted into the process's own memory, mapped files and shared memory.
  std::string ResidentParts() const;
  double ProcessorSeconds() const;

 private:
  bool Order(const QByteArray& order);
  [[noreturn]] void Fail(const QByteArray& why);

  QProcess process_;
  QByteArray output_;
};

}  // namespace meja::bench
