// When the list of players without seats asks the server for a page, and which answers it takes.
// The server sends as many rows as it likes, so a page may not even fill the rows in view: then the
// next one is asked for at once, or as soon as the requests' spacing allows.
#pragma once

#include <optional>

namespace meja {

inline constexpr double kNoSeatAskSpacing = 5;

class NoSeatPaging {
 public:
  // `rowsInView`: how many rows the list shows without scrolling.
  explicit NoSeatPaging(int rowsInView) : rowsInView_(rowsInView) {}

  // A new opening: nothing received and nothing asked. The spacing of the requests carries over.
  void Open();
  // The requests still unanswered stay due: their answers come before those of the next opening.
  void Close();
  // The table has synced afresh, after a new connection: what was unanswered will never come.
  void ForgetUnanswered() { stale_ = 0; }
  bool isOpen() const { return isOpen_; }

  // Each of these gives the `has_recv` of a request to send now, if one is due.
  std::optional<int> AskFirst();
  // The list has been pushed to its end.
  std::optional<int> AtEnd(double now);
  // The time set by AfterAnswer has come.
  std::optional<int> WhenDue(double now);

  // Whether the next answer would be taken: the list is open, and it answers a request of this
  // opening. The server echoes no number that tells the openings apart, but it answers in order, so
  // the answers that were due when the list opened belong to the openings before.
  bool Accepts() const { return isOpen_ && stale_ == 0 && answered_ < asked_; }
  // An answer has come, and is told here once: whether it is taken. Then Take it.
  bool Arrives();
  // Takes an accepted answer of `rows` rows.
  void Take(int rows, bool isEnd);
  // After Take: the time at which to ask again for rows that do not yet fill the view.
  std::optional<double> NextAskAt(double now) const;

  int received() const { return received_; }
  bool hasMore() const { return hasMore_; }
  bool hasAnswer() const { return answered_ > 0; }
  // Whether every received row is in view, so that nothing scrolls.
  bool fitsInView() const { return received_ <= rowsInView_; }

 private:
  std::optional<int> Ask(double now);

  int rowsInView_;
  bool isOpen_ = false;
  int received_ = 0;
  bool hasMore_ = true;
  int asked_ = 0;
  int answered_ = 0;
  int stale_ = 0;                  // Answers still to come for earlier openings.
  std::optional<double> lastAsk_;  // Of those that the spacing counts.
};

}  // namespace meja
