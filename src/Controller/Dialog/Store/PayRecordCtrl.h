// The player's past purchases, as the server keeps them.
#pragma once

#include <string>
#include <vector>

#include "Controller/Dialog.h"
#include "View/Dialog/Store/PayRecordView.h"

namespace meja {

class PayRecordCtrl : public Dialog<PayRecordView> {
 public:
  PayRecordCtrl() : Dialog({.keepView = true}) {}

 private:
  // Holds the server's text as it came; it is escaped only when a row is filled.
  struct Record {
    std::string name;
    std::string time;
    std::string amount;
  };

  static std::vector<Record> ReadPayRecords(const Json& answer);

  void OnCreate() override;
  // Also settles the loading, empty and delete-button states, so an empty vector is a valid call.
  void ShowRows(std::vector<Record> records);
  void AskToClear();
  void DeletePayRecord();
};

}  // namespace meja
