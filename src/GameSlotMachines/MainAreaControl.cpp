/*
 * Runs the reels from their start to the collection of the free spins' gold. StopAnimAndUpdateData
 * stores the server's grid in current_ and derives from it the wilds, gold cells, hit cells and
 * five-of-a-kind flag, so it has to come before the pulses, the sticking and the collecting that
 * read them. The reel panel calls DrawItem as its items wrap, and the room's state decides whether
 * an item shows current_ or a random symbol. Reset clears what one result leaves behind.
 */
#include "GameSlotMachines/MainAreaControl.h"

#include <algorithm>
#include <string>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/NumberAnim.h"
#include "GameSlotMachines/GameSlotConfig.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/LinesControl.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"

namespace meja::slot {
namespace {

std::string Picture(int symbol, bool isSharp) {
  // The jackpot symbols are the coin with their mark on it.
  const int drawn = IsGold(symbol) ? kGoldCoin : symbol;
  return (isSharp ? "pattern_" : "blurry_") + std::to_string(drawn);
}

std::string JackpotMark(int symbol) { return "pattern_" + std::to_string(symbol); }

}  // namespace

MainAreaControl::MainAreaControl(TableCtrl& table, Node layer)
    : TableControl(table),
      layer_(layer),
      mask_(layer.Child("MaskPanel/Mask")),
      hotRoll_(layer.Child("FixedGoldPanel/EffQuickPlay")),
      flyGold_(layer.Child("FixedGoldPanel/EffFlyGold")),
      lastWin_(layer.Child("LbLastWin")) {
  reels_.Bind(layer.Child("MaskPanel"), kColumns);
  for (int column = 1; column <= kColumns; ++column) {
    reels_.AddEndlessWrapUpdateItemEvent(column, scope(),
                                         [this, column](Node item, int wrapIndex, int phase) {
                                           DrawItem(column, item, wrapIndex, phase);
                                         });
  }
  for (int cell = 1; cell <= kCells; ++cell) {
    sticky_[cell - 1] = layer.Child("FixedGoldPanel/Sticky_" + std::to_string(cell));
  }
  // Filled before the first drawing, because DrawItem reads current_ for the visible rows at rest.
  for (SlotCell& cell : current_) cell = RandomCell();
  for (int column = 1; column <= kColumns; ++column) {
    // Row kRows is one past the visible rows 0 to kRows - 1; DrawItem gives that spare item a
    // random symbol.
    for (int row = 0; row <= kRows; ++row) {
      DrawItem(column, reels_.Cell(column, row), row, ReelPanel::kAtRest);
    }
  }
  Reset(/*clearSticky=*/true);
}

void MainAreaControl::Reset(bool clearSticky) {
  fiveHit_ = false;
  wilds_.clear();
  hitCells_.clear();
  for (int cell = 1; cell <= kCells; ++cell) {
    const Node symbol = Symbol(cell);
    // A pulse may be cut off halfway, so the scale is put back by hand.
    symbol.StopTween();
    symbol.SetScale(1);
  }
  hotRoll_.SetActive(false);
  // Between free spins the gold list, the sticky nodes and the mask stay as they are.
  if (!clearSticky) return;
  golds_.clear();
  for (const Node& sticky : sticky_) sticky.SetActive(false);
  mask_.SetActive(false);
  reels_.ResetCustomTextureMask();
}

Task MainAreaControl::PlayScrollAnim(bool freeSpin) {
  for (int column = 1; column <= kColumns; ++column) {
    reels_.PlayEndlessWrapAnim(column, GameSlotConfig::speedNormal);
    co_await Seconds(kColumnStartSeconds);
  }
  // Set only after the last column's wait. The stop chooses its hot rolls by this flag, so this
  // task has to finish before StopAnimAndUpdateData starts.
  freeSpin_ = freeSpin;
}

Task MainAreaControl::StopAnimAndUpdateData(std::vector<SlotCell> cells,
                                            std::vector<HitLine> lines) {
  // The room refuses a grid of another size; what is missing would keep the reels' symbols.
  for (std::size_t cell = 0; cell < std::min(cells.size(), current_.size()); ++cell) {
    current_[cell] = cells[cell];
  }
  // The lists describe this grid alone, while sticky nodes from earlier free spins stay visible
  // until a Reset that clears them.
  wilds_.clear();
  golds_.clear();
  hitCells_.clear();
  for (int cell = 1; cell <= kCells; ++cell) {
    const SlotCell& here = current_[cell - 1];
    if (here.symbol == kWild) wilds_.push_back(cell);
    if (IsGold(here.symbol)) golds_.push_back({here.symbol, here.value, cell});
  }
  for (const HitLine& line : lines) hitCells_.push_back(WinningCells(line));
  fiveHit_ = IsFiveOfAKind(current_, lines);

  // Worked out from the final grid, before any column has stopped.
  const HotRoll roll = HotRollOf(current_, freeSpin_);
  for (int column = 1; column <= kColumns; ++column) {
    reels_.StopEndlessWrapAnim(column);
    co_await Seconds(kColumnStopSeconds);
    soundMgr().PlayEffect(SoundName::SlotStop2);
    // Example: with beforeColumn4 set, column 3 comes to rest, column 4 speeds up and runs on for
    // kHotRollSeconds, and only then does the loop stop it.
    if ((column == 3 && roll.beforeColumn4) || (column == 4 && roll.beforeColumn5)) {
      StartHotRoll(column + 1);
      co_await Seconds(kHotRollSeconds);
    }
  }
  if (roll.beforeColumn5) {
    co_await Seconds(kHotRollEndSeconds);
    hotRoll_.SetActive(false);
  }
}

Task MainAreaControl::PlayWildAnim() {
  if (wilds_.empty()) co_return;
  // All wilds pulse together, so one wait covers them.
  for (const int cell : wilds_) Pulse(cell);
  co_await Seconds(kWildSeconds);
}

Task MainAreaControl::PlayHitItemAnim(bool once) {
  // This return is needed: with no lines and `once` false, the loop below would turn forever
  // without reaching a wait.
  if (hitCells_.empty()) co_return;
  LinesControl& lines = static_cast<GameSlotMachinesCtrl&>(table()).lines();
  // Hides what DrawLines left on screen. Line objects and hitCells_ both follow the order of the
  // hit lines, so one index serves both.
  lines.Reset();
  int shown = -1;
  do {
    for (int line = 0; line < static_cast<int>(hitCells_.size()); ++line) {
      for (const int cell : hitCells_[line]) Pulse(cell);
      lines.SetLineActive(line, true);
      // The next line shows before the last one hides. A single hit line is its own predecessor
      // and stays lit through every round.
      if (shown >= 0 && shown != line) lines.SetLineActive(shown, false);
      shown = line;
      co_await Seconds(kHitLineSeconds);
    }
  } while (!once);
}

void MainAreaControl::UpdateFreeSpinView() {
  mask_.SetActive(true);
  for (const GoldCell& gold : golds_) {
    reels_.SetCustomTextureMask(RowOf(gold.cell), ColumnOf(gold.cell), false);
    const Node sticky = sticky_[gold.cell - 1];
    // A cell that stuck in an earlier spin keeps its label and makes no second sound.
    if (sticky.IsActive()) continue;
    sticky.SetActive(true);
    soundMgr().PlayEffect(SoundName::SlotFreeGold);
    sticky.Child("EffRotation").SetActive(true);
    const bool isCoin = gold.symbol == kGoldCoin;
    sticky.Child("LbGold").SetActive(isCoin);
    sticky.Child("Jackpot").SetActive(!isCoin);
    if (isCoin) {
      sticky.Child("LbGold").SetLabel(numberFormat(gold.value));
    } else {
      sticky.Child("Jackpot").SetSprite(JackpotMark(gold.symbol));
    }
  }
}

Task MainAreaControl::PlayFreeSpinResultAnim() {
  for (const Node& sticky : sticky_) sticky.Child("EffRotation").SetActive(false);
  int64_t sum = 0;
  // Walks a copy, because the loop waits between cells and a Reset or a new stop may change golds_
  // meanwhile. Coins of 200 and 300 count the label from 0 to 200, then from 200 to 500.
  for (const GoldCell gold : std::vector(golds_)) {
    const Node sticky = sticky_[gold.cell - 1];
    sticky.PlayFrame();
    const Node shown = sticky.Child(gold.symbol == kGoldCoin ? "LbGold" : "Jackpot");
    shown.Scale(kGrowSeconds, kGrownScale);
    co_await Seconds(kGrowSeconds);
    shown.Scale(kGrowSeconds, 1);

    flyGold_.SetPosition(sticky.Position());
    flyGold_.MoveWorld(kFlySeconds, lastWin_.Position());
    co_await Seconds(kFlySeconds);
    flyGold_.SetActive(false);

    const int64_t counted = SaturatingAdd(sum, gold.value);
    PlayNumberAnim(counting_, lastWin_, sum, counted, kCountSeconds);
    sum = counted;
    co_await Seconds(kCollectRestSeconds);
  }
}

void MainAreaControl::SetLastWinMoney(int64_t from, int64_t to, double seconds) {
  // Drops a count that is still running, so that two do not write the same label.
  counting_.Clear();
  PlayNumberAnim(counting_, lastWin_, from, to, seconds);
}

void MainAreaControl::DrawItem(int column, Node item, int wrapIndex, int phase) {
  const int row = wrapIndex + 1;
  // Wrap index 0 is row 1. While a reel scrolls, its visible rows show random symbols until the
  // room is Stopping; from then on they take current_, which must hold the new grid by that time.
  const bool showsResult = row <= kRows && (phase != ReelPanel::kScrolling || IsStopping());
  Draw(item, showsResult ? current_[CellIndex(row, column) - 1] : RandomCell(),
       phase == ReelPanel::kAtRest);
}

void MainAreaControl::Draw(Node item, SlotCell cell, bool isSharp) const {
  const Node symbol = item.Child("Symbol");
  symbol.Child("Pattern").SetSpriteOr(Picture(cell.symbol, isSharp));
  const bool isCoin = cell.symbol == kGoldCoin;
  const Node sharpGold = symbol.Child("LbGold");
  const Node blurryGold = symbol.Child("LbBlurryGold");
  // The items are reused for other symbols, so each label and mark is switched off as well as on.
  sharpGold.SetActive(isCoin && isSharp);
  blurryGold.SetActive(isCoin && !isSharp);
  if (isCoin) (isSharp ? sharpGold : blurryGold).SetLabel(numberFormat(cell.value));
  const Node jackpot = symbol.Child("Jackpot");
  jackpot.SetActive(IsGold(cell.symbol) && !isCoin);
  if (jackpot.IsActive()) jackpot.SetSprite(JackpotMark(cell.symbol));
  item.SetDepth(IsGold(cell.symbol) ? kGoldDepth : kSymbolDepth);
}

SlotCell MainAreaControl::RandomCell() const {
  Random& random = Module<Random>();
  SlotCell cell{.symbol = random.Int(1, kSymbols)};
  // A draw of 250 gives a coin of 250,000,000.
  if (cell.symbol == kGoldCoin) cell.value = random.Int(1, kMostRandomCoins) * kRandomCoinUnit;
  return cell;
}

Node MainAreaControl::Symbol(int cell) const {
  // Cell rows count from 1 and the panel's from 0, so a cell in row 2 is the panel's row 1.
  return reels_.Cell(ColumnOf(cell), RowOf(cell) - 1).Find("Symbol");
}

void MainAreaControl::Pulse(int cell) const {
  const Node symbol = Symbol(cell);
  // The cell may still be pulsing, as a wild or for the line before; it starts again from its
  // normal size.
  symbol.StopTween();
  symbol.SetScale(1);
  symbol.PlayTween();
}

void MainAreaControl::StartHotRoll(int column) {
  soundMgr().PlayEffect(SoundName::SlotHotRoll);
  const Node reel = reels_.Panel().Child("Column_" + std::to_string(column));
  // Only x comes from the column; the effect keeps its own height. The column must still be
  // scrolling, which holds for the one after the column just stopped.
  hotRoll_.SetPosition({reel.Position().x, hotRoll_.Position().y});
  reels_.SetEndlessWrapSpeed(column, GameSlotConfig::speedQuick);
}

bool MainAreaControl::IsStopping() const {
  // The cast is unchecked: this control can only serve a table that is a GameSlotMachinesCtrl.
  return static_cast<const GameSlotMachinesCtrl&>(table()).State() ==
         GameSlotMachinesCtrl::SlotState::Stopping;
}

}  // namespace meja::slot
