// Sports guessing: matches between two teams in the server's tabs, a match's odds and options, a
// bet on one of them through the bet box, and the player's bet records.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Quiz/QuizRecords.h"
#include "Controller/Dialog/Quiz/QuizTabs.h"
#include "View/Dialog/Quiz/QuizView.h"

namespace meja {

class QuizCtrl : public Dialog<QuizView> {
 public:
  enum class ViewStay { None = 0, Main = 1, Record = 2, QuizDetail = 3 };

  QuizCtrl();

  // Opens the bet box for an option of the match in the detail.
  void OnBetBtnClick(Json option);
  // A bet has been placed: the detail, its row and the records follow the answer.
  void UpdateBetItem(const Json& answer);
  void OnRecordClick();

  ViewStay state() const { return state_; }

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;
  void OnBackClick();

  void OnIndex(const Json& answer);
  void OnTabSelected(const std::string& tabId);
  void FillRow(Node row, Json& match, const std::string& tabId);
  void OpenMatch(Node row, Json& match, const std::string& tabId);
  void LoadDetail();
  void ShowDetail(const Json& answer);
  void FillBetButton(const QuizBetButtonView& button, const Json& option, const Json& ruleName);
  void OnBetTap(const Json& option);
  void ShakeBets();

  void SlideIn(Node incoming);
  void BackToList();

  void StartMainGuide(Node row);
  void StopMainGuide();
  void StartBetGuide();
  void StopBetGuide();

  void DrawGold();
  void DrawDots();

  ViewStay state_ = ViewStay::None;
  int openings_ = 0;  // Sent as `attach`: never reset, so a page of an earlier opening is dropped.
  int64_t minRemain_ = 0;
  quiz::QuizTabs tabs_;
  quiz::QuizRecords records_;
  Vec2 home_;
  Scope slides_;
  Scope detailLoad_;
  Scope mainGuide_;
  Scope betGuide_;
  Node mainGuideRow_;
  // The match last opened in the detail, and the row that shows it.
  Json* current_ = nullptr;
  Node currentRow_;
  std::string currentTab_;
};

}  // namespace meja
