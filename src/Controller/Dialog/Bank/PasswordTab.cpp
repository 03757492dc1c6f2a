/*
 * Edits two fields of digits with one keypad and sends the new password when both agree. The keys
 * go to the field that focus_ points to, and every edit or change of focus redraws both fields.
 * After the server accepts, the visit's password is replaced, so that later requests carry the
 * digest of the new one.
 */
#include "Controller/Dialog/Bank/PasswordTab.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Bank/Keypad.h"
#include "Host/Io/Encoding.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {

PasswordTab::PasswordTab(BankVisit& visit, BankPasswordView view)
    : visit_(visit),
      new_{view.newField, _txt("输入6位数字密码")},
      confirm_{view.confirmField, _txt("确认输入密码")} {
  // The handlers keep pointers to these members, so the tab must stay where it was built.
  for (Field* field : {&new_, &confirm_}) {
    const auto focus = [this, field] {
      focus_ = field;
      ShowFields();
    };
    visit_.AddClick(field->view.root, focus, BankVisit::Sound::Silent);
  }
  BindKeypad(visit_, view.keypad, [this](KeyPress key) {
    // Until a field has been tapped there is no focus and the keys do nothing.
    if (focus_ && key.Edit(focus_->digits, kBankPasswordLength)) ShowFields();
  });
  visit_.AddClick(view.btnSet, [this] { Submit(); });
  view.btnSet.SetLabel(_txt(visit_.strLastPwd.empty() ? "设置密码" : "重置密码"));
  ShowFields();
}

void PasswordTab::ClearFields() {
  focus_ = nullptr;
  new_.digits.clear();
  confirm_.digits.clear();
  ShowFields();
}

void PasswordTab::ShowFields() const {
  ShowField(new_, true);
  // The mark appears only at full length: 123456 above and 123450 here shows mark_wrong.
  ShowField(confirm_, confirm_.digits == new_.digits);
}

void PasswordTab::ShowField(const Field& field, bool isRight) const {
  const std::size_t length = field.digits.size();
  field.view.root.Set("isEmpty", length == 0);
  field.view.lbText.SetLabel(length == 0 ? field.placeholder : std::string(length, '*'));
  field.view.focusMark.SetActive(&field == focus_);
  field.view.mark.SetActive(length == kBankPasswordLength);
  field.view.mark.SetSprite(isRight ? "mark_right" : "mark_wrong");
}

void PasswordTab::Submit() {
  const std::string password = confirm_.digits;
  // One length check is enough, since equal texts have equal lengths.
  if (password.size() != kBankPasswordLength || password != new_.digits) {
    return ShowBankNotice(_txt("密码填写不正确"));
  }
  const auto record = [](const Json&) {
    Player().bankPassword = true;
    ShowBankNotice(_txt("设置密码成功"));
  };
  // Uses the tab, so it is the part that is skipped once the bank has closed.
  const auto show = [this, password](const Json&) {
    visit_.strLastPwd = password;
    ClearFields();
  };
  Http().SendSetOrResetSafeBoxPassword(visit_.life(), visit_.PasswordDigest(), Md5(password),
                                       visit_.Await(record, show));
}

}  // namespace meja
