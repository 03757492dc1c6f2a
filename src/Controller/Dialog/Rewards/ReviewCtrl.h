// The rating prompt after a game: once ever, for a player who has signed in three times and won
// three games in a row outside tournaments, while the server's `rating` switch is on.
#pragma once

#include <string_view>

#include "Common/LogEvent.h"
#include "Controller/Dialog.h"
#include "View/Dialog/Rewards/AfterGameView.h"

namespace meja {

class ReviewCtrl : public Dialog<ReviewView> {
 public:
  // At each lobby login: counts the logins and the wins in a row until the prompt has shown.
  void AddListener();
  // After a table has closed: queues the prompt when it is due.
  void AddReviewAction();

  // Whether it hears the logins and results, which it does from a lobby login while the server's
  // switch allows the offer, until the offer has opened.
  bool IsListening() const { return !counting_.IsEmpty(); }

 private:
  bool IsCounting() const;
  void OnCreate() override;
  void OnCloseClick() override { Choose(LogEvent::Review_Close, {}); }
  void OnClose() override;
  void Choose(std::string_view choice, std::function<void()> then);

  Scope counting_;
  std::string_view choice_ = LogEvent::Review_Close;
};

}  // namespace meja
