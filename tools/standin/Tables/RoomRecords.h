// The fields that the messages of every room name alike, filled once for all.
#pragma once

#include <algorithm>
#include <span>

#include "Common/GameType.h"
#include "Http/Data/PlayerPublicInfo.h"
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

// A seated player of a turn room as the table's player record has him: his seat and state, his
// public info with his wins and losses in this game, his money and his experience.
template <class Info>
void FillTurnPlayer(Info& info, const Account& who, int seat, int status, GameType game) {
  info.Clear();
  info.set_uid(who.id);
  info.set_seat_id(seat);
  auto& base = *info.mutable_base_info();
  base.set_user_status(status);
  base.set_user_info(who.PublicInfo());
  const GameStat stat = GetGameData(ReadGameStats(who.rounds), game).value_or(GameStat{});
  base.set_win_tms(static_cast<int>(stat.won_times));
  base.set_lose_tms(static_cast<int>(stat.lost_times));
  info.mutable_money_info()->set_user_money(who.gold.balance());
  FillExp(info, who);
}

}  // namespace meja::standin
