// The bank's records tab: what went in and out of the safe box, and the transfers.
#pragma once

#include <vector>

#include "Controller/Dialog/Bank/BankVisit.h"
#include "View/Dialog/Bank/BankView.h"

namespace meja {

struct BankRecordLine {
  std::string_view icon;
  std::string text;
};

class RecordsTab {
 public:
  RecordsTab(BankVisit& visit, BankRecordsView view);

  // The player comes to this tab from another.
  void Enter() { Select(safeBox_); }
  void OnSafeBoxChanged() { safeBox_.isRequested = false; }
  void OnTransferSent() { transfers_.isRequested = false; }

 private:
  struct Side {
    std::string_view type;  // As the server names it.
    BankRecordLine (*read)(const Json& record);
    Node tab;
    Node list;
    bool isRequested = false;
    std::vector<BankRecordLine> lines = {};
  };

  void Select(Side& side);
  void Load(Side& side, const Json& records);
  void ShowSides() const;

  BankVisit& visit_;
  Node noRecords_;
  Side safeBox_;
  Side transfers_;
  const Side* shown_ = &safeBox_;
};

}  // namespace meja
