// The Remi card area on its own layer, with the turn-table seats that bind its hands, at a table
// that stands for one and is never entered. The test hands it the records that the table's
// handlers would, and reads what the card area asked of the rest of the table.
#pragma once

#include <memory>
#include <vector>

#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/PokerControl.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"

namespace meja {

class RemiCards : public TableTest {
 protected:
  using Codes = std::vector<int>;
  static constexpr int kOwnSeat = 2;
  // The server seat of each screen place, with the player at seat 2.
  static constexpr int kSeatAt[] = {kOwnSeat, 3, 0, 1};

  // Cards by their codes: the suit times 256 plus the rank; Remi's suits are spades, hearts,
  // clubs, diamonds.
  static constexpr int Card(int suit, int rank) { return remi::CardCode(suit, rank); }
  static constexpr int k2S = remi::CardCode(1, 2);
  static constexpr int k7S = remi::CardCode(1, 7);
  static constexpr int k9H = remi::CardCode(2, 9);
  static constexpr int kJH = remi::CardCode(2, 11);
  static constexpr int kQC = remi::CardCode(3, 12);
  static constexpr int k4C = remi::CardCode(3, 4);
  static constexpr int kAD = remi::CardCode(4, 14);
  static constexpr int k10D = remi::CardCode(4, 10);

  void SetUp() override {
    TableTest::SetUp();
    sheet = TableSheet("#1f6b4a");
    seatLayer = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    pokerLayer = viewMgr().CreatePrefab("RemiPokerLayer", sheet);
    table = std::make_unique<StandInTable>();
    remi::PokerHooks hooks{
        .placeOf = [this](int seatId) -> std::optional<int> {
          const SeatPlace* seat = seats->GetPlayerSeat(seatId);
          return seat ? std::optional(seat->index()) : std::nullopt;
        },
        .sendDraw = [this](remi::Pile pile) { draws.push_back(pile); },
        .pileTapped = [this] { ++pileTaps; },
        .markDiscarded = [this](int code) { marked.push_back(code); },
        .playWinEffect = [this](int place) { winEffects.push_back(place); },
        .closeWinEffect = [this] { ++winEffectsClosed; },
        .handOpened = [this](int place) { opened.push_back(place); },
    };
    poker = std::make_unique<remi::PokerControl>(*table, pokerLayer, hooks);
    seats =
        std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{.selfSeatFixed = false},
                                      [this](int place) { return &poker->GetHandPoker(place); });
    poker->SetPokerHeapBtnActive(true);
  }

  void TearDown() override {
    shows.Clear();
    poker->Close();
    seats->Close();
    Frame();
    poker.reset();
    seats.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  static SeatRecord Seat(int seatId, const Codes& codes, const Codes& marks = {}) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus"};
    return {.playerId = 9100 + seatId,
            .seatId = seatId,
            .status = SeatState::WaitingForOthers,
            .playerMoney = 1'000'000,
            .cards = SeatCards{.pokerCount = static_cast<int>(codes.size()),
                               .pokerValue = codes,
                               .pokerMarks = marks},
            .publicInfo = PlayerPublicInfo{.name = kNames[seatId % 4]}.ToString()};
  }
  static SeatRecord Me(const Codes& codes, const Codes& marks = {}) {
    SeatRecord record = Seat(kOwnSeat, codes, marks);
    record.playerId = Player().playerId;
    record.publicInfo = Player().ToString();
    return record;
  }
  static Codes Hidden(int count) { return Codes(count, 0); }

  // As the table sync does it: the player's hand and the others' hidden hands, laid out.
  void Sync(const Codes& own, int others = 7) {
    poker->Release();
    seats->ResetSeats();
    seats->Reset();
    seats->SyncSeatPlayers(std::vector<SeatRecord>{
        Me(own), Seat(0, Hidden(others)), Seat(1, Hidden(others)), Seat(3, Hidden(others))});
    Advance(1.1s);
  }

  static remi::HandData Hand(const Codes& codes, const Codes& marks = {}) {
    remi::HandData hand;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      hand.cards.push_back({codes[i], i < marks.size() ? marks[i] : 0});
    }
    return hand;
  }

  remi::PokerHand& HandAt(int place) { return poker->GetHandPoker(place); }
  remi::PokerHand& Own() { return HandAt(0); }
  Codes CodesAt(int place) {
    Codes codes;
    for (const auto& card : HandAt(place).pokers()) codes.push_back(card ? card->number() : -1);
    return codes;
  }
  remi::PokerCard& OwnCard(int code) {
    for (const auto& card : Own().pokers()) {
      if (card && card->number() == code) return *card;
    }
    ADD_FAILURE() << "no own card " << code;
    return *Own().pokers().front();
  }
  // Cards taken from the pool, and those that the hands and the piles hold: a card that lies on
  // the table without being held is lost to the pool.
  int CardsOut() const { return static_cast<int>(gameMgr().TakenCount("RemiPoker")); }
  int CardsHeld() {
    int held = (poker->curDiscard() ? 1 : 0) + (poker->coveredDiscard() ? 1 : 0);
    for (int place = 0; place < remi::kHandPlaces; ++place) {
      for (const auto& card : HandAt(place).pokers()) held += card ? 1 : 0;
    }
    return held;
  }

  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node seatLayer;
  Node pokerLayer;
  std::unique_ptr<remi::PokerControl> poker;
  std::unique_ptr<SeatControl> seats;
  std::vector<remi::Pile> draws;
  int pileTaps = 0;
  Codes marked;
  std::vector<int> winEffects;
  int winEffectsClosed = 0;
  std::vector<int> opened;
  Scope shows;  // As the table's result task.
};

}  // namespace meja
