/*
 * Handles the player's turn buttons, his hand sorting buttons and the card record. SetControl
 * picks the action of a turn, OnButton turns a tap into a request, and the table then mostly
 * changes when the server's push comes back through the controller. The record runs apart from the
 * turns: its marks are filled from the server's list when it opens, updated card by card while it
 * stays open, and cleared when it closes.
 */
#include "GameRemi/OperateControl.h"

#include <string>

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/Navigator.h"
#include "Common/SoundName.h"
#include "Controller/PromptBox.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja::remi {
namespace {

constexpr std::string_view kRankLabels[] = {"2", "3",  "4", "5", "6", "7", "8",
                                            "9", "10", "J", "Q", "K", "A"};

struct CardMark {
  int suit;
  int rank;
};

// Nothing for a hidden card or a code that names no card.
std::optional<CardMark> ReadCode(int code) {
  // The suit is the high part and the rank the low byte: 523 = 2 * 256 + 11 is suit 2, rank 11.
  // The range check matters because callers index marks_ with the result directly.
  const int suit = code / 256;
  const int rank = code % 256;
  if (code <= 0 || suit < 1 || suit > OperateControl::kSuits || rank < OperateControl::kLowRank ||
      rank > OperateControl::kHighRank) {
    return std::nullopt;
  }
  return CardMark{suit, rank};
}

}  // namespace

OperateControl::OperateControl(TableCtrl& table, Node layer, OperateHooks hooks)
    : TableControl(table),
      hooks_(std::move(hooks)),
      btnCard_(layer.Child("BtnCard")),
      btnPass_(layer.Child("BtnPass")),
      btnWin_(layer.Child("BtnWin")),
      prompt_(layer.Child("Prompt")),
      group_(layer.Child("BtnsMyOperate")),
      btnCardtool_(group_.Child("BtnCardtool")),
      toolCount_(btnCardtool_.Child("CardtoolNum")),
      spent_(btnCardtool_.Child("followText")),
      record_(layer.Child("CardtoolView")),
      grid_(record_.Child("Cardtool")),
      hosting_(*this, layer.Child("Hosting"), GameServerCmd::User_CancelManagered_Req,
               [this] { Reset(); }) {
  const std::pair<Node, Button> buttons[] = {
      {btnCard_, Button::Card},
      {btnPass_, Button::Pass},
      {btnWin_, Button::Win},
      {group_.Child("BtnStraight"), Button::Straight},
      {group_.Child("BtnSamevalue"), Button::Samevalue},
      {btnCardtool_, Button::Cardtool},
  };
  for (const auto& [node, button] : buttons) {
    // An accepted tap plays the cards' own sound.
    node.AddClick(scope(), [this, button] { OnButton(button); });
  }
  AddClick(record_.Child("CardtoolIcon"), [this] { OnCardtoolIconClick(); });
  for (int suit = 1; suit <= kSuits; ++suit) {
    // The nodes are named from 1 and rows_ counts from 0, while marks_ is indexed by the suit
    // itself.
    rows_[suit - 1] = grid_.Child("ValueLabel_" + std::to_string(suit));
  }
  spent_.SetLabel("-1");
  spent_.SetActive(false);
  record_.SetActive(false);
  group_.SetActive(false);
  Reset();
  // The tool count can change away from this table, so the label follows the player's data.
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateRemiCardTool(); });
  UpdateRemiCardTool();
}

void OperateControl::SetControl(int seatId, int action) {
  // The reset comes before the checks, so that a turn of another seat, or one while hosted, still
  // takes away the last turn's buttons.
  Reset();
  if (IsHosted() || hooks_.ownSeat() != seatId) return;
  switch (action) {
    case OPERA_TYPE_GETTING:
      prompt_.SetLocalPosition(kPromptAt);
      break;
    case OPERA_TYPE_PUSH:
      btnCard_.SetLocalPosition(kDiscardAt);
      break;
    case OPERA_TYPE_WIN:
      btnPass_.SetLocalPosition(kPassAt);
      btnWin_.SetLocalPosition(kWinAt);
      break;
    default:
      break;
  }
}

void OperateControl::Reset() {
  btnCard_.SetActive(false);
  btnPass_.SetActive(false);
  btnWin_.SetActive(false);
  prompt_.SetActive(false);
}

void OperateControl::SetMyOperateBtnsActive(bool wish) {
  // The wish alone is not enough: without a part in the hand the group stays hidden. Hiding it
  // also closes the payment step that its card tool button can open.
  const bool shown = wish && hooks_.isPlaying();
  group_.SetActive(shown);
  if (!shown) Navigate().Open(ClosePropPayStep{});
}

void OperateControl::ManagedChange(int status) { hosting_.ManagedChange(status); }

void OperateControl::OnButton(Button button) {
  // A tap that follows too soon ends here, before the sound and before any request.
  if (IsTouchDelay(kTapSeconds)) return;
  soundMgr().PlayEffect(SoundName::PokerCheck);
  switch (button) {
    case Button::Pass:
      Net().Send(CLIENT_MSG_REMI_REQ_PASS);
      // A declined win goes on with a discard.
      Reset();
      btnCard_.SetLocalPosition(kDiscardAt);
      break;
    case Button::Win:
      Net().Send(CLIENT_MSG_REMI_REQ_WIN);
      // Nothing is hidden yet; the buttons stay until the next Reset, such as the one at the
      // hand's end.
      break;
    case Button::Card:
      OnDiscard();
      break;
    case Button::Straight:
    case Button::Samevalue: {
      ChangeCardReq change;
      change.set_change_type(button == Button::Straight ? CHANGE_TYPE_SHUN : CHANGE_TYPE_TONG);
      // The hand is not sorted here; the new order arrives with the server's answer.
      Net().Send(CLIENT_MSG_REMI_REQ_CHANGE_MODEL, change);
      break;
    }
    case Button::Cardtool:
      OnCardtool();
      break;
  }
}

void OperateControl::OnDiscard() {
  const std::optional<int> card = hooks_.selectedCard();
  if (!card) {
    Toasts().CreateDropDown(_txt("请选择要出的牌！"), kNoCardSeconds);
    return;
  }
  // The card stays in the hand until the server's broadcast of the discard reaches
  // OnThrowCardsHandler.
  PushCardReq discard;
  discard.set_push_card(*card);
  Net().Send(CLIENT_MSG_REMI_REQ_PUSH_CARD, discard);
}

void OperateControl::OnCardtool() {
  // An open record closes without a request. Otherwise nothing opens yet: the answer to the
  // request does that through SetCardtoolView, and a player without tools is sent to the payment
  // screen instead.
  if (isRecordOpen_) return CloseCardtoolView();
  if (Player().notetoolRemi > 0) {
    Net().Send(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
    return;
  }
  Navigate().Open(PropPayScreen{PaymentScene::Proppay_RoomRemi, btnCardtool_});
}

void OperateControl::IsUsedCardtool(bool used) {
  isUsed_ = used;
  UpdateRemiCardTool();
}

void OperateControl::UpdateRemiCardTool() const {
  toolCount_.SetLabel(std::to_string(Player().notetoolRemi));
}

void OperateControl::SetCardtoolView(const std::vector<int>& pushed) {
  // The answer's count stands even while the record is open already.
  UpdateRemiCardTool();
  // An answer that finds the record open leaves its marks as they are, since UpdateCardtoolView
  // keeps them current.
  if (isRecordOpen_) return;
  isRecordOpen_ = true;
  // Runs for the first opening of a hand only; a later one finds isUsed_ set, and so does one
  // after a sync that reports the tool as used.
  if (!isUsed_) {
    spent_.KillTweens();
    spent_.SetLocalPosition(kSpentFrom);
    spent_.Move(kSpentSeconds, kSpentTo).Then(scope(), [this] { spent_.SetActive(false); });
    IsUsedCardtool(true);
  }
  // A closing may still be running when the record opens again, so its tween goes first.
  record_.KillTweens();
  record_.SetActive(true);
  record_.ShowWindow(kGridSeconds);
  ClearMarks();
  for (const int code : pushed) {
    // Codes that name no card are skipped, and a code listed twice sets the same mark.
    if (const auto card = ReadCode(code)) marks_[card->suit][card->rank] = 1;
  }
  for (int suit = 1; suit <= kSuits; ++suit) DrawRow(suit);
}

void OperateControl::UpdateCardtoolView(int code, int mark) {
  // A closed record needs no tracking, because the next opening rebuilds the marks from the
  // server's list.
  if (!isRecordOpen_) return;
  const auto card = ReadCode(code);
  if (!card) return;
  marks_[card->suit][card->rank] = mark;
  DrawRow(card->suit);
}

void OperateControl::CloseCardtoolView() {
  if (!isRecordOpen_) return;
  // The flag drops before the animation ends, so a tap on the tool meanwhile counts as a request
  // to open.
  isRecordOpen_ = false;
  record_.KillTweens();
  record_.CloseWindow(kGridSeconds).Then(scope(), [this] {
    record_.SetActive(false);
    // Unfolds the grid for the next opening, in case the player had folded it.
    OnCardtoolIconClick(true);
  });
  // The marks go at once, so IsMarked already answers false while the window is still closing.
  ClearMarks();
}

bool OperateControl::IsMarked(int code) const {
  const auto card = ReadCode(code);
  return card && marks_[card->suit][card->rank] == 1;
}

void OperateControl::OnCardtoolIconClick(std::optional<bool> expand) {
  // Without an argument the grid toggles; with one it goes to that state, and the check below
  // keeps a grid already there from animating again.
  const bool next = expand.value_or(!isGridExpanded_);
  if (next == isGridExpanded_) return;
  isGridExpanded_ = next;
  grid_.KillTweens();
  if (next) {
    grid_.ShowWindow(kGridSeconds);
  } else {
    grid_.CloseWindow(kGridSeconds);
  }
}

void OperateControl::DrawRow(int suit) const {
  std::string row;
  for (int rank = kHighRank; rank >= kLowRank; --rank) {
    // The labels start at kLowRank, so the span up to kHighRank must not outgrow the 13 entries.
    // The row itself runs from the highest rank down.
    const std::string_view label = kRankLabels[rank - kLowRank];
    row += Format(marks_[suit][rank] == 1 ? "[bdb6ab]%s  [-]" : "[292823]%s  [-]", label);
  }
  rows_[suit - 1].SetLabel(row);
}

void OperateControl::ClearMarks() {
  marks_ = {};
  for (int suit = 1; suit <= kSuits; ++suit) DrawRow(suit);
}

}  // namespace meja::remi
