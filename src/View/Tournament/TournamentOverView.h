// The widgets of the pop-up after a season's end.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct TopPlayerView {
  Node root;
  Node playerName = root.Child("PlayerName");
  Node playerPhoto = root.Child("PlayerPhoto");
  Node integral = root.Child("integral");
  Node award = root.Child("award");
};

struct TournamentOverView {
  static constexpr auto kPrefab = "TournamentOverView";
  static constexpr int RANKING_COUNT = 7;

  // Keeps nothing: each call looks up from rank again and builds a fresh row. The number goes into
  // the name unchanged, so place 3 gives Player3.
  TopPlayerView TopPlayer(int place) const {
    return {rank.Child("Player" + std::to_string(place))};
  }

  // Stays above the other nodes because their initialisers read it, and TopPlayer in turn reads
  // rank.
  Node root;
  Node overView = root.Child("OverView");
  Node loading = root.Child("Loading");
  Node partical = root.Child("partical");
  Node btnClose = root.Child("btn_Close");
  Node btnCheck = root.Child("btn_Check");
  Node lbTitle = root.Child("LbTitle");
  Node dataView = root.Child("DataView");
  Node timeLabel = root.Child("timeLabel");
  Node rank = root.Child("Rank");
  Node ranking = root.Child("LastSeason/ranking");
  Node noRanking = root.Child("LastSeason/noRanking");
};

}  // namespace meja
