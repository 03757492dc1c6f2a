/*
 * Opens a new QuizCtrl dialog each time QuizScreen is navigated to, ignoring the screen's
 * contents.
 */
#include "Controller/Dialog/Quiz/QuizFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Quiz/QuizCtrl.h"

namespace meja {

void RegisterQuiz() {
  Navigate().Register<QuizScreen>([](const QuizScreen&) { Module<QuizCtrl>().New(); });
}

}  // namespace meja
