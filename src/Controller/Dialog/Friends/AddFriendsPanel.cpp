/*
 * Lets the player find strangers to befriend, from a recommended list or by searching for a player
 * id. Show binds the buttons when the panel is newly placed, puts the panel in front of the dialog
 * and asks for recommendations. Both kinds of answer end in ShowPerson, which fills a row and
 * binds its add button to AskToAdd. Requests are tied to the dialog's opening and share its touch
 * delay.
 */
#include "Controller/Dialog/Friends/AddFriendsPanel.h"

#include <algorithm>

#include "Common/Destinations/Social.h"
#include "Common/Functions.h"
#include "Controller/BaseCtrl.h"
#include "Controller/Dialog/Friends/FriendPart.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 0.5;

}  // namespace

void AddFriendsPanel::Show(FriendsDialog& dialog, Node panel) {
  if (PlaceIn(view_, panel)) {
    Bind(dialog);
  }
  view_.root.SetActive(true);
  view_.root.ShowWindow(kWindowSeconds);
  dialog.PutInFront([this, &dialog] { Leave(dialog); });
  view_.searchPerson.SetActive(false);
  Recommend(dialog);
}

// Drops the nodes, so the next Show has to place and bind the panel again.
void AddFriendsPanel::Close() { view_ = {}; }

void AddFriendsPanel::Bind(FriendsDialog& dialog) {
  for (const Node& row : view_.recommended) row.SetActive(false);
  dialog.AddPartClick(view_.btnBack, [this, &dialog] { Leave(dialog); });
  dialog.AddPartClick(view_.btnSearch, [this, &dialog] { Search(dialog); });
  dialog.AddPartClick(view_.btnRefresh, [this, &dialog] { Recommend(dialog); });
  view_.idInput.On("accepted", dialog.opening(), [this, &dialog] { Search(dialog); });
}

void AddFriendsPanel::Leave(FriendsDialog& dialog) {
  dialog.BackToMain();
  // The node is captured by itself, since Close may empty view_ before the animation ends.
  view_.root.CloseWindow(kWindowSeconds).Then(dialog.opening(), [root = view_.root] {
    root.SetActive(false);
  });
}

void AddFriendsPanel::Recommend(FriendsDialog& dialog) {
  // The delay is shared with searching and adding, so a tap on any of them can hold back the
  // others.
  if (dialog.IsTouchDelay(kTouchSeconds)) return;
  Http().FriendRecommend(dialog.opening(), [this, &dialog](const Json& answer) {
    if (!IsOk(answer)) return;
    const std::vector<Stranger> people = ReadStrangers(answer["list"]);
    // A shorter answer redraws its own rows; the players of an earlier one stay in the others.
    const std::size_t count = std::min(people.size(), view_.recommended.size());
    for (std::size_t index = 0; index < count; ++index) {
      ShowPerson(dialog, view_.recommended[index], people[index], std::nullopt);
    }
  });
}

void AddFriendsPanel::Search(FriendsDialog& dialog) {
  // Read before the field is cleared below. Input that is no positive number, such as "abc", is
  // wiped without a request.
  const auto playerId = ReadInteger(Json(view_.idInput.Input()));
  if (view_.idInput.Input().empty()) return;
  view_.idInput.SetInput("");
  if (!playerId || *playerId <= 0 || dialog.IsTouchDelay(kTouchSeconds)) return;
  Http().SearchFriend(dialog.opening(), *playerId, [this, &dialog](const Json& answer) {
    if (!IsOk(answer)) return;
    // An id of "0" means there is none, so it becomes an empty string.
    const std::string socialId = answer["fbuid"].Text();
    const Stranger found{.playerId = ReadInteger(answer["mid"]).value_or(0),
                         .name = answer["nick"].Text(),
                         .sex = answer["sex"].Int(),
                         .fbUid = socialId == "0" ? std::string() : socialId,
                         .vipLv = std::max(0, answer["vip"].Int())};
    if (found.playerId <= 0) return;
    // A missing status counts as -1 and shows the player as offline; 0 and above mean online.
    ShowPerson(dialog, view_.searchPerson, found, answer["status"].Int(-1) >= 0);
  });
}

// Rows are reused for other players, so the add button and the "already asked" mark are reset each
// time. An empty online, as for recommended players, hides the online icon.
void AddFriendsPanel::ShowPerson(FriendsDialog& dialog, Node row, const Stranger& person,
                                 std::optional<bool> online) {
  ShowBadge(PlayerBadgeView{row.Child("Badge")}, person.Badge());
  row.Child("IconOnline").SetActive(online.value_or(false));
  const Node add = row.Child("BtnAdd");
  add.SetActive(true);
  row.Child("ReqAlready").SetActive(false);
  row.SetActive(true);
  AddProfileTap(dialog.opening(), row, person.playerId);
  // The id is copied, because person is gone by the time of the tap.
  dialog.AddPartClick(add, [this, &dialog, row, id = person.playerId] {
    if (!dialog.IsTouchDelay(kTouchSeconds)) AskToAdd(dialog, row, id);
  });
}

// The row tells of the request only once the server has taken it.
void AddFriendsPanel::AskToAdd(FriendsDialog& dialog, Node row, int64_t playerId) {
  const auto sent = [row] {
    row.Child("BtnAdd").SetActive(false);
    row.Child("ReqAlready").SetActive(true);
  };
  Navigate().Open(AddFriendStep{.playerId = playerId, .sent = {dialog.opening(), sent}});
}

}  // namespace meja
