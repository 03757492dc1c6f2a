// The sheet that stands where a phone would show a screen of its own, above all of the game.
#pragma once

#include <deque>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Shows one request at a time, in the order of asking. Messages are markup.
class Sheet {
 public:
  enum class Choice { Success, Failure, Cancel };
  // The captions of the three choices, each named for what it makes happen.
  struct Outcomes {
    std::string success;
    std::string failure;
    std::string cancel;
  };

  // Marked as simulated: the person picks the outcome.
  void Simulate(std::string title, std::string message, Outcomes outcomes, Callback<Choice> done);
  // Tells of something that really happened outside the window, with one button.
  void Inform(std::string title, std::string message, Callback<> done);
  // The back key. False when no sheet shows.
  bool Cancel();

 private:
  struct Request {
    std::string title;
    std::string message;
    Outcomes outcomes;
    Callback<Choice> chosen;
    Callback<> dismissed;
    bool isSimulated = false;
  };

  void Add(Request request);
  void Show(const Request& request);
  void Close(Choice choice);

  std::deque<Request> requests_;
  Node root_;
  Scope showing_;
};

}  // namespace meja
