/*
 * Runs the dice board dialog: a throw sends a request and starts the piece's walk at the same
 * moment, and the result shows when both have finished. The walk needs no answer because the die
 * of the next throw came with the previous one. Board state, win counts and stage status outlive a
 * closing, while a pending throw, the chosen tab and the list requests belong to one opening.
 * Throw and stage rewards, ad offers aside, are credited even after closing; drawing is left to
 * the opening that is on screen.
 */
#include "Controller/Dialog/Monopoly/MonopolyCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using monopoly::CellOf;
using monopoly::kCells;
using monopoly::kStages;

constexpr auto kDot = "monopoly";
constexpr auto kHelp = TextKey{
    "1、玩家每赢牌%"
    "s局，即可获得一次免费旋转机会\n\n2、积分每累计到一定阶段，都可领取超额奖励\n\n3、每次活动截止"
    "后，活动积分和状态都将重置\n\n4、每路过一次起点，可获得%s积分"};
constexpr Color kChosenLabel = Color::Hex(0xffffff);
constexpr Color kOtherLabel = Color::Hex(0x7a4a1e);
// The sizes of a cell's picture, by kind, and how far a thing's picture stands above the middle.
constexpr Vec2 kThingIcon{92, 80};
constexpr double kThingRaise = 12;
constexpr Vec2 kGiftIcon{96, 118};

Node Cell(const MonopolyView& view, int cell) { return view.board.Child(Format("Map_%s", cell)); }
Node Column(const MonopolyView& view, int stage) {
  return view.stages.Child(Format("Column_%s", stage));
}

void Progress(const Json& play) { Module<RoomActivityCtrl>().UpdateRoomActivityProgress(play); }

}  // namespace

MonopolyCtrl::MonopolyCtrl()
    : reward_([this](const Json& answer) {
        if (IsOpen()) DrawStages(answer);
      }) {}

void MonopolyCtrl::OnCreate() {
  // Requests carry this number, so an answer can tell whether the board it was sent from is still
  // the one open.
  ++openings_;
  // With no tab chosen, SelectTab(Rank) in OnShown does not return early as a repeat.
  tab_.reset();
  pending_ = {};
  view_.loading.SetActive(true);
  view_.touchMask.SetActive(false);
  view_.dicePlay.SetActive(false);
  view_.movingSprite.SetActive(false);
  view_.borderSprite.SetActive(false);
  view_.rankList.SetActive(false);
  view_.recordList.SetActive(false);
  view_.help.SetActive(false);
  view_.loadingList.SetActive(false);
  view_.noData.SetActive(false);
  view_.activityTime.SetLabel("");
  view_.countWin.SetLabel("");
  view_.numIntegral.SetLabel("");
  // Until the answer comes, the button goes by the last one of this run.
  DrawThrowButton();
  for (int tab = Rank; tab <= Help; ++tab) {
    view_.tabs.Child(Format("Tab_%s", tab)).SetSprite("tab_normal");
  }
  // Until the answer tells the stages, the board shows its first look.
  for (int stage = 1; stage <= kStages; ++stage) {
    Column(view_, stage).Child("RwdLight").SetActive(false);
  }
  view_.yourMark.SetActive(false);
  PlacePiece(std::max(board_.lattice, 1));
}

void MonopolyCtrl::OnShown() {
  AddClick(view_.btnGo, [this] { OnGo(); });
  for (int tab = Rank; tab <= Help; ++tab) {
    AddClick(view_.tabs.Child(Format("Tab_%s", tab)), [this, tab] { SelectTab(tab); });
  }
  for (int stage = 1; stage <= kStages; ++stage) {
    AddClick(Column(view_, stage).Child("RwdLight/BtnRwd"), [this, stage] { ClaimStage(stage); });
  }
  Load();
  SelectTab(Rank);
}

void MonopolyCtrl::OnClose() {
  // An answer that has come but waited for the piece still credits the player.
  if (pending_.answer && !MonopolyReward::IsAdOffer(*pending_.answer)) {
    Player().UpdatePlayer(*pending_.answer);
  }
  pending_ = {};
  // Stops the walk midway. isThrowOut_ is left alone: the request lives on, and OnThrown clears
  // the flag.
  piece_.Clear();
  view_.dicePlay.SetActive(false);
  reward_.Forget();
  tab_.reset();
  // Their answers belong to this opening and are dropped with it.
  isRankOut_ = false;
  isRecordOut_ = false;
}

void MonopolyCtrl::Load() {
  view_.loading.SetActive(true);
  Http().MonopolyInit(life(), [this, opening = openings_](const Json& answer) {
    if (!IsOk(answer)) return;
    // The activity progress is passed on even if the board has closed; drawing is not.
    Progress(answer["play"]);
    if (!IsOpening(opening)) return;
    OnLoaded(answer);
  });
}

void MonopolyCtrl::OnLoaded(const Json& answer) {
  view_.loading.SetActive(false);
  board_ = monopoly::BoardState::Read(answer);
  const Json& play = answer["play"];
  winsSoFar_ = play["num"].Int();
  winsPerThrow_ = play["cnt"].Int();
  // An answer without stage statuses keeps the last known ones.
  if (answer.Has("stageStatus")) stageStatus_ = answer["stageStatus"];
  BuildBoard(answer);
}

void MonopolyCtrl::BuildBoard(const Json& answer) {
  view_.activityTime.SetLabel(
      Format(_txt("活动时间：%s"), EscapeMarkup(answer["act_time"].Text())));
  view_.helpText.SetLabel(
      Format(_txt(kHelp), winsPerThrow_, ReadAmount(answer["pass_starting_score"], 0)));
  const Json& config = answer["latticeCfg"];
  // Cell 1 is not configured. A list is read at the cell's own number, so its entries 0 and 1 are
  // not used.
  for (int cell = 2; cell <= kCells; ++cell) {
    // Keyed by the cell's number, or a list indexed by it.
    const Json& entry = config.IsList() ? config.At(cell) : config[std::to_string(cell)];
    const Node node = Cell(view_, cell);
    const Node icon = node.Child("Icon");
    const Node number = node.Child("Num");
    const int type = entry["type"].Int();
    if (!entry.IsObject()) {
      icon.SetActive(false);
      number.SetLabel("");
      continue;
    }
    const bool isGift = type == static_cast<int>(monopoly::CellType::Gift);
    icon.Set("atlas", isGift ? "award" : "monopolyicon");
    // A picture this client does not have leaves the cell plain, with no placeholder.
    if (!icon.TrySetSprite(entry["icon"].Text())) icon.SetSprite("");
    icon.SetSize(isGift ? kGiftIcon : kThingIcon);
    icon.SetLocalPosition({0, isGift ? 0 : kThingRaise});
    number.SetLabel(monopoly::NumberLabel(type, ReadAmount(entry["num"], 0)));
  }
  DrawStages(answer);
  DrawThrowButton();
  PlacePiece(std::max(board_.lattice, 1));
}

// Ends running tweens first, or a hop in progress would carry the piece away from the cell set
// here. Steps past 20 wrap round.
void MonopolyCtrl::PlacePiece(int step) const {
  view_.piece.KillTweens();
  view_.piece.SetLocalPosition(Cell(view_, CellOf(step)).LocalPosition());
  view_.piece.Set("mirrored", monopoly::IsMirrored(step));
}

void MonopolyCtrl::DrawThrowButton() const {
  const bool hasThrows = board_.avail > 0;
  if (hasThrows) {
    view_.countWin.SetLabel(Format(_txt("剩余次数[67fd01]%s[-]次"), board_.avail));
  } else {
    view_.countWin.SetLabel(
        Format("%s [67fd01]%s/%s[-]", _txt("胜局数"), winsSoFar_, winsPerThrow_));
  }
  view_.btnGo.SetButton(hasThrows);
  view_.btnGo.SetSprite(hasThrows ? "btn_go_green" : "btn_go_grey");
}

// Redraws the five stages from an answer. One without a readable `score` draws nothing and leaves
// stageStatus_ alone, so OnThrown and ClaimStage store the statuses themselves beforehand.
void MonopolyCtrl::DrawStages(const Json& answer) {
  if (!ReadAmount(answer["score"])) return;
  if (answer.Has("stageStatus")) stageStatus_ = answer["stageStatus"];
  const Json& stages = answer["stageReward"];
  for (int stage = 1; stage <= kStages; ++stage) {
    const Node column = Column(view_, stage);
    const Node label = column.Child("Label");
    // Stage 1 is entry 0. A missing or shorter list leaves the remaining columns with their
    // present icons and texts, while their glow still follows the status.
    if (stages.IsList() && stages.Items().size() >= static_cast<std::size_t>(stage)) {
      const Json& entry = stages.At(stage - 1);
      const bool isGift = ReadAmount(entry["gift"], 0) > 0;
      column.Child("IconGift").SetActive(isGift);
      column.Child("IconGold").SetActive(!isGift);
      if (!isGift) column.Child("IconGold/Num").SetLabel(numberFormat(ReadAmount(entry["num"], 0)));
      // A gift stage tells its threshold too, where a gold stage does; so does the glow of a
      // claimable stage, which takes the label's place.
      const std::string threshold = std::to_string(ReadAmount(entry["score"], 0));
      label.SetLabel(threshold);
      column.Child("RwdLight/Score").SetLabel(threshold);
    }
    const bool isClaimable = monopoly::IsStageClaimable(stageStatus_, stage);
    column.Child("RwdLight").SetActive(isClaimable);
    label.SetActive(!isClaimable);
  }
  // The clamp keeps the index inside the six marker heights; stage 0 stands at column 0.
  DrawMark(std::clamp(answer["userStage"].Int(), 0, kStages));
  view_.numIntegral.SetLabel(std::to_string(ReadAmount(answer["score"], 0)));
}

void MonopolyCtrl::DrawMark(int stage) {
  const Node column = Column(view_, stage);
  view_.yourMark.SetActive(true);
  view_.yourMark.SetLocalPosition(
      {column.LocalPosition().x,
       monopoly::kMarkerHeights[stage] + view_.stages.Child("Base").LocalPosition().y});
}

void MonopolyCtrl::UpdateRedDot() const {
  const bool isClaimable = monopoly::IsClaimable(board_.avail, stageStatus_);
  const bool isShown = Config().reddottips.IsOn(kDot);
  if (isClaimable == isShown) return;
  Config().reddottips.Set(kDot, isClaimable ? 1 : 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

// Starts the walk and the request together. isThrowOut_ stays set until the answer, so a second
// throw cannot start from a board that is about to be replaced, even once the touch mask has
// lifted.
void MonopolyCtrl::OnGo() {
  if (board_.avail <= 0 || isThrowOut_) return;
  isThrowOut_ = true;
  view_.touchMask.SetActive(true);
  pending_ = {.isAnimating = true};
  // The starting cell and the die are passed by value, so the answer may replace board_ while the
  // piece still walks.
  piece_.Restart(PlayThrow(board_.lattice, board_.dice));
  Http().MonopolyReward(
      life(), [this, opening = openings_](const Json& answer) { OnThrown(answer, opening); });
}

// Plays a throw in fixed stages: the die rolls, a highlight runs along the path, then the piece
// hops it cell by cell. From 18 with a 4 the steps are 19 to 22, which CellOf turns into cells 19,
// 20, 1 and 2. A die of 0 skips both loops.
Task MonopolyCtrl::PlayThrow(int from, int die) {
  const Node dice = view_.dicePlay;
  dice.SetActive(true);
  view_.effectStart.PlayParticle();
  co_await dice.PlayFrame();
  view_.effectEnd.PlayParticle();
  dice.TrySetSprite(Format("end_%s", die));
  co_await Seconds(kAfterRollSeconds);

  view_.movingSprite.SetActive(true);
  for (int step = from + 1; step <= from + die; ++step) {
    view_.movingSprite.SetLocalPosition(Cell(view_, CellOf(step)).LocalPosition());
    co_await Seconds(kHighlightStepSeconds);
  }
  view_.movingSprite.SetActive(false);
  if (die > 0) {
    view_.borderSprite.SetLocalPosition(Cell(view_, CellOf(from + die)).LocalPosition());
  }
  co_await Seconds(kAfterHighlightSeconds);

  for (int step = from + 1; step <= from + die; ++step) {
    view_.piece.PlayAnimation("jump");
    co_await Seconds(kHopSeconds);
    view_.piece.Set("mirrored", monopoly::IsMirrored(step));
    view_.piece.Move(kMoveSeconds, Cell(view_, CellOf(step)).LocalPosition());
    co_await Seconds(kLandSeconds);
  }
  view_.piece.PlayAnimation("normal");
  co_await Seconds(kLandSeconds);

  view_.touchMask.SetActive(false);
  // From here OnThrown shows its answer itself; one that came during the walk is shown now.
  pending_.isAnimating = false;
  if (pending_.answer) ShowThrowResult();
  // The server took no throw: the piece goes back to where the board still stands.
  if (std::exchange(pending_.isRefused, false)) PlacePiece(std::max(board_.lattice, 1));
}

// Sorts the throw's answer by situation: refused, board closed, board reopened, or the same
// opening with the walk running or done. For an accepted throw the board state is replaced before
// anything is drawn.
void MonopolyCtrl::OnThrown(const Json& answer, int opening) {
  // Cleared before the early returns, so a refused throw can be tried again.
  isThrowOut_ = false;
  if (!IsOk(answer)) {
    if (!IsOpening(opening)) return;
    if (pending_.isAnimating) {
      // The walk is left to finish; PlayThrow puts the piece back at its end.
      pending_.isRefused = true;
    } else {
      PlacePiece(std::max(board_.lattice, 1));
    }
    return;
  }
  Progress(answer["play"]);
  board_ = monopoly::BoardState::Read(answer);
  const Json& play = answer["play"];
  if (play.IsObject()) {
    winsSoFar_ = play["num"].Int();
    winsPerThrow_ = play["cnt"].Int();
  }
  if (answer.Has("stageStatus")) stageStatus_ = answer["stageStatus"];
  UpdateRedDot();
  if (!IsOpening(opening)) {
    // The board has closed since: the player's gold still comes, with no pop-up.
    if (!MonopolyReward::IsAdOffer(answer)) Player().UpdatePlayer(answer);
    if (!IsOpen()) return;
    // It has opened again, and may have loaded the board as it stood before this throw: the
    // piece, the points and the button follow the newer answer, as the next throw will.
    PlacePiece(std::max(board_.lattice, 1));
    DrawStages(answer);
    DrawThrowButton();
    return;
  }
  // Kept back while the piece walks, so the prize does not show before it lands.
  pending_.answer = answer;
  if (!pending_.isAnimating) ShowThrowResult();
}

void MonopolyCtrl::ShowThrowResult() {
  // Taking the answer out leaves pending_ empty, and OnClose then finds nothing more to credit.
  const Json answer = *std::exchange(pending_.answer, std::nullopt);
  // Where the server says the piece stands, should its walk have ended elsewhere.
  PlacePiece(std::max(board_.lattice, 1));
  reward_.Show(view_.root, answer);
  DrawThrowButton();
  DrawStages(answer);
}

void MonopolyCtrl::ClaimStage(int stage) {
  Loading().DoCall(
      [this, stage] {
        Http().MonopolyGetStageReward(
            life(), stage, [this, opening = openings_](const Json& answer) {
              Loading().DoStop();
              if (!IsOk(answer)) return;
              Module<RewardEffectCtrl>().New(Player().UpdatePlayer(answer));
              // Read turns missing values into 0, so only the throws are copied; taking the whole
              // result could send the piece back to the start.
              if (answer.Has("avail")) board_.avail = monopoly::BoardState::Read(answer).avail;
              if (answer.Has("stageStatus")) stageStatus_ = answer["stageStatus"];
              UpdateRedDot();
              if (!IsOpening(opening)) return;
              DrawStages(answer);
              DrawThrowButton();
            });
      },
      kStageClaimSeconds);
}

// A tap on the chosen tab does nothing; Rank and Record ask the server again each time they are
// chosen, unless a request is still out.
void MonopolyCtrl::SelectTab(int tab) {
  if (tab_ == tab) return;
  tab_ = tab;
  for (int other = Rank; other <= Help; ++other) {
    const Node button = view_.tabs.Child(Format("Tab_%s", other));
    button.SetSprite(other == tab ? "tab_click" : "tab_normal");
    button.Child("Label").SetColor(other == tab ? kChosenLabel : kOtherLabel);
  }
  view_.rankList.SetActive(tab == Rank);
  view_.recordList.SetActive(tab == Record);
  view_.help.SetActive(tab == Help);
  view_.noData.SetActive(false);
  view_.loadingList.SetActive(false);
  if (tab != Help) AskList(tab);
}

// At most one request per list is out at a time: coming back to a tab that still waits shows the
// loading sign and relies on the earlier answer.
void MonopolyCtrl::AskList(int tab) {
  bool& isOut = tab == Rank ? isRankOut_ : isRecordOut_;
  if (isOut) {
    view_.loadingList.SetActive(true);
    return;
  }
  isOut = true;
  view_.loadingList.SetActive(true);
  const auto answered = [this, tab](const Json& answer) {
    (tab == Rank ? isRankOut_ : isRecordOut_) = false;
    // The player may have moved to another tab: the list is still filled, but the loading and
    // no-data signs belong to the tab on show.
    if (tab_ == tab) view_.loadingList.SetActive(false);
    if (!IsOk(answer)) return;
    Json& rows = tab == Rank ? ranks_ : records_;
    // Stored before SetRows, because the row callbacks read ranks_ and records_ by index. Anything
    // but a list counts as empty.
    rows = answer["list"].IsList() ? answer["list"] : Json::List();
    const Node list = tab == Rank ? view_.rankList : view_.recordList;
    list.SetRows(opening(), rows.Items().size(), [this, tab](Node row, int index) {
      if (tab == Rank) return FillRankRow(row, index);
      FillRecordRow(row, index);
    });
    if (tab_ == tab) view_.noData.SetActive(rows.Items().empty());
  };
  if (tab == Rank) return Http().MonopolyRank(opening(), answered);
  Http().MonopolyRewardRecord(opening(), answered);
}

void MonopolyCtrl::FillRankRow(Node row, int index) const {
  const Json& entry = ranks_.At(index);
  const int rank = entry["rank"].Int();
  // Ranks 1 to 3 get a picture; every other, 0 included, shows its number.
  const bool isPodium = rank >= 1 && rank <= 3;
  row.Child("Name").SetLabel(EscapeMarkup(entry["nick"].Text()));
  row.Child("Rank").SetActive(isPodium);
  row.Child("Bom").SetActive(isPodium);
  if (isPodium) row.Child("Rank").SetSprite(Format("rank_%s", rank));
  row.Child("ComRank").SetActive(!isPodium);
  row.Child("ComRank").SetLabel(std::to_string(rank));
  row.Child("Reward").SetLabel(std::to_string(ReadAmount(entry["score"], 0)));
}

void MonopolyCtrl::FillRecordRow(Node row, int index) const {
  const Json& entry = records_.At(index);
  row.Child("Label").SetLabel(
      Format(_txt("[AE8173]%s %s\n%s[-]"), EscapeMarkup(entry["cdate"].Text()),
             EscapeMarkup(entry["ctime"].Text()), EscapeMarkup(entry["name"].Text())));
}

}  // namespace meja
