// The wealth rank: all players, or the player's friends, by their total gold. The first three
// stand on a podium, the rest in a list, and a line says where the player stands.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Common/Destinations/Social.h"
#include "Controller/Dialog.h"
#include "View/Dialog/Rank/RankView.h"

namespace meja {

class RankCtrl : public Dialog<RankView, RankScreen> {
 public:
  enum Tab { Global = 1, Friends = 2 };

  RankCtrl() : Dialog({.keepView = true}) {}

  std::optional<int> currentTab() const { return current_; }

 private:
  struct Entry {
    int rank = 0;
    int64_t playerId = 0;
    std::string name;
    std::string socialId;
    int sex = 0;
    int64_t money = 0;
    int vipLv = 0;
    int site = -1;  // Below 0 offline, 0 the lobby, above 0 the game being played.
  };
  struct Board {
    std::vector<Entry> entries;
    int myRank = 0;  // 0 when the player is not in the list.
  };
  // One tab in one opening: asked at its first selection, drawn from what came.
  struct TabState {
    bool isAsked = false;
    std::optional<Board> board;
  };

  static Board ReadBoard(const Json& answer);
  static std::string OwnLine(const Board& board);

  void OnCreate() override;
  void OnShown() override;
  void OnClose() override;

  void Select(int tab);
  void Ask(int tab);
  void Draw(int tab);
  void DrawPodium(int tab, const Board& board);
  void DrawRow(Node row, const Entry& entry, int myRank);
  void ShowPhoto(Node slot, const Entry& entry);
  void Invite();

  std::array<TabState, 2> tabs_;
  std::optional<int> current_;
};

}  // namespace meja
