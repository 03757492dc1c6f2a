// The fields that the messages of every room name alike, filled once for all.
#pragma once

#include <algorithm>
#include <span>

#include "standin/Core/Account.h"

namespace meja::standin {

// A page of the players without a seat, from the `received` th on.
template <class Page>
void FillCrowdPage(Page& page, std::span<Account* const> crowd, int received, int sequence) {
  constexpr int kCrowdPage = 10;
  const int count = static_cast<int>(crowd.size());
  const int first = std::clamp(received, 0, count);
  const int end = std::min(first + kCrowdPage, count);
  for (int i = first; i < end; ++i) {
    const Account& who = *crowd[i];
    auto& row = *page.add_noseat_user();
    row.set_uid(who.id);
    row.set_all_momey(who.gold.balance());
    row.set_user_name(who.name);
    row.set_photo(who.avatarUrl);
    row.set_sex(who.sex);
    row.set_vip_lvl(who.vip);
  }
  page.set_is_end(end == count);
  page.set_req_seq(sequence);
}

template <class Record>
void FillExp(Record& record, const Account& player, int gained = 0) {
  record.mutable_exp_info()->set_add_exp(gained);
  record.mutable_exp_info()->set_all_exp(player.exp);
}

}  // namespace meja::standin
