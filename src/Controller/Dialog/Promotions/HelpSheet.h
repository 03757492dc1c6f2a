// The page of rules over a promotion's dialog (HelpSheet.qml). A tap anywhere puts it away.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

class HelpSheet {
 public:
  explicit HelpSheet(Scope& opening) : scope_(opening) {}

  // At every opening of the dialog. The sheet starts hidden.
  void Attach(Node sheet);
  void SetText(std::string_view markup) const;
  void Open();
  // False when it was not open.
  bool Close();

 private:
  Node sheet_;
  bool isOpen_ = false;
  Scope scope_;
};

}  // namespace meja
