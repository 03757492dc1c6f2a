// The table scene, and the named pools of display objects.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Task.h"
#include "Host/Scene/Node.h"

namespace meja {

class GameManager {
 public:
  // Replaces the table scene. The new one arrives a frame later, unless QuitGame comes first.
  void IntoGame(std::string_view name, Scope& scope, std::function<void(Node root)> ready);
  void QuitGame();
  // Until a screen has settled, the memory that its predecessor freed is still to be given back;
  // one task waits for it meanwhile.
  bool IsSettling() const { return !settling_.IsEmpty(); }

  // Creating a pool that exists with the same prefab changes nothing. At most `maximum` idle
  // objects are kept. The `initial` ones are made a few frames later, so that the screen that
  // creates the pool is drawn first; one asked for sooner is made then.
  void CreatePool(std::string_view name, int initial, int maximum, std::string_view prefab);
  // An object as its prefab made it, at the centre of the parent.
  Node GetPool(std::string_view name, Node parent);
  // Stops the object's tweens and takes it back. Does nothing for one that is not out.
  void ReleasePool(std::string_view name, Node object);
  // How many objects are out, over all pools.
  std::size_t TakenCount() const;
  std::size_t TakenCount(std::string_view pool) const;

 private:
  struct Pool {
    std::string prefab;
    std::size_t initial = 0;
    std::size_t maximum = 0;
    std::vector<Node> idle;
    std::vector<Node> taken;
  };

  void GiveBackFreedMemory(bool atTable);
  Task FillPools();

  Node scene_;
  Scope loading_;
  Scope settling_;
  Scope filling_;
  std::map<std::string, Pool, std::less<>> pools_;
};

GameManager& gameMgr();

}  // namespace meja
