// A client with a fake platform and no stage, for the tests of what needs no screen.
#pragma once

#include <gtest/gtest.h>

#include "Host/Io/SocketTransport.h"
#include "Support/FakePlatform.h"
#include "Support/TempFolder.h"

namespace meja {

struct IdleSocket final : SocketTransport {
  void Connect(const std::string&, int, Events) override {}
  void Send(std::string_view) override {}
  void Close() override { ++closes; }

  int closes = 0;
};

class RecordsTest : public testing::Test {
 protected:
  TempFolder folder;
  Client client;
  FakePlatform platform{client, folder.path()};
  IdleSocket& socket = client.Provide<SocketTransport>(std::make_shared<IdleSocket>());
  Scope scope;
};

}  // namespace meja
