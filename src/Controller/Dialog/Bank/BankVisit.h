// What the parts of the bank share from its opening to its close.
#pragma once

#include <functional>
#include <string>

#include "Controller/BaseCtrl.h"

namespace meja {

inline constexpr std::size_t kBankPasswordLength = 6;
inline constexpr double kBankNoticeSeconds = 2;

void ShowBankNotice(std::string message);

class BankVisit {
 public:
  using AnswerHandler = std::function<void(const Json& answer)>;
  enum class Sound { Click, Silent };
  // The window that the back key closes.
  enum class Window { Operate, Check, Help, Friends };

  BankVisit(BaseCtrl& bank, Scope& opening, Scope& life, Node loading)
      : bank_(bank), opening_(opening), life_(life), loading_(std::move(loading)) {}

  Scope& opening() { return opening_; }
  // For the requests whose answers count even after the close.
  Scope& life() { return life_; }

  // The button is deaf while the bank closes.
  void AddClick(Node button, std::function<void()> handler, Sound sound = Sound::Click);

  // Shows the loading layer, which takes every tap, until the handler that it returns is called.
  // A good answer goes to `record` even when the bank has closed, and then to `show` unless it has.
  AnswerHandler Await(AnswerHandler record, AnswerHandler show);

  // At once. The visit and all its parts are gone when this returns.
  void CloseBank() { bank_.Close(); }
  // Closes a window that lies over the operate window.
  void CloseOverlay(Node overlay);

  // Of the password that was entered during this visit, or else of the empty text.
  std::string PasswordDigest() const;

  Window front = Window::Operate;
  std::string strLastPwd;  // Never stored or logged.

 private:
  BaseCtrl& bank_;
  Scope& opening_;
  Scope& life_;
  Node loading_;
};

}  // namespace meja
