/*
 * Fills and runs the settlement box of a finished game. SetView arranges the players into rows,
 * fills each through SetRow and then starts the timed window. The tiles in the rows are borrowed
 * from a pool and remembered in tiles_, so each way of refilling or closing the box has to hand
 * them back through ReleaseTiles. The two buttons hide the box and either ask for another game or
 * leave.
 */
#include "GameGaple/GapleAccountView.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Controller/PlayerBadge.h"
#include "GameBase/DominoTile.h"
#include "GameBase/TurnTable/Settlement.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja::gaple {
namespace {

constexpr std::string_view kTiles = "GapleResultTile";
// Enough for a whole set, or four full hands of seven.
constexpr int kInitialTiles = 28;
constexpr int kMaxTiles = 28;
// No hand holds more; a longer list from the server shows its first tiles.
constexpr std::size_t kMostTiles = 7;
constexpr double kFirstTileX = 20;
constexpr double kTileStep = 55;

constexpr std::string_view kEndTypes[] = {"SINGLE", "DOUBLE", "TRIPLE", "QUARTET", "DEAD END"};

// Empty for an end type that the client does not know.
std::string EndTypeName(std::optional<int> overType) {
  // The server's types start at 1: 1 gives SINGLE and 5 gives DEAD END. A missing type reads as 0
  // and so has no name either.
  const int type = overType.value_or(0);
  if (type < 1 || type > static_cast<int>(std::size(kEndTypes))) return {};
  return _txt(kEndTypes[type - 1]);
}

}  // namespace

GapleAccountView::GapleAccountView(TableControl& owner, Node root, Hooks hooks)
    : owner_(owner),
      view_{root},
      hooks_(std::move(hooks)),
      window_(owner, view_.root, view_.lbWait, [this] { ReleaseTiles(); }) {
  gameMgr().CreatePool(kTiles, kInitialTiles, kMaxTiles, kTiles);
  view_.btnGoon.AddClick(owner_.scope(), [this] { OnGoonClick(); });
  view_.btnBack.AddClick(owner_.scope(), [this] { OnBackClick(); });
}

void GapleAccountView::SetView(const GapleResult& result, double seconds) {
  // Returns the tiles of an earlier result first; otherwise they would stay in the rows beneath
  // the new ones.
  ReleaseTiles();
  const std::vector<GapleResultPlayer>& players = result.players;
  std::vector<SettlementEntry> entries;
  for (const GapleResultPlayer& player : players) {
    // The entries keep the order of the players, so the indexes in the layout serve for both
    // lists.
    entries.push_back({.playerId = player.playerId, .change = player.change});
  }
  const SettlementLayout layout = ArrangeSettlement(kRules, entries, Player().playerId);
  const GapleResultPlayer* winner = layout.winner ? &players[*layout.winner] : nullptr;
  for (int number = 1; number <= GapleAccountWidgets::kRows; ++number) {
    const GapleAccountRow row = view_.Row(number);
    const std::optional<std::size_t> entry = layout.rows[number - 1];
    row.root.SetActive(entry.has_value());
    // A result without a winner marks no row, since an entry that is set never equals an empty
    // one.
    if (entry) SetRow(row, players[*entry], entry == layout.winner, result, winner);
  }
  window_.Show(seconds);
}

void GapleAccountView::SetRow(const GapleAccountRow& row, const GapleResultPlayer& player,
                              bool isWinner, const GapleResult& result,
                              const GapleResultPlayer* winner) {
  const PlayerPublicInfo info = PlayerPublicInfo::Parse(player.publicInfo);
  row.root.Set("winner", isWinner);
  ShowPlayerPhoto(row.playerPhoto, info.sex, info.avatar, info.vipLv);
  // A player's name may hold markup characters, which the label would otherwise interpret.
  row.playerName.SetLabel(EscapeMarkup(info.GetShortName()));
  row.money.SetLabel(SettlementChange(kRules, player.change));

  const std::string endType = EndTypeName(result.overType);
  row.winIcon.SetActive(isWinner);
  row.cardType.SetActive(isWinner && !endType.empty());
  row.cardTypeLabel.SetLabel(result.multiple ? Format("%s x%s", endType, *result.multiple)
                                             : endType);
  // The loss is spelled out only if there is a winner to compare with and a multiple. With ante
  // 100 and multiple 2, equal points give "-100 x 2", while 20 points against the winner's 5 give
  // "(5-20) x 100 x 2".
  const bool showsLoss = !isWinner && winner && result.multiple;
  row.loseDetail.SetActive(showsLoss);
  if (showsLoss) {
    const std::string ante = numberFormat(Config().roomAnte);
    row.loseDetail.SetLabel(
        player.points == winner->points
            ? Format("-%s x %s", ante, *result.multiple)
            : Format("(%s-%s) x %s x %s", winner->points, player.points, ante, *result.multiple));
  }

  row.numberBg.SetActive(true);
  row.numberLabel.SetLabel(std::to_string(player.points));
  const std::size_t count = std::min(player.tiles.size(), kMostTiles);
  for (std::size_t j = 0; j < count; ++j) {
    const Node tile = owner_.GetPool(kTiles, row.cardRoot);
    ShowTile(tile, player.tiles[j]);
    // The tiles run from 20 in steps of 55, so the seventh lies at 350.
    tile.SetLocalPosition({kFirstTileX + kTileStep * static_cast<double>(j), 0});
    // A pooled tile may still be turned from an earlier use.
    tile.SetRotation(0);
    tiles_.push_back(tile);
  }
}

void GapleAccountView::OnGoonClick() {
  // A second tap, after the box has hidden, must not send the request again.
  if (!IsActive()) return;
  soundMgr().PlayEffect(SoundName::Touch);
  // Taken before the box hides, so that the table's countdown goes on from where the box's stood.
  const double left = window_.left();
  if (hooks_.startBetweenGames) hooks_.startBetweenGames(left);
  Hide();
  // A player below the room's minimum leaves instead of asking for another game.
  if (!Config().CheckMoneyEnough(Config().minMoney)) {
    Module<GameCtrl>().QuitGame();
    return;
  }
  Net().Send(CLIENT_MSGGAPLE_PLAY_AGAIN);
}

void GapleAccountView::OnBackClick() {
  if (!IsActive()) return;
  Hide();
  Module<GameCtrl>().QuitGame();
}

// Emptying the list makes a repeated call harmless: Close calls this, and so does the window's
// callback, and no tile goes back to the pool twice.
void GapleAccountView::ReleaseTiles() {
  for (const Node& tile : tiles_) owner_.ReleasePool(tile);
  tiles_.clear();
}

void GapleAccountView::Close() {
  ReleaseTiles();
  window_.Close();
}

}  // namespace meja::gaple
