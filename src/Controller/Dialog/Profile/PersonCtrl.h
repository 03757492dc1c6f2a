// A player's profile: the signed-in player's own, with the editing of name, sex and pictures, or
// another player's, with the friend and follow buttons.
#pragma once

#include "Common/Destinations/Social.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/PhotoAlbum.h"
#include "Controller/Dialog/Profile/ProfileRecord.h"
#include "View/Dialog/Profile/PersonView.h"

namespace meja {

class PersonCtrl : public Dialog<PersonView, PersonScreen> {
 public:
  enum Tab { Gifts = 1, Items = 2 };

  PersonCtrl() : Dialog({.keepView = true}) {}

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  bool IsOwn() const { return shown_.playerId == ownId_; }
  // Whether an answer still belongs to the opening that asked.
  bool IsOpening(int opening) const { return IsOpen() && opening == openings_; }

  void Show(ProfileRecord record);
  void ShowHeader();
  void ShowOwn();
  void ShowOther();
  void ShowGifts();
  void SelectTab(Tab tab);
  void ShowRankBubble(bool shown);

  void TapFriend();
  void TapFollow();

  void OpenEdit();
  void ShowChosenSex();
  bool IsEdited() const;
  void Save();
  void LeaveEdit();
  void CloseEdit();

  void PickPhoto(int image);
  void Upload(int image, const std::string& path);
  void AskToDelete(int image);

  PhotoAlbum album_{opening()};
  ProfileRecord shown_;
  int64_t ownId_ = 0;
  int chosenSex_ = 0;
  int tab_ = 0;
  int uploadTarget_ = 0;
  int openings_ = 0;
};

}  // namespace meja
