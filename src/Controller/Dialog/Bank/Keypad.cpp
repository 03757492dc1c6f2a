/*
 * Turns taps on a keypad into KeyPress values and applies them to a text of digits that the caller
 * owns.
 */
#include "Controller/Dialog/Bank/Keypad.h"

namespace meja {

bool KeyPress::Edit(std::string& digits, std::size_t maxLength) const {
  switch (kind) {
    case Kind::Digit:
      if (digits.size() >= maxLength) return false;
      digits += digit;
      break;
    case Kind::Delete:
      // Delete on an empty text changes nothing but still counts as handled.
      if (!digits.empty()) digits.pop_back();
      break;
    case Kind::Clear:
      digits.clear();
      break;
  }
  return true;
}

void BindKeypad(BankVisit& visit, Node keypad, const std::function<void(KeyPress)>& pressed,
                BankVisit::Sound clearSound) {
  using enum KeyPress::Kind;
  for (char digit = '0'; digit <= '9'; ++digit) {
    // The capture copies `pressed` itself, so the handler outlives the caller's reference.
    visit.AddClick(keypad.Child(std::string("Key") + digit), [=] { pressed({Digit, digit}); });
  }
  visit.AddClick(keypad.Child("KeyDelete"), [=] { pressed({Delete}); });
  visit.AddClick(
      keypad.Child("KeyClear"), [=] { pressed({Clear}); }, clearSound);
}

}  // namespace meja
