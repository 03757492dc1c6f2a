// The rules of sports guessing, as the help box shows them.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Quiz/QuizView.h"

namespace meja {

class QuizHelpCtrl : public Dialog<QuizHelpView> {
 private:
  void OnCreate() override {
    AddClick(view_.closeButton, [this] { Dismiss(); });
  }
};

}  // namespace meja
