// The bank's password tab, on which the password is set or changed.
#pragma once

#include "Controller/Dialog/Bank/BankVisit.h"
#include "View/Dialog/Bank/BankView.h"

namespace meja {

class PasswordTab {
 public:
  PasswordTab(BankVisit& visit, BankPasswordView view);

  void ClearFields();

 private:
  struct Field {
    BankPasswordFieldView view;
    std::string placeholder;
    std::string digits = {};
  };

  void ShowFields() const;
  void ShowField(const Field& field, bool isRight) const;
  void Submit();

  BankVisit& visit_;
  Field new_;
  Field confirm_;
  Field* focus_ = nullptr;
};

}  // namespace meja
