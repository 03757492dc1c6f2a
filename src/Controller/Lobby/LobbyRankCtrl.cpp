/*
 * Shows the richest players in a strip and refreshes them at each lobby login. New places the
 * strip, inside the lobby's layout or as a separate view, and listens for login and logout. Load
 * asks for the ranking, ShowRanks turns it into rows, and the offers start after a good answer. In
 * a product without the strip New returns early, so nothing listens or loads.
 */
#include "Controller/Lobby/LobbyRankCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Entry.h"
#include "Controller/Lobby/RoomSelectCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Answer.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr Vec2 kRest{-200, 0};
constexpr int kMedals = 3;

struct RichPlayer {
  int rank;
  int sex;
  std::string name;
  std::string avatar;
};

RichPlayer ReadRichPlayer(const Json& entry) {
  const int64_t id = entry["mid"].Int64(Player().playerId);
  return {entry["rank"].Int(), entry["sex"].Int(), entry["nick"].Text(),
          Player().GetAvatarUrl(id, entry["fbuid"].Text())};
}

void FillRow(Node row, const RichPlayer& player) {
  const Node medal = row.Child("Rank");
  // Ranks 1 to 3 show the pictures rank_1 to rank_3; any other rank hides the medal.
  const bool hasMedal = player.rank >= 1 && player.rank <= kMedals;
  medal.SetActive(hasMedal);
  if (hasMedal) medal.SetSprite(Format("rank_%s", player.rank));
  row.Child("Photo").SetUserPhoto(player.sex, player.avatar);
  // Names come from players, so markup in them is escaped and does not act as formatting.
  row.Child("LbName").SetLabel(EscapeMarkup(player.name));
}

}  // namespace

void LobbyRankCtrl::New(Node holder) {
  if (!BranchConfig::HasLobbyRank()) return;
  view_ = holder ? LobbyRankView{holder} : viewMgr().Create<LobbyRankView>(Layer::Lobby);
  if (!holder) slide_.Attach(view_.root, kRest);
  AddEntry(life_, view_.btnRank, RankScreen{});
  AddEntry(life_, view_.dragView, RankScreen{});
  // The layout decides whether there are offers. The carousel is built in place because its
  // handlers keep its address.
  if (view_.giftList) gifts_.emplace(view_);
  Bus().Listen(life_, EventMessage::Login_Lobby, [this] { Load(); });
  Bus().Listen(life_, EventMessage::Logout_Lobby, [this] {
    // Drops a request still under way, whose answer could otherwise show the strip again after the
    // logout.
    loading_.Clear();
    Hide();
  });
}

void LobbyRankCtrl::Load() {
  Http().GetWealthRank(loading_, "all", [this](const Json& answer) {
    if (!IsOk(answer)) return;
    // An empty ranking leaves the rows as they were, yet the offers below start all the same.
    if (!answer["list"].Items().empty()) ShowRanks(answer["list"]);
    if (gifts_) gifts_->Start();
  });
}

void LobbyRankCtrl::ShowRanks(const Json& list) {
  std::vector<RichPlayer> players;
  for (const Json& entry : list.Items()) players.push_back(ReadRichPlayer(entry));
  view_.rankView.SetActive(true);
  // A late answer must not bring the strip in under the room list, whose close will.
  if (!Module<RoomSelectCtrl>().IsActive()) Show();
  view_.rankList.SetRows(life_, players.size(),
                         [players](Node row, int index) { FillRow(row, players[index]); });
}

}  // namespace meja
