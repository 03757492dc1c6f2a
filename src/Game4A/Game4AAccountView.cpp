/*
 * Fills and runs the settlement box of a finished game. The result brings seat ids only; SetView
 * looks each one up in the table's seats for its name, photo and amount, has ArrangeSettlement
 * assign the rows, and opens the window. The seats must therefore hold the game's final amounts
 * before SetView is called. ClearRows brings the box back to its blank state, at construction,
 * before each filling and as the callback given to the window.
 */
#include "Game4A/Game4AAccountView.h"

#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Controller/PlayerBadge.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/Settlement.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"

namespace meja::game4a {
namespace {

constexpr Color kPlainName = {0.471, 0.353, 0.184};
constexpr Color kWinLight = {0.984, 0.855, 0.188};
constexpr Color kLossLight = {0.588, 0.635, 0.702};

}  // namespace

Game4AResult Game4AResult::Of(const GameOverPushMsg& over) {
  Game4AResult result;
  for (const PlayerInfo& player : over.player_info()) result.seatIds.push_back(player.seat_id());
  return result;
}

Game4AAccountView::Game4AAccountView(TableControl& owner, Node root, Hooks hooks)
    : view_{root},
      hooks_(std::move(hooks)),
      window_(owner, view_.root, Node{}, [this] { ClearRows(); }) {
  view_.btnGoon.AddClick(owner.scope(), [this] { OnGoonClick(); });
  view_.btnBack.AddClick(owner.scope(), [this] { OnBackClick(); });
  ClearRows();
}

void Game4AAccountView::SetView(const Game4AResult& result) {
  // The hook is asked on each call rather than its answer kept, because the seats can go before
  // this box does.
  const meja::SeatControl* seats = hooks_.seats ? hooks_.seats() : nullptr;
  if (!seats) return;
  // Only the seats that still hold a player take a row.
  std::vector<const meja::SeatPlace*> players;
  // Both lists grow together, so an index that ArrangeSettlement returns for an entry also finds
  // its seat in players. With three ids of which the second seat is empty, index 1 means the third
  // seat.
  std::vector<SettlementEntry> entries;
  for (const int seatId : result.seatIds) {
    const meja::SeatPlace* seat = seats->GetPlayerSeat(seatId);
    if (!seat || !seat->HasPlayer()) continue;
    players.push_back(seat);
    entries.push_back({.playerId = seat->player().playerId, .change = seat->addMoney()});
  }
  const SettlementLayout layout = ArrangeSettlement(kRules, entries, Player().playerId);
  // Each filled row switches on just one of its two amount labels. Without this clearing, the
  // other could remain from the last game.
  ClearRows();
  for (int number = 1; number <= Account4AWidgets::kRows; ++number) {
    // Widget rows count from 1 and layout rows from 0. A row without an entry stays hidden, as
    // ClearRows left it.
    const std::optional<std::size_t> entry = layout.rows[number - 1];
    if (!entry) continue;
    const meja::SeatPlace& seat = *players[*entry];
    const SeatPlayer& player = seat.player();
    const Account4ARow row = view_.Row(number);
    ShowPlayerPhoto(row.playerPhoto, player.userInfo.sex, player.userInfo.avatar, seat.vipLv());
    // A name is the player's own text, so it is escaped to show as written and not be read as
    // markup.
    row.playerName.SetLabel(EscapeMarkup(player.userName));
    row.playerName.SetColor(VipConfig::NameColor(seat.vipLv(), kPlainName));
    // Zero counts as a win here, which has to agree with zeroIsGain in kRules, or the label's
    // colour and its sign would differ.
    const bool won = seat.addMoney() >= 0;
    const Node amount = won ? row.winMoney : row.loseMoney;
    amount.SetLabel(SettlementChange(kRules, seat.addMoney()));
    amount.SetActive(true);
    row.root.SetActive(true);
    if (seat.IsSelf()) ShowOwnLook(won);
  }
  // The pig comes alive once the box stands open.
  window_.Show([pig = view_.imagePig] { pig.PlayTween(); });
}

void Game4AAccountView::ShowOwnLook(bool won) {
  view_.spriteTitle.SetSprite(won ? "title_back_win" : "title_back_lose");
  view_.labelWin.SetActive(won);
  view_.labelLose.SetActive(!won);
  view_.imagePig.SetSprite(won ? "pig_happy_2" : "pig_cry_3");
  // The light stands behind a win only.
  view_.lightImage.SetActive(won);
  view_.lightBack.SetColor(won ? kWinLight : kLossLight);
  soundMgr().PlayEffect(won ? SoundName::AccountWin4K : SoundName::AccountLose4K);
}

void Game4AAccountView::OnGoonClick() {
  // A click that arrives while the box is not active is dropped, so a second tap cannot quit the
  // game again.
  if (!IsActive()) return;
  soundMgr().PlayEffect(SoundName::Touch);
  Hide();
  // At a table the check offers nothing itself: the lobby's chain offers the quick pay.
  if (!Config().CheckMoneyEnough(Config().minMoney)) Module<GameCtrl>().QuitGame();
}

void Game4AAccountView::OnBackClick() {
  if (!IsActive()) return;
  Hide();
  Module<GameCtrl>().QuitGame();
}

void Game4AAccountView::ClearRows() {
  view_.lightImage.SetActive(false);
  view_.imagePig.StopTween();
  view_.labelWin.SetActive(false);
  view_.labelLose.SetActive(false);
  for (int number = 1; number <= Account4AWidgets::kRows; ++number) {
    const Account4ARow row = view_.Row(number);
    row.root.SetActive(false);
    row.winMoney.SetActive(false);
    row.loseMoney.SetActive(false);
  }
}

}  // namespace meja::game4a
