// A client with a fake platform and no stage, for the tests of what needs no screen.
#pragma once

#include <gtest/gtest.h>

#include "Support/FakePlatform.h"
#include "Support/TempFolder.h"

namespace meja {

class RecordsTest : public testing::Test {
 protected:
  TempFolder folder;
  Client client;
  FakePlatform platform{client, folder.path()};
  Scope scope;
};

}  // namespace meja
