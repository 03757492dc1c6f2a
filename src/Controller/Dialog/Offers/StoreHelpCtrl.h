// The store's payment help: folding strips, each of which steps through one way to pay.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Controller/Dialog.h"
#include "Host/Scene/ResourceManager.h"
#include "View/Dialog/Offers/StoreHelpView.h"

namespace meja {

struct HelpTopic {
  TextKey title;
  std::string_view atlasPrefix;  // With a step's number, the name of its picture.
  std::span<const TextKey> steps;
};

class StoreHelpCtrl : public Dialog<StoreHelpView> {
 private:
  struct Strip {
    HelpTopic topic;
    HelpStripView view;
    int step = 0;
    bool isUnfolded = false;
    TouchDelay clickLock = {};
  };

  void OnCreate() override;
  void OnClose() override { strips_.clear(); }

  void Wire(Strip& strip);
  void OnClickArrowsBtn(Strip& strip);
  void BringIntoView(Node strip) const;
  static void ShowStep(Strip& strip, int step);

  std::vector<Strip> strips_;
};

}  // namespace meja
