#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "Support/LastThread.h"

namespace {

// Pool threads that are only on their way out are gone long before this.
constexpr double kThreadPatience = 2;

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int code = 0;
  {
    QGuiApplication application(argc, argv);
    code = RUN_ALL_TESTS();
  }
  // A thread that outlives the application would still be running at the leak check.
  const std::vector<std::string> left = meja::AwaitLastThread(kThreadPatience);
  if (left.empty()) return code;
  std::string names;
  for (const std::string& name : left) names += " \"" + name + '"';
  std::fprintf(stderr, "Threads outlived the application:%s\n", names.c_str());
  return EXIT_FAILURE;
}
