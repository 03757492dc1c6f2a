// The bank's keypads: ten digits, a delete key and a clear key that edit a text of digits.
#pragma once

#include "Controller/Dialog/Bank/BankVisit.h"

namespace meja {

struct KeyPress {
  enum class Kind { Digit, Delete, Clear };

  // False when the key is a digit and the text is full already.
  bool Edit(std::string& digits, std::size_t maxLength) const;

  Kind kind;
  char digit = '0';
};

void BindKeypad(BankVisit& visit, Node keypad, const std::function<void(KeyPress)>& pressed,
                BankVisit::Sound clearSound = BankVisit::Sound::Click);

}  // namespace meja
