// The tournament hall: each game's sit-and-go matches, the player's standing, and registration.
// It stays open, unseen, behind a match's table.
#pragma once

#include <array>

#include "Controller/Dialog.h"
#include "Controller/Pager.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "View/Tournament/TournamentView.h"

namespace meja {

class TournamentCtrl : public Dialog<TournamentView> {
 public:
  // Registers once the hall has been built, or is seen again after the table's close.
  void RegistNextMatch(GameType gameId, int gameLevel);
  // Brings the panels in.
  void Show();
  void SetRankReward(const Standing& standing) const;

 private:
  struct GameTab {
    GameType gameId;
    std::string_view name;
    Pager pager;
    std::vector<MatchRow> list = {};
  };

  void OnCreate() override;
  void OnClose() override;
  void OnCloseClick() override;
  bool OnEscape() override;

  void OnIndex(const Json& answer);
  void InitData();
  void SelectTab(GameTab& tab);
  void OnPage(GameTab& tab, const Json& answer, int page);
  void ShowMatches(const GameTab& tab);
  void SetMatchItemView(const MatchRowView& row, const GameTab& tab, int index);
  void SetMyInfoView() const;
  void RevealPanels(bool shown);

  void RegistMatch(const Registration& registration);
  void RegistPending();
  void ActiveSelf();

  std::array<GameTab, 2> tabs_{GameTab{GameType::Game99Sng, "Domino QQ", Pager(opening())},
                               GameTab{GameType::GamePokerSng, "Texas Poker", Pager(opening())}};
  int reqNum_ = 0;
  std::optional<Registration> pending_;
  Tween reveal_;
};

}  // namespace meja
