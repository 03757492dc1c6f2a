// ./play --help on a clone that has built nothing yet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "Controller/Lobby/GameList.h"
#include "Support/TempFolder.h"

namespace meja {
namespace {

// The script and what it sources, in a folder of their own without a build folder.
void CopyScript(const std::string& to) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(to + "/scripts")));
  for (const char* file : {"play", "scripts/common.sh"}) {
    ASSERT_TRUE(QFile::copy(QString(file), QString::fromStdString(to + "/" + file))) << file;
  }
}

TEST(PlayHelp, PrintsAtOnceWithoutBuildingAndListsTheClientsProductsWithTheirGames) {
  const TempFolder folder;
  CopyScript(folder.path());
  QProcess play;
  play.setWorkingDirectory(QString::fromStdString(folder.path()));
  // Without the way to packages and compilers, a build could not even begin.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", "/usr/bin:/bin");
  play.setProcessEnvironment(environment);
  play.start("bash", {"play", "--help"});
  ASSERT_TRUE(play.waitForFinished(5000));
  EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
  const std::string shown = play.readAllStandardOutput().toStdString();
  EXPECT_TRUE(shown.starts_with("Usage: ./play")) << shown;
  EXPECT_FALSE(QDir(QString::fromStdString(folder.path() + "/build")).exists());

  const std::string usage = Usage(ProductChoices());
  const std::string products = usage.substr(usage.find("\nProducts:\n"));
  EXPECT_TRUE(shown.ends_with(products)) << "./play lists:\n"
                                         << shown << "the client:\n"
                                         << products;
  EXPECT_NE(products.find("Texas Hold'em"), std::string::npos) << products;

  // A product outside the table is refused before anything is built.
  play.start("bash", {"play", "--product", "99"});
  ASSERT_TRUE(play.waitForFinished(5000));
  EXPECT_EQ(play.exitCode(), 2);
  EXPECT_TRUE(play.readAllStandardError().contains("--product must be one of 6, 8, 11, 13"));
  EXPECT_FALSE(QDir(QString::fromStdString(folder.path() + "/build")).exists());
}

}  // namespace
}  // namespace meja
