// The hall kit's betting controls on a running table, with the seats of a banker hall where a test
// puts them: the chip selector, the four areas, their chips and the history panel.
#pragma once

#include <map>
#include <memory>

#include "Common/Destinations/Store.h"
#include "Game99/Game99Ctrl.h"
#include "Game99/ScriptedTable.h"
#include "GameBase/Hall/BetAreaControl.h"
#include "GameBase/Hall/RecordControl.h"
#include "Host/Scene/GameManager.h"

namespace meja {

// A test calls Build once the table is joined, then Sync to set the chip values and the limit, and
// only then taps or plays bets. Taps on the areas end up in taps and offers of gold in quickPays,
// so a test reads both instead of looking at the screen.
class AreaKitTable : public game99::ScriptedTable {
 protected:
  static constexpr int64_t kScale[] = {100, 1'000, 10'000, 100'000, 1'000'000};

  void SetUp() override {
    ScriptedTable::SetUp();
    quickPays = Watch<QuickPayScreen>();
    Player().money = 100'000'000;
    Join(Room({Other(1), Other(2)}));
  }

  void TearDown() override {
    // The controls close before the base class tears down, because they were built on its table
    // and its nodes.
    for (TableControl* control : Controls()) control->Close();
    ScriptedTable::TearDown();
  }

  // The banker QiuQiu hall's record unless given another.
  void Build(const AreaBetRules& hallRules = {}) {
    rules = hallRules;
    game99::Game99Ctrl& table = Module<game99::Game99Ctrl>();
    const Node chipsLayer = Widget("ChipsLayer");
    const Node scene = chipsLayer.Parent();
    // The hall's own seats stand where the test says; the table's would be in the way.
    scene.Child("SeatsLayer").SetActive(false);
    scene.Child("StateLayer").SetActive(false);
    // The chips and the areas need each other: the chips ask where an area lies, and the areas are
    // built with the chips. The lambda looks up areas when it is called, so the chips can be made
    // first, but no area position may be asked for until areas is set below.
    HallPlaces places{
        .seat = [this](int seatId) -> std::optional<Vec2> {
          // A seat that the test has not placed gives no position, which is how a bet from an
          // unknown seat such as 12 is played.
          const auto found = seats.find(seatId);
          if (found == seats.end()) return {};
          return found->second;
        },
        .area = [this](int areaId) { return areas->GetAreaPos(areaId); },
    };
    chips = std::make_unique<AreaChipsControl>(table, chipsLayer, places, rules);
    const auto mount = [&](std::string_view prefab) {
      // The pool has to exist under the prefab's name before GetPool can take the view from it.
      gameMgr().CreatePool(prefab, 0, 1, prefab);
      const Node view = chips->GetPool(prefab, scene);
      view.SetDepth(100);
      return view;
    };
    const Node table4 = mount("HallBetTable");
    const Node selectorView = mount("HallChipSelector");
    selectorView.SetLocalPosition({0, -270});
    const Node recordLayer = mount("HallRecordPanel");
    selector = std::make_unique<BetControl>(table, selectorView, chips->bets(), rules);
    areas = std::make_unique<BetAreaControl>(
        table, table4, *chips, *selector, rules, [this] { return isBetting; },
        [this](const AreaTap& tap) { taps.push_back(tap); });
    record = std::make_unique<RecordControl>(table, recordLayer);
  }

  // As the hall's sync does.
  void Sync(int64_t remainBet, std::span<const int64_t> scale = kScale) {
    // The old chips and lit areas go first. The new values must be in the bet list before
    // SetControl, since the selector was built on that same list and picks its default chip from
    // it.
    chips->Release();
    areas->ResetArea();
    chips->SetBetList(scale);
    selector->SetControl(remainBet);
    Advance(300ms);
  }

  // Users come before what they use, so the areas close before the selector and the chips.
  // Controls that were not built are left out, which lets a test end without calling Build.
  std::vector<TableControl*> Controls() const {
    std::vector<TableControl*> all;
    for (TableControl* control : std::initializer_list<TableControl*>{
             record.get(), areas.get(), selector.get(), chips.get()}) {
      if (control) all.push_back(control);
    }
    return all;
  }

  AreaBetRules rules;
  std::map<int, Vec2> seats = {{kNoSeat, {-560, -300}},
                               {kBankerSeat, {0, 250}},
                               {1, {-560, 60}},
                               {2, {560, 60}},
                               {kOwnInfoSeat, {-420, -300}}};
  // Read through a lambda at the moment of a tap, so a test can open or close the betting between
  // two taps.
  bool isBetting = true;
  std::vector<AreaTap> taps;
  std::shared_ptr<std::vector<QuickPayScreen>> quickPays;
  // The order of these members matters: they are destroyed from the last to the first, so the
  // chips outlive the selector and the areas that refer to them.
  std::unique_ptr<AreaChipsControl> chips;
  std::unique_ptr<BetControl> selector;
  std::unique_ptr<BetAreaControl> areas;
  std::unique_ptr<RecordControl> record;
};

}  // namespace meja
