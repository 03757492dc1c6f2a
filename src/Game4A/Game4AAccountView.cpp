#include "Game4A/Game4AAccountView.h"

namespace meja::game4a {

Game4AResult Game4AResult::Of(const GameOverPushMsg& over) {
  Game4AResult result;
  for (const PlayerInfo& player : over.player_info()) result.seatIds.push_back(player.seat_id());
  return result;
}

Game4AAccountView::Game4AAccountView(TableControl& owner, Node root, Hooks)
    : owner_(owner), root_(root) {}

void Game4AAccountView::SetView(const Result&, double) {}
void Game4AAccountView::OnGoonClick() {}
void Game4AAccountView::OnBackClick() {}
void Game4AAccountView::Hide() {}
void Game4AAccountView::Close() {}

}  // namespace meja::game4a
