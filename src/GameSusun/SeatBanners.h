// What the comparison show writes over each seat's hand: the banner of an opened row's hand type,
// the row scores of the player's own seat, every seat's running total and the banner of a
// special hand. By screen place, which the hand of the same place shares.
#pragma once

#include <array>

#include "GameBase/TableControl.h"

namespace meja {
class SeatControl;
}

namespace meja::susun {

class SeatBanners final : public TableControl {
 public:
  static constexpr int kPlaceCount = 4;
  // How far above its hand's anchor each row's banner stands, front row first.
  static constexpr std::array<double, 3> kRowHeights = {201, 145, 85};

  // The layer holds "SeatBanner_0".. "SeatBanner_3", each over the anchor of its place's hand:
  // "WinBanner" and "PlainBanner" with their "Label", "Total", "SpecialBanner" with its "Label",
  // and on the player's own place "Row_1" to "Row_3".
  SeatBanners(TableCtrl& table, Node layer, SeatControl& seats,
              std::array<Node, kPlaceCount> handAnchors);

  // Row 1 to 3 and the server's type; a won row's banner plays, a lost one's is grey.
  void ShowOrderType(int place, int type, int row, bool won);
  // A special hand in place of rows, in gold at the middle row's height.
  void ShowSpecialOrderType(int place, int specialType);
  void HideOrderType(int place);
  void ShowSpecialCardEffect(int place, int specialType);
  void HideSpecialCardEffect();
  // A row opens: the own place shows its score, and every place adds it to its total.
  void ShowScore(int place, int first, int second, int row);
  void UpdateScore(int place, int total);
  int score(int place) const { return scores_.at(place); }
  // Totals back to 0 and hidden, the own row scores hidden.
  void HideScore();
  // Every banner and score away.
  void ResetAll();

 private:
  struct Place {
    Node root;
    Node win;
    Node plain;
    Node total;
    Node special;
    std::array<Node, 3> rows;
  };
  bool IsOwn(int place) const;
  Place* At(int place);
  void PlaceBanner(int place, Node banner, double height) const;

  SeatControl& seats_;
  std::array<Place, kPlaceCount> places_;
  std::array<Node, kPlaceCount> anchors_;
  std::array<int, kPlaceCount> scores_{};
};

// "+1", "-2"; with a second score not 0, "+1(+2)" or "-1(-3)".
std::string FormatRowScore(int first, int second);
// "+3" or "-3".
std::string FormatTotal(int total);

}  // namespace meja::susun
