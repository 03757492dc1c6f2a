/*
 * Runs the panel on which the player arranges thirteen cards. SetControl takes the hand from a
 * hook, fills the cards and starts the countdown. Drops and the row switch then change cards_,
 * hand_ and, through a hook, the seat's hand, which must stay in step; each change is sent and
 * followed by CheckRows. SetGroupTipsView offers suggestions, and choosing one replaces the whole
 * arrangement. hand_ is the gate: OnDragSwap, OnSwitch, OnSubmit and SelectItem return early
 * without it, and Reset and OnClose drop it first.
 */
#include "GameSusun/OperateControl.h"

#include <algorithm>

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/Navigator.h"
#include "Common/SoundName.h"
#include "GameBase/PlayingCard.h"
#include "GameSusun/GuideGameControl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {
namespace {

// The first shows when the panel is made; the rotation then draws any of them.
const TextKey kTips[] = {
    TextKey{"同花顺 > 铁支 > 葫芦 > 同花 > 顺子 > 三条 > 两对 > 一对 > 高牌"},
    TextKey{"每一墩的牌力需比上一墩大，否则为爆牌"},
    TextKey{"在某些牌局中，将对子摆放在头墩或有奇效"},
    TextKey{"若牌力有限，努力的保住一墩避免打枪，少输当赢"},
};

// A key of the row check, translated; nothing for a number that names no type.
std::string NameOf(std::string_view key) {
  return key.empty() ? std::string() : _txt(TextKey{key});
}

constexpr Color kNormalOutline{0.17, 0.21, 0.49};
constexpr Color kSelectedOutline{0.69, 0.2, 0.08};

}  // namespace

OperateControl::OperateControl(TableCtrl& table, Node layer, OperateHooks hooks)
    : TableControl(table),
      hooks_(std::move(hooks)),
      root_(layer.Child("OperatePanel")),
      pokerView_(root_.Child("PokerView")),
      selectView_(root_.Child("SelectView")),
      arrow_(selectView_.Child("SelectArrow")),
      alarm_(pokerView_.Child("AlarmClock")),
      btnSubmit_(pokerView_.Child("BtnSubmit")),
      btnSwitch_(pokerView_.Child("BtnSwitch")),
      btnUseProp_(pokerView_.Child("BtnUseProp")),
      count_(btnUseProp_.Child("LbTips")),
      descript_(pokerView_.Child("LbDescript")),
      pokerPlace_(pokerView_.LocalPosition()),
      selectPlace_(selectView_.LocalPosition()),
      countdown_(alarm_.Child("LbTime"), {.roundsDown = true}) {
  for (int row = 1; row <= kRowCount; ++row) {
    orderLabels_[row - 1] = pokerView_.Child("OrderLabel" + std::to_string(row));
    orderStates_[row - 1] = pokerView_.Child("OrderState" + std::to_string(row));
  }
  std::vector<Node> objects;
  for (int position = 1; position <= kHandSize; ++position) {
    const Node object = pokerView_.Child("Poker_" + std::to_string(position));
    cards_.push_back({object, pokerView_.Child("Border_" + std::to_string(position))});
    objects.push_back(object);
  }
  dragSwap_ = std::make_unique<DragSwap>(scope(), std::move(objects));
  dragSwap_->SetDragSwapCallback(
      [this](DragSwap::Kind kind, int a, int b) { OnDragSwap(kind, a, b); });
  // Made before the click handlers below, since each of them calls CloseGuide, which uses guide_
  // without a null test.
  guide_ = std::make_unique<GuideGameControl>(scope(), layer.Child("GuideGameView"));
  pokerView_.SetActive(false);
  selectView_.SetActive(false);
  root_.SetActive(false);
  descript_.SetLabel(_txt(kTips[0]));
  // Each click closes the tip box as well.
  // The submit plays its own click sound: the countdown submits without one.
  btnSubmit_.AddClick(scope(), [this] {
    CloseGuide();
    OnSubmit(true);
  });
  btnSwitch_.AddClick(scope(), [this] {
    CloseGuide();
    OnSwitch();
  });
  btnUseProp_.AddClick(scope(), [this] {
    CloseGuide();
    OnUseProp();
  });
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateCount(); });
  UpdateCount();
}

// Defined here because the header only declares GuideGameControl, and the unique_ptr needs the
// complete type to destroy it.
OperateControl::~OperateControl() = default;

void OperateControl::SetControl(int countDown) {
  // This hook is called without a test, unlike the other two, so it must be set.
  std::optional<ArrangedHand> hand = hooks_.arrangingHand();
  if (!hand) return;
  hand_ = std::move(hand);
  root_.SetActive(true);
  // A special hand is kept in hand_, but its cards are not laid out and no countdown starts.
  if (hand_->special != 0) return;
  for (int position = 1; position <= kHandSize; ++position) {
    // Positions past the end of the codes get 0: with ten codes, positions 11 to 13 do.
    const int code = position <= std::ssize(hand_->codes) ? hand_->codes[position - 1] : 0;
    ShowCard(cards_[position - 1], code);
  }
  SetView1();
  StartCountdown(countDown);
}

// Puts the panel into its arranging state and brings back the two buttons that SetView2 hides. The
// cards must have been filled before, because CheckRows judges the codes they hold.
void OperateControl::SetView1() {
  ClearSelection();
  dragSwap_->SetDragSwapEnable(true);
  pokerView_.SetLocalPosition({});
  selectView_.SetActive(false);
  btnSwitch_.SetActive(true);
  btnUseProp_.SetActive(true);
  UpdateCount();
  CheckRows();
  if (GuideGameControl::IsOpenGuide()) guide_->New();
  RotateTips();
}

void OperateControl::RotateTips() {
  // Clearing first keeps a single rotation running however often SetView1 is called. Each run
  // queues the next one, and the same tip may be drawn twice in a row.
  tips_.Clear();
  tips_.After(kTipSeconds, [this] {
    tipIndex_ = Module<Random>().Int(0, std::ssize(kTips) - 1);
    descript_.SetLabel(_txt(kTips[tipIndex_]));
    RotateTips();
  });
}

std::string OperateControl::tip() const { return descript_.Label(); }

std::vector<int> OperateControl::PanelCodes() const {
  std::vector<int> codes;
  for (const PanelCard& card : cards_) codes.push_back(card.code);
  return codes;
}

void OperateControl::ShowCard(PanelCard& card, int code) {
  card.code = code;
  // A code that does not decode gives rank 0, suit 1 and faceUp false.
  const std::optional<CardFace> face = DecodeCard(code);
  card.object.Set("rank", face ? face->rank : 0);
  card.object.Set("suit", face ? static_cast<int>(face->suit) : 1);
  card.object.Set("faceUp", face.has_value());
  card.object.SetScale(1);
  card.isMark = true;  // The first mark is always drawn.
  MarkCard(card, false);
}

// Skips a state that is already set, so isMark must match what the object shows. That is why
// ShowCard sets it to true before clearing the mark, and why Exchange swaps it together with the
// object.
void OperateControl::MarkCard(PanelCard& card, bool mark) {
  if (mark == card.isMark) return;
  card.isMark = mark;
  card.object.Set("marked", mark);
}

void OperateControl::CheckRows() {
  std::array<RowCard, kHandSize> hand;
  for (int index = 0; index < kHandSize; ++index) hand[index] = RowCardOf(cards_[index].code);
  // The check judges thirteen known cards only: a hand that the server sent without its faces
  // names no rows rather than judging the backs.
  if (!std::ranges::all_of(hand, IsKnownCard)) {
    for (int row = 0; row < kRowCount; ++row) {
      orderStates_[row].SetActive(false);
      orderLabels_[row].SetLabel("");
    }
    for (PanelCard& card : cards_) MarkCard(card, false);
    return;
  }
  const RowVerdict rows = VerifyPokers(hand);
  for (int row = 0; row < kRowCount; ++row) {
    // The sprite follows results while the label follows types, so the verdict on a row and its
    // name are independent.
    const bool isRight = rows.results[row] != PokerType::Fault;
    orderStates_[row].SetSprite(isRight ? "sprite_right" : "sprite_wrong");
    orderStates_[row].SetActive(true);
    orderLabels_[row].SetLabel(NameOf(GetStackName(rows.types[row])));
  }
  for (int position = 1; position <= kHandSize; ++position) {
    PanelCard& card = cards_[position - 1];
    const std::vector<int>& marks = rows.marks[RowOf(position - 1)];
    // The remainder keeps the low byte of the code: 526 gives 14. Two cards of one row with the
    // same low byte are therefore marked together.
    const int rank = card.code % 256;
    MarkCard(card, std::ranges::find(marks, rank) != marks.end());
  }
}

// DragSwap counts from 0 and the panel from 1, hence the added 1. A tap carries its card in b.
void OperateControl::OnDragSwap(DragSwap::Kind kind, int a, int b) {
  if (!hand_) return;
  if (kind == DragSwap::Kind::Tap) return OnTap(b + 1);
  OnDrop(a + 1, b + 1);
}

// Moves the highlight without exchanging anything. With 3 selected, a tap on 5 unlights 3 and
// lights 5; a second tap on 5 unlights it and sets selected_ back to 0.
void OperateControl::OnTap(int position) {
  if (position < 1 || position > kHandSize) return;
  if (selected_ > 0) cards_[selected_ - 1].border.SetSprite("border_normal");
  if (position == selected_) {
    selected_ = 0;
  } else {
    cards_[position - 1].border.SetSprite("border_select");
    selected_ = position;
  }
  CloseGuide();
}

// The exchange comes first: it fills the record that is sent, and it puts the codes in the order
// that CheckRows judges.
void OperateControl::OnDrop(int a, int b) {
  std::vector<std::array<int, 4>> records;
  Exchange(a, b, records);
  SendExchange(records);
  ClearSelection();
  CheckRows();
  CloseGuide();
}

void OperateControl::Exchange(int m, int n, std::vector<std::array<int, 4>>& records) {
  soundMgr().PlayEffect(SoundName::SusunSwapCard);
  // Recorded before the swaps, so each code stands beside the place it is leaving. The places
  // count from 0: exchanging positions 4 and 9 records the code at 4 with 3 and the code at 9 with
  // 8.
  records.push_back({cards_[m - 1].code, m - 1, cards_[n - 1].code, n - 1});
  // The borders stay at their places; the cards move.
  std::swap(cards_[m - 1].object, cards_[n - 1].object);
  std::swap(cards_[m - 1].code, cards_[n - 1].code);
  std::swap(cards_[m - 1].isMark, cards_[n - 1].isMark);
  if (hooks_.swapInHand) hooks_.swapInHand(m, n);
  // The own hand may hold fewer codes than the panel has places, so it is indexed only when it is
  // full.
  if (hand_ && std::ssize(hand_->codes) == kHandSize) {
    std::swap(hand_->codes[m - 1], hand_->codes[n - 1]);
  }
}

void OperateControl::SendExchange(const std::vector<std::array<int, 4>>& records) const {
  UserExchangPosReqMsg message;
  // The names must follow the order in which Exchange fills the record. All four are ints, so a
  // mix-up would still compile.
  for (const auto& [startPoker, startPos, endData, endPos] : records) {
    PokerExchangInfo& info = *message.add_exchange_poker();
    info.set_start_poker(startPoker);
    info.set_start_pos(startPos);
    info.set_end_data(endData);
    info.set_end_pos(endPos);
  }
  Net().Send(CLIENT_MSGSU_REQUEST_CHANGE, message);
}

void OperateControl::ClearSelection() {
  // A drop or a switch leaves no border lit, whichever was selected.
  for (const PanelCard& card : cards_) card.border.SetSprite("border_normal");
  selected_ = 0;
}

void OperateControl::OnSwitch() {
  if (!hand_ || isSwitchLocked_) return;
  ClearSelection();
  std::vector<std::array<int, 4>> records;
  // Positions 4 to 8 trade with 9 to 13: 4 with 9, and at the end 8 with 13. The five records go
  // out in one message.
  for (int m = 4; m <= 8; ++m) {
    // There was no drag here, so DragSwap is told of the exchange itself. Its indexes count from
    // 0: for m = 4 they are 3 and 8, the positions 4 and 9 of the next call.
    dragSwap_->SwapObjects(m - 1, m + 4);
    Exchange(m, m + 5, records);
  }
  SendExchange(records);
  CheckRows();
  // Further clicks are ignored until the timer ends. Reset does not clear the lock; it runs out by
  // itself.
  isSwitchLocked_ = true;
  switchLock_.After(kSwitchLockSeconds, [this] { isSwitchLocked_ = false; });
}

// Sends the codes in position order, with userClick telling a click from an expired countdown.
// Nothing is closed here: hand_ and the panel stay until Reset or OnClose.
void OperateControl::OnSubmit(bool userClick) {
  if (!hand_) return;
  if (userClick) soundMgr().PlayEffect(SoundName::Touch);
  UserFinishExchangReqMsg message;
  for (const int code : PanelCodes()) message.add_poker_data(code);
  message.set_user_click(userClick);
  Net().Send(CLIENT_MSGSU_FINISH_CHANGE, message);
}

void OperateControl::OnUseProp() {
  soundMgr().PlayEffect(SoundName::Touch);
  if (Player().trimtool > 0) {
    // Only the request for suggestions is held back by the touch delay; without a prop the payment
    // screen opens on every click. The count is not lowered here, and its label is redrawn on
    // Update_Player and when the suggestions arrive.
    if (IsTouchDelay(kPropTapSeconds)) return;
    Net().Send(CLIENT_MSGSU_REQ_GROUP_TIP);
    return;
  }
  Navigate().Open(PropPayScreen{PaymentScene::Proppay_RoomSusun, btnUseProp_});
}

void OperateControl::UpdateCount() const { count_.SetLabel(std::to_string(Player().trimtool)); }

void OperateControl::StartCountdown(double seconds) {
  StopCountdown();
  countdown_.Start(
      seconds,
      [this] {
        // Ends the shaking and its sound before the arrangement is submitted as it stands.
        StopCountdown();
        OnSubmit(false);
      },
      [this](int second) { OnSecond(second); });
}

void OperateControl::OnSecond(int second) {
  // The whole second shown is the one below the time left: 4 stands for 5 s or less.
  if (isShaking_ || second >= kShakeFrom || countdown_.left() <= 0) return;
  isShaking_ = true;
  alarm_.PlayAnimation("shake");
  shaking_.After(countdown_.left(), [this] { alarm_.StopAnimation("shake"); });
  soundMgr().PlayEffect(SoundName::Countdown);
}

void OperateControl::StopCountdown() {
  countdown_.Stop();
  // StopEffect names no sound, so it is called only when the shaking has started one.
  if (isShaking_) soundMgr().StopEffect();
  isShaking_ = false;
  shaking_.Clear();
  alarm_.StopAnimation("shake");
  // Sets the clock upright again, at whatever angle the shake stopped.
  alarm_.SetRotation(0);
}

void OperateControl::SetGroupTipsView(const std::vector<Suggestion>& suggestions) {
  UpdateCount();
  if (!hand_) return;
  // Must come before the loop: it creates items_ on first use, and it sets current_ to 0, without
  // which SelectItem(1) could take the first item for the current one and return.
  SetView2();
  for (int i = 0; i < kSuggestions; ++i) {
    Item& item = items_[i];
    // Drops what an earlier answer left. With two suggestions, items 3 to 5 stay without one and
    // SelectItem turns them away; suggestions beyond the fifth are not used.
    item.suggestion.reset();
    if (i >= std::ssize(suggestions)) {
      item.object.SetActive(false);
      continue;
    }
    const Suggestion& suggestion = suggestions[i];
    item.suggestion = suggestion;
    std::string label;
    if (suggestion.special != 0) {
      label = NameOf(GetSpecialName(suggestion.special));
    } else {
      for (const int type : suggestion.rowTypes) {
        if (!label.empty()) label += '\n';
        label += NameOf(GetStackName(type));
      }
    }
    item.label.SetLabel(label);
    item.object.SetLocalPosition(item.place);
  }
  // The first suggestion is taken at once, not just highlighted: the cards and the own hand
  // change, and its index goes to the server.
  if (!suggestions.empty()) SelectItem(1);
}

void OperateControl::SetView2() {
  selectView_.SetLocalPosition({kListEntersFrom, selectPlace_.y});
  // Moves left over from an earlier call are ended first, so that they do not compete with the new
  // ones.
  pokerView_.KillTweens();
  selectView_.KillTweens();
  pokerView_.Move(kSlideSeconds, pokerPlace_);
  selectView_.Move(kSlideSeconds, selectPlace_);
  btnSwitch_.SetActive(false);
  btnUseProp_.SetActive(false);
  // Built once and kept until OnClose, so the click handlers are added a single time and place
  // holds the position each item had at that moment.
  if (items_.empty()) {
    for (int i = 1; i <= kSuggestions; ++i) {
      const Node object = selectView_.Child("Select_" + std::to_string(i));
      items_.push_back({object, object.Child("Label"), object.LocalPosition(), std::nullopt});
      AddClick(object, [this, i] { SelectItem(i); });
    }
  }
  for (const Item& item : items_) {
    item.object.SetSprite("special_normal");
    item.label.SetColor(kNormalOutline);
  }
  current_ = 0;
}

void OperateControl::SelectItem(int index) {
  if (!hand_ || index == current_ || index < 1 || index > std::ssize(items_)) return;
  const Item& item = items_[index - 1];
  if (!item.suggestion) return;
  if (current_ > 0) {
    items_[current_ - 1].object.SetSprite("special_normal");
    items_[current_ - 1].label.SetColor(kNormalOutline);
  }
  current_ = index;
  item.object.SetSprite("special_select");
  item.label.SetColor(kSelectedOutline);
  arrow_.SetLocalPosition({arrow_.LocalPosition().x, item.place.y});
  const Suggestion& suggestion = *item.suggestion;
  for (int position = 1; position <= kHandSize; ++position) {
    const int code = position <= std::ssize(suggestion.codes) ? suggestion.codes[position - 1] : 0;
    ShowCard(cards_[position - 1], code);
  }
  // ShowCard has cleared every mark, so the rows are checked again for the new cards.
  CheckRows();
  hand_->codes = suggestion.codes;
  hand_->special = suggestion.special;
  if (hooks_.takeSuggestion) hooks_.takeSuggestion(suggestion);
  ExchangePokerFromGroupTips message;
  // Items count from 1 and the message from 0: choosing item 3 sends 2.
  message.set_tips_index(index - 1);
  Net().Send(SERVER_MSGSU_EXCHANGE_TIPS, message);
}

// Ends the arrangement but keeps items_ and the tip rotation, which only OnClose drops. hand_ goes
// first, so a late tap, submission or group-tips answer finds no hand and changes no cards.
void OperateControl::Reset() {
  hand_.reset();
  StopCountdown();
  dragSwap_->SetDragSwapEnable(false);
  pokerView_.KillTweens();
  selectView_.KillTweens();
  pokerView_.SetActive(false);
  selectView_.SetActive(false);
  root_.SetActive(false);
  ClearSelection();
  CloseGuide();
  Navigate().Open(ClosePropPayStep{});
}

void OperateControl::CloseGuide() { guide_->Close(); }

void OperateControl::OnClose() {
  hand_.reset();
  StopCountdown();
  tips_.Clear();
  guide_->Close();
  items_.clear();
}

}  // namespace meja::susun
