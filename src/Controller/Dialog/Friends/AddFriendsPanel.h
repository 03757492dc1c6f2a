// The friends dialog's panel for new friends: four players whom the server recommends, and a search
// by player id. A request goes out from either; the row says so once the server has taken it.
#pragma once

#include <optional>

#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/Dialog/Friends/Strangers.h"
#include "View/Dialog/Friends/AddFriendsView.h"

namespace meja {

class AddFriendsPanel : public FriendsTab {
 public:
  void Show(FriendsDialog& dialog, Node panel) override;
  void Close() override;

 private:
  void Bind(FriendsDialog& dialog);
  void Leave(FriendsDialog& dialog);
  void Recommend(FriendsDialog& dialog);
  void Search(FriendsDialog& dialog);
  // `online` is empty where the server gives no state.
  void ShowPerson(FriendsDialog& dialog, Node row, const Stranger& person,
                  std::optional<bool> online);
  void AskToAdd(FriendsDialog& dialog, Node row, int64_t playerId);

  AddFriendsView view_;
};

}  // namespace meja
