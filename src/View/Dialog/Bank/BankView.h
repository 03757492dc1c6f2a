// The widgets of the bank: one table for each of its windows and tabs.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Maps the bank's widget tree to nested tables of nodes. BankView takes the prefab's root and
// finds the four windows below it; each window's node becomes the root of its own table, which
// goes on in the same way down to labels and buttons. A widget's name therefore counts from its
// own table's root, not from the prefab's. The lookups run while BankView is built, in declaration
// order, and nothing here repeats them if a root is replaced later.
struct BankCheckView {
  Node root;
  Node btnClose = root.Child("BtnClose");
  Node slots = root.Child("Slots");
  Node keypad = root.Child("CheckKeys");
  Node btnForgot = root.Child("BtnForgot");
};

struct BankAmountView {
  Node root;
  Node lbAmount = root.Child("LbAmount");
  Node keypad = root.Child("AmountKeys");
};

// Shared by Source and Target of the safe box and by Cash of the transfer panel, so a widget added
// here is looked up in all three.
struct BankBalanceView {
  Node root;
  Node icon = root.Child("Icon");
  Node lbName = root.Child("LbName");
  Node lbBalance = root.Child("LbBalance");
};

struct BankSafeBoxView {
  Node root;
  Node tabDeposit = root.Child("TabDeposit");
  Node tabTake = root.Child("TabTake");
  BankBalanceView source{root.Child("Source")};
  BankBalanceView target{root.Child("Target")};
  Node lbVerb = root.Child("LbVerb");
  Node lbLimit = root.Child("LbLimit");
  Node btnMove = root.Child("BtnMove");
};

struct BankTransferView {
  Node root;
  BankBalanceView cash{root.Child("Cash")};
  Node btnFriend = root.Child("BtnFriend");
  // Starts from btnFriend, which must therefore stay declared above the photo and the label.
  Node friendPhoto = btnFriend.Child("Photo");
  Node lbFriend = btnFriend.Child("LbFriend");
  Node feeLine = root.Child("FeeLine");
  Node lbFee = feeLine.Child("LbFee");
  Node btnHelp = root.Child("BtnHelp");
  Node btnTransfer = root.Child("BtnTransfer");
};

struct BankRecordRowView {
  Node root;
  Node icon = root.Child("Icon");
  Node lbText = root.Child("LbText");
};

struct BankRecordsView {
  Node root;
  // Not to be mixed up with the window's own tabs: TabSafeBoxRecords is found below RecordsPanel,
  // TabSafeBox below OperateView.
  Node tabSafeBox = root.Child("TabSafeBoxRecords");
  Node tabTransfers = root.Child("TabTransferRecords");
  Node safeBoxList = root.Child("SafeBoxRecords");
  Node transferList = root.Child("TransferRecords");
  Node noRecords = root.Child("NoRecords");
};

struct BankPasswordFieldView {
  Node root;
  Node lbText = root.Child("LbText");
  Node focusMark = root.Child("FocusMark");
  Node mark = root.Child("Mark");
};

struct BankPasswordView {
  Node root;
  // The two fields differ only in their root, so newField.mark is NewPassword/Mark and
  // confirmField.mark is ConfirmPassword/Mark.
  BankPasswordFieldView newField{root.Child("NewPassword")};
  BankPasswordFieldView confirmField{root.Child("ConfirmPassword")};
  Node keypad = root.Child("PasswordKeys");
  Node btnSet = root.Child("BtnSetPassword");
};

struct BankOperateView {
  Node root;
  Node btnClose = root.Child("BtnClose");
  Node lbTotal = root.Child("LbTotal");
  Node tabSafeBox = root.Child("TabSafeBox");
  Node tabTransfer = root.Child("TabTransfer");
  Node tabRecords = root.Child("TabRecords");
  Node tabPassword = root.Child("TabPassword");
  BankAmountView amount{root.Child("AmountPad")};
  BankSafeBoxView safeBox{root.Child("SafeBoxPanel")};
  BankTransferView transfer{root.Child("TransferPanel")};
  BankRecordsView records{root.Child("RecordsPanel")};
  BankPasswordView password{root.Child("PasswordPanel")};
};

struct BankHelpView {
  Node root;
  Node btnClose = root.Child("BtnClose");
  Node lbHelp = root.Child("LbHelp");
};

struct BankFriendCardView {
  Node root;
  Node photo = root.Child("Photo");
  Node lbName = root.Child("LbName");
  Node lbId = root.Child("LbId");
  Node onlineIcon = root.Child("OnlineIcon");
  Node lbState = root.Child("LbState");
  Node mark = root.Child("Mark");
};

struct BankFriendsView {
  Node root;
  Node btnClose = root.Child("BtnClose");
  Node inputId = root.Child("InputId");
  Node btnSearch = root.Child("BtnSearch");
  Node list = root.Child("FriendList");
  Node searchResult = root.Child("SearchResult");
  // The card is rooted below searchResult, which puts its photo at SearchResult/Found/Photo within
  // this window.
  BankFriendCardView found{searchResult.Child("Found")};
  Node btnAllFriends = searchResult.Child("BtnAllFriends");
  Node btnConfirm = root.Child("BtnConfirm");
  Node noFriends = root.Child("NoFriends");
  // Belongs to the noFriends node and not to the window itself, so it has to be declared after it.
  Node btnShare = noFriends.Child("BtnShare");
};

struct BankView {
  static constexpr auto kPrefab = "BankView";
  Node root;
  BankCheckView check{root.Child("CheckView")};
  BankOperateView operate{root.Child("OperateView")};
  BankHelpView help{root.Child("HelpView")};
  BankFriendsView friends{root.Child("FriendsView")};
  Node loading = root.Child("BankLoading");
};

}  // namespace meja
