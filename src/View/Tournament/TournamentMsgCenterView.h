// The widgets of the tournament mail centre.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// The child lookups are default member initialisers, which run in declaration order, so root must
// stay the first member: a node declared above it would be looked up on a root not yet set.
// Assigning root later leaves the other members on the old nodes.
struct MailRowView {
  Node root;
  Node describe = root.Child("describe");
  Node date = root.Child("date");
  Node time = root.Child("time");
};

struct AttendedRowView {
  Node root;
  Node time = root.Child("msgRoot/time");
  Node season = root.Child("msgRoot/season");
  Node entryfee = root.Child("msgRoot/entryfee");
  Node ranking = root.Child("msgRoot/ranking");
  Node arrowBtn = root.Child("msgRoot/arrowBtn");
  Node loading = root.Child("msgRoot/Loading");
  Node award = root.Child("details/award");
  // Ends in the same name as msgRoot/time but lies under details, so it is a different widget from
  // the member time.
  Node open = root.Child("details/time");
  Node chip = root.Child("details/chip");
  Node rbeuy = root.Child("details/rbeuy");
  Node rebuyLabel = root.Child("details/rebuyLabel");
};

struct TournamentMsgCenterView {
  static constexpr auto kPrefab = "TournamentMsgCenterView";
  Node root;
  Node btnClose = root.Child("BtnBack");
  Node tabs = root.Child("Tabs");
  Node loading = root.Child("Hint/Loading");
  Node prompt = root.Child("Hint/Prompt");
  Node mail = root.Child("Mail");
  Node mailList = root.Child("MailList");
  Node noMail = root.Child("NoMail");
  Node message = root.Child("Message");
  Node messageList = root.Child("MessageList");
  Node noMessage = root.Child("NoMessage");
};

}  // namespace meja
