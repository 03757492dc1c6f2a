// How a hall speaks for its hit-pool page and its banker queue: each hall gives its own messages
// and commands, and the controls get plain records.
#pragma once

#include "GameBase/BankerHall/BankerQueue.h"
#include "GameBase/BankerHall/HitPool.h"
#include "Net/Network.h"

namespace meja {

template <class BigPotInfo>
PoolLine PoolLineOf(int ask, int answer) {
  return {.listen =
              [answer](Scope& scope, std::function<void(const PoolPage&)> show) {
                Net().Listen<BigPotInfo>(
                    scope, answer, [show](const BigPotInfo& info) { show(PoolPage::From(info)); });
              },
          .ask = [ask] { Net().Send(ask); }};
}

struct BankerCommands {
  int askList;
  int list;
  int request;
  int queued;
};

// `Request` is the apply-or-leave message, `Queued` the answer that the queue took the player.
template <class List, class Request, class Queued>
BankerLine BankerLineOf(const BankerCommands& commands, std::function<void(int state)> setState) {
  return {.listenList =
              [commands](Scope& scope, std::function<void(const BankerList&)> show) {
                Net().Listen<List>(scope, commands.list,
                                   [show](const List& list) { show(BankerList::From(list)); });
              },
          .listenQueued =
              [commands](Scope& scope, std::function<void(int)> show) {
                Net().Listen<Queued>(scope, commands.queued,
                                     [show](const Queued& queued) { show(queued.wait_cnt()); });
              },
          .askList = [commands] { Net().Send(commands.askList); },
          .send =
              [commands](BankerFlag flag) {
                Request request;
                request.set_flag(flag);
                Net().Send(commands.request, request);
              },
          .setState = std::move(setState)};
}

}  // namespace meja
