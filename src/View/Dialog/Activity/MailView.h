// The activity centre's mail panel and notice panel, with their rows.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// One mail. Its widgets keep their place in the row by the prefab's anchors while it grows.
struct MessageRowView {
  Node root;
  Node back = root.Child("Back");
  Node icon = root.Child("MessageIcon");
  Node time = root.Child("Time");
  Node content = root.Child("Content");
  Node btnGo = root.Child("BtnGo");
  Node btnReceive = root.Child("BtnReceive");
  Node iconReceived = root.Child("IconReceived");
  Node btnDelete = root.Child("BtnDelete");
  Node btnDropdown = root.Child("BtnDropdown");
};

struct MessageView {
  Node root;
  Node drag = root.Child("MessageDrag");
  // Rows "Message1", "Message2", ..., one below the other.
  Node list = root.Child("MessageList");
  Node noMessage = root.Child("NoMessage");
};

struct NoticeRowView {
  Node root;
  Node title = root.Child("Title");
  Node time = root.Child("Time");
  Node content = root.Child("Content");
};

struct NoticeView {
  Node root;
  Node drag = root.Child("NoticeDrag");
  // Rows "Notice1", "Notice2", ..., each as tall as its text.
  Node list = root.Child("NoticeList");
  Node noNotice = root.Child("NoNotice");
};

}  // namespace meja
