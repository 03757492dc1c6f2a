/*
 * Queues requests and shows the front one as a box on the sheet layer. Simulate and Inform only
 * fill in a request; Add queues it, Show draws it, and Close takes the answer from a button or
 * from Cancel. The request on show stays at the front until it closes, so an empty queue means
 * that no sheet shows.
 */
#include "Host/Sdk/Desktop/Sheet.h"

#include "Host/Scene/ViewManager.h"

namespace meja {

void Sheet::Simulate(std::string title, std::string message, Outcomes outcomes,
                     Callback<Choice> done) {
  Add({std::move(title), std::move(message), std::move(outcomes), std::move(done), {}, true});
}

void Sheet::Inform(std::string title, std::string message, Callback<> done) {
  Add({std::move(title), std::move(message), {}, {}, std::move(done), false});
}

bool Sheet::Cancel() {
  if (requests_.empty()) return false;
  Close(Choice::Cancel);
  return true;
}

void Sheet::Add(Request request) {
  requests_.push_back(std::move(request));
  // A size of 1 means that nothing was showing. A later request waits until Close reaches it.
  if (requests_.size() == 1) Show(requests_.front());
}

void Sheet::Show(const Request& request) {
  root_ = viewMgr().CreateBox("PlatformSheet", Layer::Sheet);
  root_.Set("simulated", request.isSimulated);
  root_.Child("LbTitle").SetLabel(request.title);
  root_.Child("LbMessage").SetLabel(request.message);
  if (request.isSimulated) {
    root_.Child("BtnSuccess").SetLabel(request.outcomes.success);
    root_.Child("BtnFailure").SetLabel(request.outcomes.failure);
    root_.Child("BtnCancel").SetLabel(request.outcomes.cancel);
  }
  root_.Child("BtnSuccess").AddClick(showing_, [this] { Close(Choice::Success); });
  root_.Child("BtnFailure").AddClick(showing_, [this] { Close(Choice::Failure); });
  root_.Child("BtnCancel").AddClick(showing_, [this] { Close(Choice::Cancel); });
  root_.Child("BtnDone").AddClick(showing_, [this] { Close(Choice::Success); });
}

void Sheet::Close(Choice choice) {
  const Request closed = std::move(requests_.front());
  requests_.pop_front();
  // Must come before Show, which adds the next sheet's clicks to the same scope.
  showing_.Clear();
  viewMgr().CloseView(root_, true);
  if (!requests_.empty()) Show(requests_.front());
  // The callbacks run last, when the queue is settled, so one of them may ask for another sheet.
  closed.chosen(choice);
  closed.dismissed();
}

}  // namespace meja
