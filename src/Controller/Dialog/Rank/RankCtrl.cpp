/*
 * Fetches the two wealth boards on demand and draws the selected one as a podium, a list and a
 * line about the player. Select marks a tab, then asks for its board or draws the one already
 * stored; answers pass through ReadBoard into tabs_, so an accepted board is not fetched again in
 * the same opening. current_ decides whether an answer may touch the view or has to wait. The view
 * is kept between openings, so OnCreate and OnClose clear what the last one left.
 */
#include "Controller/Dialog/Rank/RankCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Controller/PlayerBadge.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

// Also the offset of the list: its row 0 shows entry 3, the fourth place.
constexpr int kPodium = 3;
constexpr Color kNameColor = Color::Hex(0x683212);
// Both arrays are indexed by IndexOf, so the friends' value must stay second in each.
constexpr std::string_view kTypes[] = {"all", "friends"};
constexpr std::string_view kSlots[] = {"Player", "Friend"};

// Tabs count from 1 and the arrays from 0; any value but Friends falls to 0.
int IndexOf(int tab) { return tab == RankCtrl::Friends ? 1 : 0; }

std::string PlaceText(int site) {
  if (site < 0) return _txt("[4c4c4c]离线[-]");
  if (site == 0) return _txt("[e0360f]大厅[-]");
  const std::string game = GameName(ToGameType(site));
  // A game without a name shows the word for unknown.
  return Format("[e0360f]%s[-]", game.empty() ? _txt("未知") : game);
}

}  // namespace

// Keeps the order of the answer without sorting; the podium and the last place in OwnLine depend
// on it. A negative own rank becomes 0, not listed, and a row without a site counts as offline.
RankCtrl::Board RankCtrl::ReadBoard(const Json& answer) {
  Board board{.myRank = std::max(0, answer["myrank"].Int())};
  for (const Json& row : answer["list"].Items()) {
    board.entries.push_back({.rank = row["rank"].Int(),
                             .playerId = row["mid"].Int64(),
                             .name = row["nick"].Text(),
                             .socialId = row["fbuid"].Text(),
                             .sex = row["sex"].Int(),
                             .money = ReadBalance(row["money"], 0),
                             .vipLv = row["vip"].Int(),
                             .site = row["site"].Int(-1)});
  }
  return board;
}

std::string RankCtrl::OwnLine(const Board& board) {
  const int rank = board.myRank;
  // An empty list has no place to tell of.
  if (rank == 0 && board.entries.empty()) return {};
  if (rank == 0) {
    // The list cannot be empty here, so back() is valid. With a last place of 5000, a player
    // holding 4200 lacks 800; one holding 5000 gets 0 and is told that he has enough.
    const int64_t shortfall = Amount(board.entries.back().money - Player().money);
    // The list is older than the player's gold: he may already hold more than its last place.
    if (shortfall <= 0)
      return Format(_txt("[612600]你的金币已够进入Top%s[-]"), board.entries.size());
    return Format(_txt("[612600]你还差%s金币进入Top%s[-]"), numberFormat(shortfall),
                  board.entries.size());
  }
  // Rank 2 reads "Top2", rank 4 "No4".
  if (rank >= 1 && rank <= kPodium) return Format(_txt("[612600]恭喜你排行.Top%s[-]"), rank);
  return Format(_txt("[612600]恭喜你排行.No%s[-]"), rank);
}

void RankCtrl::OnCreate() {
  tabs_ = {};
  current_.reset();
  view_.loading.SetActive(false);
  view_.players.SetActive(false);
  view_.friends.SetActive(false);
  view_.noneFriends.SetActive(false);
  view_.myRank.SetLabel("");
  // Hides all six slots, three for each tab, which a kept view may still show from before.
  for (const std::string_view slot : kSlots) {
    for (int place = 1; place <= kPodium; ++place) {
      view_.podium.Child(Format("%s%s", slot, place)).SetActive(false);
    }
  }
  view_.podium.Child("Label1").SetLabel(_txt("[885851]按总金币数进行排行[-]"));
  view_.podium.Child("Label2").SetLabel(_txt("[885851]7天内有登录游戏[-]"));
  view_.podium.Child("Label3").SetLabel(_txt("[885851]每10分钟更新榜单[-]"));
  for (const int tab : {Global, Friends}) {
    view_.tabs.Child(Format("Tab_%s", tab)).Set("selected", false);
  }
  AddClick(view_.btnBack, [this] { Dismiss(); });
  // Depends on whether the destination that Invite opens is registered.
  view_.friends.Child("AddFriend").SetButton(Navigate().Has<FriendsScreen>());
  AddClick(view_.friends.Child("AddFriend"), [this] { Invite(); });
  // A table's scene is ready: the rank gives way to it.
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { Dismiss(); });
}

void RankCtrl::OnShown() {
  // A requested tab other than Friends opens the global one. The taps are bound afterwards, once a
  // tab is current.
  Select(request_.tabId == Friends ? Friends : Global);
  for (const int tab : {Global, Friends}) {
    AddClick(view_.tabs.Child(Format("Tab_%s", tab)), [this, tab] { Select(tab); });
  }
}

void RankCtrl::OnClose() {
  // Scrolling back can fill rows again, and their callback reads the boards, so this comes before
  // tabs_ is cleared.
  view_.players.ResetScroll();
  tabs_ = {};
  current_.reset();
}

void RankCtrl::Select(int tab) {
  if (current_ == tab) return;
  if (current_) view_.tabs.Child(Format("Tab_%s", *current_)).Set("selected", false);
  view_.tabs.Child(Format("Tab_%s", tab)).Set("selected", true);
  // Set before asking or drawing, since the answer's callback compares its tab with it.
  current_ = tab;
  TabState& state = tabs_[IndexOf(tab)];
  if (!state.isAsked) return Ask(tab);
  // An answer that came while the other tab was shown waits here until its tab is chosen.
  if (state.board) Draw(tab);
}

void RankCtrl::Ask(int tab) {
  // Marked at the sending, so returning to the tab while the answer is out sends no second
  // request.
  tabs_[IndexOf(tab)].isAsked = true;
  view_.loading.SetActive(true);
  Http().GetWealthRank(opening(), kTypes[IndexOf(tab)], [this, tab](const Json& answer) {
    TabState& state = tabs_[IndexOf(tab)];
    if (!IsOk(answer)) {
      // Lets the tab ask again. Since it is still current, Select ignores a tap on it until the
      // other tab has been chosen.
      state.isAsked = false;
      if (current_ == tab) view_.loading.SetActive(false);
      return;
    }
    state.board = ReadBoard(answer);
    if (current_ == tab) Draw(tab);
  });
}

// The board must be there: both callers make sure of it before the optional is read.
void RankCtrl::Draw(int tab) {
  const Board& board = *tabs_[IndexOf(tab)].board;
  view_.loading.SetActive(false);
  DrawPodium(tab, board);
  const bool isFriends = tab == Friends;
  view_.players.SetActive(!isFriends);
  view_.friends.SetActive(isFriends);
  view_.noneFriends.SetActive(isFriends && board.entries.empty());
  const Node list = isFriends ? view_.friends : view_.players;
  // The sizes are unsigned, so the subtraction is guarded: 10 entries give 7 rows, while 2 give 0
  // instead of wrapping round.
  const std::size_t count = board.entries.size() > kPodium ? board.entries.size() - kPodium : 0;
  list.SetRows(opening(), count, [this, tab](Node row, int index) {
    // Looked up anew at each fill rather than captured, so the callback holds no reference into
    // tabs_.
    const Board& shown = *tabs_[IndexOf(tab)].board;
    DrawRow(row, shown.entries[index + kPodium], shown.myRank);
  });
  view_.myRank.SetLabel(OwnLine(board));
}

// Goes through both tabs' slots, so changing tabs also hides the other's. With two friends listed,
// Friend1 and Friend2 show, while Friend3 and the three Player slots are hidden.
void RankCtrl::DrawPodium(int tab, const Board& board) {
  for (const int other : {Global, Friends}) {
    for (int place = 1; place <= kPodium; ++place) {
      const Node slot = view_.podium.Child(Format("%s%s", kSlots[IndexOf(other)], place));
      const bool isShown = other == tab && place <= std::ssize(board.entries);
      slot.SetActive(isShown);
      if (!isShown) continue;
      const Entry& entry = board.entries[place - 1];
      ShowPhoto(slot, entry);
      ShowPlayerName(slot.Child("Name"), entry.name, entry.vipLv, kNameColor);
      slot.Child("Money").SetLabel(numberFormat(entry.money));
    }
  }
}

void RankCtrl::DrawRow(Node row, const Entry& entry, int myRank) {
  ShowPhoto(row, entry);
  // An unlisted player has rank 0, which matches no row as long as ranks start at 1.
  row.Set("mine", entry.rank == myRank);
  row.Child("Rank").SetLabel(std::to_string(entry.rank));
  ShowPlayerSex(row.Child("Sex"), entry.sex);
  ShowPlayerName(row.Child("Name"), entry.name, entry.vipLv, kBadgeNameColor);
  row.Child("Money").SetLabel(numberFormat(entry.money));
  row.Child("Place").SetLabel(PlaceText(entry.site));
  // The lobby, site 0, counts as online too.
  row.Child("IconOnline").SetActive(entry.site >= 0);
}

void RankCtrl::ShowPhoto(Node slot, const Entry& entry) {
  const Node photo = slot.Child("Photo");
  ShowPlayerPhoto(photo, entry.sex, Player().GetAvatarUrl(entry.playerId, entry.socialId),
                  entry.vipLv);
  // The photo takes a tap only where a profile destination is registered.
  if (Navigate().Has<PersonScreen>()) AddProfileTap(opening(), photo, entry.playerId);
}

void RankCtrl::Invite() {
  Dismiss();
  Navigate().Open(FriendsScreen{});
}

}  // namespace meja
