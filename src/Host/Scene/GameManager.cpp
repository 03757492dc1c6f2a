#include "Host/Scene/GameManager.h"

#include <fmt/core.h>
#include <malloc.h>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Art/PictureCache.h"
#include "Host/Scene/Internal/Stage.h"

namespace meja {
namespace {

void MoveUnder(Node object, QQuickItem* parent) {
  object.state()->item->setParent(parent);
  object.state()->item->setParentItem(parent);
}

// Every table covers the whole stage. The lobby below it is hidden meanwhile, so that it draws
// nothing and its pictures give their memory back.
void ShowLobby(bool shown) { Module<Stage>().layer(Layer::Lobby)->setVisible(shown); }

// Time enough for a new screen to be built and drawn.
constexpr double kSettleSeconds = 3;
// Destroyed views go with the next frame.
constexpr double kDeletedSeconds = 0.5;
// A table's scene arrives a frame after it is asked for, and is drawn in the frame after that.
constexpr int kFramesBeforeFilling = 3;

}  // namespace

// From one table to the next, the lobby stays hidden.
void GameManager::IntoGame(std::string_view name, Scope& scope, std::function<void(Node)> ready) {
  loading_.Clear();
  scene_.Destroy();
  loading_.After(0, [this, prefab = std::string(name), ready = Callback<Node>(scope, ready)] {
    if (!ready) {
      ShowLobby(true);
      return;
    }
    scene_ = viewMgr().CreateBox(prefab, Layer::Table);
    ShowLobby(!scene_);
    ready(scene_);
    GiveBackFreedMemory(/*atTable=*/true);
  });
}

void GameManager::QuitGame() {
  loading_.Clear();
  scene_.Destroy();
  ShowLobby(true);
  GiveBackFreedMemory(/*atTable=*/false);
}

// Once a screen has settled, the cached scenery of the one left goes, and the script engine
// collects the closed screen's objects, which it would otherwise keep until it next saw fit; at a
// table, the views kept for a quick reopening of the lobby's dialogs go too. Then what was freed
// goes back to the system: the allocator keeps the holes in its heap.
void GameManager::GiveBackFreedMemory(bool atTable) {
  settling_.Clear();
  settling_.After(kSettleSeconds, [this, atTable] {
    if (atTable) viewMgr().DropKeptViews();
    Module<PictureCache>().DropUnusedScenery();
    Module<Stage>().engine().collectGarbage();
    settling_.After(kDeletedSeconds, [] { malloc_trim(0); });
  });
}

void GameManager::CreatePool(std::string_view name, int initial, int maximum,
                             std::string_view prefab) {
  Pool& pool = pools_[std::string(name)];
  if (pool.prefab == prefab) return;
  for (const Node& object : std::exchange(pool.idle, {})) object.Destroy();
  pool.prefab = prefab;
  pool.initial = std::max(initial, 0);
  pool.maximum = std::max(initial, maximum);
  if (pool.initial > 0 && filling_.IsEmpty()) filling_.Run(FillPools());
}

Task GameManager::FillPools() {
  for (int i = 0; i < kFramesBeforeFilling; ++i) co_await NextFrame();
  Stage& stage = Module<Stage>();
  for (auto& [name, pool] : pools_) {
    while (pool.idle.size() + pool.taken.size() < pool.initial) {
      pool.idle.push_back(viewMgr().CreatePrefab(pool.prefab, stage.NodeOf(stage.wings())));
    }
  }
}

Node GameManager::GetPool(std::string_view name, Node parent) {
  const auto found = pools_.find(name);
  if (found == pools_.end()) LogFault(fmt::format("no pool is named {}", name));
  if (found == pools_.end() || !parent) return {};
  Pool& pool = found->second;
  Node object;
  if (!pool.idle.empty()) {
    object = pool.idle.back();
    pool.idle.pop_back();
  }
  if (object) {
    Module<Stage>().ForEachKnown(object.state()->item, &NodeState::Reset);
    MoveUnder(object, parent.state()->item);
  } else {
    object = viewMgr().CreatePrefab(pool.prefab, parent);
  }
  object.SetLocalPosition({});
  return pool.taken.emplace_back(object);
}

void GameManager::ReleasePool(std::string_view name, Node object) {
  const auto found = pools_.find(name);
  if (found == pools_.end()) return;
  Pool& pool = found->second;
  if (std::erase(pool.taken, object) == 0 || !object) return;
  if (pool.idle.size() >= pool.maximum || object.state()->prefab != pool.prefab) {
    return object.Destroy();
  }
  Stage& stage = Module<Stage>();
  stage.ForEachKnown(object.state()->item, &NodeState::Reset);
  MoveUnder(object, stage.wings());
  pool.idle.push_back(object);
}

std::size_t GameManager::TakenCount() const {
  std::size_t count = 0;
  for (const auto& [name, pool] : pools_) count += pool.taken.size();
  return count;
}

std::size_t GameManager::TakenCount(std::string_view pool) const {
  const auto found = pools_.find(std::string(pool));
  return found == pools_.end() ? 0 : found->second.taken.size();
}

GameManager& gameMgr() { return Module<GameManager>(); }

}  // namespace meja
