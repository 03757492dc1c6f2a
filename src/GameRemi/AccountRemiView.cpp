/*
 * Fills and clears the result window of a Remi hand. SetView keeps the players still seated, has
 * ArrangeSettlement order them, fills the rows and then shows the window. Hiding goes through the
 * window, which calls HideRows once it has closed. The small cards are borrowed from the table's
 * pool and reused from one result to the next, so Close has to give them back before the view
 * goes.
 */
#include "GameRemi/AccountRemiView.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Controller/PlayerBadge.h"
#include "GameBase/Seats/SeatSet.h"
#include "GameBase/TurnTable/Settlement.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja::remi {
namespace {

// The step from one card to the next within a meld.
constexpr double kCardStep = 20;
// Between two melds, or a meld and the cards in none.
constexpr double kMeldGap = 15;

std::string Score(int score) {
  // A negative number brings its own sign, and 0 reads "+0".
  return score >= 0 ? "+" + std::to_string(score) : std::to_string(score);
}

}  // namespace

AccountRemiView::AccountRemiView(TableControl& owner, Node root, Hooks hooks)
    : owner_(owner),
      cardTable_(*hooks.cards),
      view_{root},
      window_(owner, view_.root, view_.lbTime, [this] { HideRows(); }) {
  view_.btnGoon.AddClick(owner_.scope(), [this] { OnGoonClick(); });
  view_.btnBack.AddClick(owner_.scope(), [this] { OnBackClick(); });
}

void AccountRemiView::SetView(const RemiResult& result, double seconds) {
  // A result counts for a seat that still holds its player; the others have gone.
  const SeatSet& seats = owner_.table().seatSet();
  // Runs in step with `entries`, so an index from the layout fits both. The pointers lead into
  // `result` and are not kept after this call.
  std::vector<const RemiResultPlayer*> counted;
  std::vector<SettlementEntry> entries;
  for (const RemiResultPlayer& player : result.players) {
    if (!seats.Holds(player.seatId, player.playerId)) continue;
    counted.push_back(&player);
    entries.push_back({.playerId = player.playerId, .change = player.change});
  }
  const SettlementLayout layout = ArrangeSettlement(kRules, entries, Player().playerId);
  for (int number = 1; number <= AccountRemiWidgets::kRows; ++number) {
    const AccountRemiRow row = view_.Row(number);
    const std::optional<std::size_t> entry = layout.rows[number - 1];
    row.root.SetActive(entry.has_value());
    if (!entry) {
      // An empty hand gives back the cards that the row held for the last result.
      SetSimplePokers(row, cards_[number - 1], {});
      continue;
    }
    SetPlayerView(row, *counted[*entry], entry == layout.winner);
    SetSimplePokers(row, cards_[number - 1], counted[*entry]->cards);
  }

  const auto own = std::ranges::find(counted, Player().playerId, &RemiResultPlayer::playerId);
  // Without a result of his own, the player sees neither title. A change of 0 counts as a win, in
  // line with zeroIsGain.
  const bool hasOwn = own != counted.end();
  view_.winTitle.SetActive(hasOwn && (*own)->change >= 0);
  view_.loseTitle.SetActive(hasOwn && (*own)->change < 0);
  // Comes last, so that the window opens with its rows filled.
  window_.Show(seconds);
}

void AccountRemiView::SetPlayerView(const AccountRemiRow& row, const RemiResultPlayer& player,
                                    bool isWinner) {
  const TableSeat* seat = owner_.table().seatSet().GetPlayerSeat(player.seatId);
  // The seat is not tested for null because SetView lets through none but players whose seat still
  // holds them.
  const PlayerPublicInfo& info = seat->player().userInfo;
  row.root.Set("own", player.playerId == Player().playerId);
  row.root.Set("winner", isWinner);
  ShowPlayerPhoto(row.playerPhoto, info.sex, info.avatar, info.vipLv);
  // Escaped, or markup characters in a player's name would be read as markup.
  row.playerName.SetLabel(EscapeMarkup(info.GetShortName()));
  row.winMoney.SetLabel(SettlementChange(kRules, player.change));
  row.endScore.SetLabel(Score(player.endScore));
  row.beforeScore.SetLabel(Score(player.beforeScore));
  row.beforeScore.Set("gain", player.beforeScore >= 0);
}

// The cards in the server's order, a little apart where one meld ends and the next begins.
void AccountRemiView::SetSimplePokers(const AccountRemiRow& row, Cards& cards,
                                      const std::vector<RemiResultCard>& hand) {
  // Shrinks but never grows, as growing would add null pointers. Going from 13 cards to 10 gives
  // three back and redraws the ten.
  cards.resize(std::min(cards.size(), hand.size()));
  while (cards.size() < hand.size()) cards.push_back(PokerCard::Simple(cardTable_, row.pokerPos));
  double gap = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    PokerCard& card = *cards[i];
    // The gap adds up along the row: marks 1, 1, 2 put the cards at x = 0, 20 and 55. Neighbours
    // alone are compared, so a mark that comes back later opens a new gap.
    if (i > 0 && hand[i].mark != hand[i - 1].mark) gap += kMeldGap;
    card.SetSimpleView({.code = hand[i].code, .mark = hand[i].mark}, nullptr);
    card.SetTransform({kCardStep * static_cast<double>(i) + gap, 0}, 0.0, kResultScale);
    card.SetDepth();
  }
}

void AccountRemiView::OnGoonClick() {
  // A tap that arrives when the window is no longer active does nothing.
  if (!IsActive()) return;
  soundMgr().PlayEffect(SoundName::Touch);
  Hide();
}

void AccountRemiView::OnBackClick() {
  if (!IsActive()) return;
  Hide();
  Module<GameCtrl>().QuitGame();
}

// Once it has closed: the small cards go back to their pool until the next result.
void AccountRemiView::HideRows() {
  for (int number = 1; number <= AccountRemiWidgets::kRows; ++number) {
    view_.Row(number).root.SetActive(false);
  }
  for (Cards& row : cards_) row.clear();
}

void AccountRemiView::Close() {
  // Back to their pool, so that the view's end destroys none of them.
  for (Cards& row : cards_) row.clear();
  // A HideRows that still follows finds the rows empty, and clearing them twice does no harm.
  window_.Close();
}

}  // namespace meja::remi
