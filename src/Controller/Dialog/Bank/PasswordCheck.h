// The window that asks for the bank password before the bank opens.
#pragma once

#include "Controller/Dialog/Bank/BankVisit.h"
#include "View/Dialog/Bank/BankView.h"

namespace meja {

struct KeyPress;

class PasswordCheck {
 public:
  // Opens the window. `passed` runs once the server has accepted a password and the window is gone.
  PasswordCheck(BankVisit& visit, BankCheckView view, std::function<void()> passed);

 private:
  void OnKey(KeyPress key);
  void Check();
  void Pass();

  BankVisit& visit_;
  BankCheckView view_;
  std::function<void()> passed_;
  std::string strCheckPwd_;
  bool isAccepted_ = false;
};

}  // namespace meja
