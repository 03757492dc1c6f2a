/*
 * Ties what a control starts and takes to its close: clicks hang on the scope, pooled objects wait
 * in taken_ beside their pool's name, and Close ends both.
 */
#include "GameBase/TableControl.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja {

void TableControl::Close() {
  scope_.Clear();
  OnClose();
  // The list is emptied before the walk, so a ReleasePool call made during it finds nothing and
  // cannot erase under the loop.
  for (const auto& [object, pool] : std::exchange(taken_, {})) gameMgr().ReleasePool(pool, object);
}

void TableControl::AddClick(Node button, std::function<void()> handler) {
  button.AddClick(scope_, [handler = std::move(handler)] {
    soundMgr().PlayEffect(SoundName::Touch);
    handler();
  });
}

Node TableControl::GetPool(std::string_view pool, Node parent) {
  return taken_.emplace_back(gameMgr().GetPool(pool, parent), pool).first;
}

void TableControl::ReleasePool(Node object) {
  const auto found = std::ranges::find(taken_, object, &decltype(taken_)::value_type::first);
  if (found == taken_.end()) return;
  // The pool's name lives in the entry, so the erase comes last.
  gameMgr().ReleasePool(found->second, object);
  taken_.erase(found);
}

bool TableControl::RefusesSpectator(SpectatorRule rule, TextKey refusal) const {
  if (rule == SpectatorRule::Allowed || table_.IsSeated()) return false;
  // Silence and Local match neither line: the answer is true, with no message from here.
  if (rule == SpectatorRule::Notice) Boxes().CreateNotice(_txt(refusal), kTableToastSeconds);
  if (rule == SpectatorRule::Toast) Toasts().CreateDropDown(_txt(refusal), kTableToastSeconds);
  return true;
}

}  // namespace meja
