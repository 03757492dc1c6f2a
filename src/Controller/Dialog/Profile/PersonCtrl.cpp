/*
 * Runs the profile dialog, for the player's own record or for somebody else's. OnCreate resets the
 * state, wires the buttons and requests the record; Show then fills the header, takes the own or
 * the other layout, and adds gifts and album. Name, sex and pictures go to the server first, and
 * the stored player, the card and the album take them over after an OK answer. Requests bound to
 * life() can outlast an opening, so their answers compare openings_ before they touch what is on
 * screen.
 */
#include "Controller/Dialog/Profile/PersonCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Room/PlayerCard.h"
#include "Controller/Dialog/Store/External.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PlayerBadge.h"
#include "Controller/PromptBox.h"
#include "Host/Io/Files.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr Color kNameColor = Color::Hex(0x965713);
constexpr double kNoticeSeconds = 2;
constexpr double kDeletedSeconds = 1.5;
constexpr double kDropDownSeconds = 2;
constexpr double kEditSeconds = 0.3;
// The message in TapFollow has the level written into its text, so both have to change together.
constexpr int kFollowLevel = 3;

void Notice(const char* key, double seconds = kNoticeSeconds) {
  Boxes().CreateNotice(_txt(key), seconds);
}

// Just these games tie following to kFollowLevel; TapFollow lets a player of any level follow into
// the others.
bool NeedsLevelToFollow(GameType game) {
  return game == GameType::BigSmall || game == GameType::Game99H;
}

}  // namespace

void PersonCtrl::OnCreate() {
  // Gives this opening its own number, by which a late answer can tell that the dialog has been
  // opened again since.
  ++openings_;
  ownId_ = Player().playerId;
  // A request without an id means the player's own profile. Until the answer comes, the record
  // holds no more than the id.
  shown_ = {.playerId = request_.playerId.value_or(ownId_)};
  chosenSex_ = Player().sex;
  // Zero stands for no tab. SelectTab ignores a tab that is already selected, so without this
  // reset a new opening could skip setting up its panels.
  tab_ = 0;
  view_.card.root.SetActive(false);
  view_.edit.root.SetActive(false);
  view_.card.rankBubble.SetActive(false);
  album_.Bind(view_.album);
  // Has to follow Bind, as it hides the viewer through the view that Bind stores.
  album_.Forget();

  for (int tab = Gifts; tab <= Items; ++tab) {
    // The tabs count from 1 and the view's array from 0.
    AddClick(view_.tabs[tab - 1], [this, tab] { SelectTab(static_cast<Tab>(tab)); });
  }
  AddClick(view_.card.btnRank, [this] { ShowRankBubble(true); });
  AddClick(view_.card.rankBubble, [this] { ShowRankBubble(false); });
  AddClick(view_.card.btnFriend, [this] { TapFriend(); });
  AddClick(view_.card.btnFollow, [this] { TapFollow(); });
  AddClick(view_.card.btnEdit, [this] { OpenEdit(); });
  AddClick(view_.card.btnCamera, [this] { PickPhoto(0); });
  AddClick(view_.edit.btnSave, [this] { Save(); });
  AddClick(view_.edit.btnBack, [this] { LeaveEdit(); });
  AddClick(view_.edit.sexMale, [this] {
    chosenSex_ = kMale;
    ShowChosenSex();
  });
  AddClick(view_.edit.sexFemale, [this] {
    chosenSex_ = kFemale;
    ShowChosenSex();
  });
  AddClick(view_.items.btnAdd, [this] {
    Dismiss();
    Navigate().Open(StoreScreen{PaymentScene::Store_PersonProps, StoreScreen::kToolsTab});
  });

  Loading().DoCall([this] {
    Http().SearchFriend(opening(), shown_.playerId, [this](const Json& answer) {
      // Stops the loading before the check, so that a failed answer ends it too; the card then
      // stays hidden.
      Loading().DoStop();
      if (IsOk(answer)) Show(ProfileRecord::Read(answer));
    });
  });
}

void PersonCtrl::OnClose() {
  album_.Forget();
  tab_ = 0;
  view_.card.root.SetActive(false);
  view_.edit.root.SetActive(false);
  view_.card.photo.SetUserPhoto(kFemale, "");
  view_.giftScroll.ResetScroll();
}

// Closes one layer at a time: the edit window, which may ask about unsaved changes, then the
// picture viewer, then the dialog itself.
bool PersonCtrl::OnEscape() {
  if (view_.edit.root.IsActive()) {
    LeaveEdit();
  } else if (album_.IsViewing()) {
    album_.CloseViewer();
  } else {
    DialogBase::OnEscape();
  }
  return false;
}

void PersonCtrl::Show(ProfileRecord record) {
  shown_ = std::move(record);
  // The player's own record also refreshes the stored player, and listeners hear of it before the
  // card is drawn.
  if (IsOwn()) {
    GamePlayer& player = Player();
    player.money = shown_.money;
    player.exp = shown_.exp;
    player.vipLv = shown_.info.vipLv;
    player.matchRank = shown_.info.matchRank;
    player.giftId = shown_.info.giftId;
    player.giftIcon = shown_.info.giftIcon;
    Bus().Publish(EventMessage::Update_Player);
  }
  view_.card.root.SetActive(true);
  ShowHeader();
  if (IsOwn()) {
    ShowOwn();
  } else {
    ShowOther();
  }
  ShowGifts();
  std::optional<PhotoAlbum::Editing> editing;
  if (IsOwn()) {
    editing = PhotoAlbum::Editing{.pick = [this](int image) { PickPhoto(image); },
                                  .remove = [this](int image) { AskToDelete(image); }};
  }
  album_.Load(shown_.playerId, shown_.info, std::move(editing));
}

void PersonCtrl::ShowHeader() {
  const PersonCardView& card = view_.card;
  const PlayerPublicInfo& info = shown_.info;
  ShowPlayerName(card.lbName, info.name, info.vipLv, kNameColor);
  card.lbUid.SetLabel(Format("UID: %s", shown_.playerId));
  ShowPlayerPhoto(card.photo, info.sex, Player().GetAvatarUrl(shown_.playerId, info.fb_id),
                  info.vipLv);
  ShowPlayerSex(card.sex, info.sex);
  ShowLevel(card.lbLevel, card.lbExp, card.expBar, shown_.exp);
  card.lbMoney.SetLabel(numberString(shown_.money));
  card.btnRank.SetActive(shown_.hasMatchRank);
  // Text from the record is escaped, so that brackets in it are shown and not read as label
  // markup.
  card.lbRank.SetLabel(EscapeMarkup(info.matchRank));
}

void PersonCtrl::ShowOwn() {
  const PersonCardView& card = view_.card;
  // A Facebook login loses just the edit and camera buttons here; the album slots stay editable,
  // because Show goes by IsOwn alone.
  const bool canEdit = Player().loginType != LoginType::Facebook;
  card.btnEdit.SetActive(canEdit);
  card.btnCamera.SetActive(canEdit);
  card.safeBox.SetActive(true);
  card.lbBank.SetLabel(numberString(Player().bankMoney));
  card.btnFriend.SetActive(false);
  card.btnFollow.SetActive(false);
  for (const Node& tab : view_.tabs) tab.SetActive(true);
  view_.lbGiftTitle.SetActive(false);
  // The order has to match the rows of view_.items.counts, and the view may have no more rows than
  // there are counts here.
  const int counts[] = {Player().trimtool, Player().horn, Player().notetoolRemi,
                        Player().notetoolGaple};
  for (std::size_t item = 0; item < view_.items.counts.size(); ++item) {
    view_.items.counts[item].SetLabel(numberFormat(counts[item]));
  }
  SelectTab(Gifts);
  // The event brings only a path, so the slot comes from uploadTarget_, which PickPhoto has set.
  Bus().Listen(opening(), EventMessage::Select_Photo,
               [this](const std::string& path) { Upload(uploadTarget_, path); });
}

void PersonCtrl::ShowOther() {
  const PersonCardView& card = view_.card;
  card.btnEdit.SetActive(false);
  card.btnCamera.SetActive(false);
  card.safeBox.SetActive(false);
  for (const Node& tab : view_.tabs) tab.SetActive(false);
  view_.lbGiftTitle.SetActive(true);
  // With the tabs hidden, the panels are set directly and tab_ stays at zero.
  view_.items.root.SetActive(false);
  view_.giftPanel.SetActive(true);

  card.btnFriend.SetActive(true);
  card.btnFriend.Set("look", shown_.isFriend ? "stop" : "go");
  card.btnFriend.SetLabel(_txt(shown_.isFriend ? "Delete friend" : "Add friend"));

  const auto game = static_cast<GameType>(shown_.onlineState);
  // onlineState doubles as the game's type, and only a value above zero can be followed, and only
  // from the lobby.
  const bool canFollow = Games().Type() == GameType::GameLobby && shown_.onlineState > 0;
  card.btnFollow.SetActive(true);
  card.btnFollow.SetButton(canFollow);
  // A game that bars following changes the look and the label but not the button's state, so that
  // a tap still reaches TapFollow, which gives the reason.
  const bool isLimited = canFollow && BranchConfig::IsUnfollowGame(game);
  card.btnFollow.Set("look", isLimited ? "plain" : "blue");
  card.btnFollow.SetLabel(_txt(isLimited ? "Can't follow" : "Follow"));
}

void PersonCtrl::ShowGifts() {
  const bool isOwn = IsOwn();
  // The own grid starts with a cell that leads to the gift mall: three gifts make four cells, and
  // gift 0 goes into cell 1. That grid is therefore never empty, and the "no gift" sign can appear
  // only for other players.
  const std::size_t first = isOwn ? 1 : 0;
  const std::vector<Node> cells = view_.giftGrid.MakeRows(shown_.gifts.size() + first);
  if (isOwn) {
    cells[0].Child("AddLook").SetActive(true);
    cells[0].Child("GiftLook").SetActive(false);
    AddClick(cells[0], [this] {
      // Stays empty when the player has no seat at a table.
      std::optional<int> seatId;
      if (const TableSeat* seat = Games().GetMySeat()) seatId = seat->player().seatId;
      const GiftMallScreen mall{.playerId = ownId_, .seatId = seatId};
      // The mall's arguments are copied into the callback, so they do not depend on the dialog
      // once it is dismissed.
      Dismiss([mall] { Navigate().Open(mall); });
    });
  }
  for (std::size_t index = 0; index < shown_.gifts.size(); ++index) {
    const OwnedGift& gift = shown_.gifts[index];
    const Node cell = cells[index + first];
    cell.Child("AddLook").SetActive(false);
    cell.Child("GiftLook").SetActive(true);
    cell.Child("Icon").SetSpriteOr(gift.icon, "gift_default");
    cell.Child("LbName").SetLabel(EscapeMarkup(gift.name));
    cell.Child("LbLeft").SetLabel(Format(_txt("剩余 [fff43d]%s[-]"), EscapeMarkup(gift.timeLeft)));
    cell.Child("NowWear").SetActive(gift.id == shown_.info.giftId);
  }
  view_.noGift.SetActive(cells.empty());
  view_.giftScroll.SetActive(!cells.empty());
  view_.giftScroll.ResetScroll();
}

void PersonCtrl::SelectTab(Tab tab) {
  if (tab == tab_) return;
  tab_ = tab;
  for (int index = Gifts; index <= Items; ++index) {
    view_.tabs[index - 1].Set("selected", index == tab);
  }
  view_.giftPanel.SetActive(tab == Gifts);
  view_.items.root.SetActive(tab == Items);
}

void PersonCtrl::ShowRankBubble(bool shown) { view_.card.rankBubble.SetActive(shown); }

void PersonCtrl::TapFriend() {
  const int64_t playerId = shown_.playerId;
  if (!shown_.isFriend) {
    Navigate().Open(AddFriendStep{playerId});
    return;
  }
  // Deleting asks first and then dismisses the profile, whereas adding a friend leaves it open.
  Boxes().CreateConfirm(_txt("温馨提示"), _txt("是否删除该好友?"),
                        {opening(), [this, playerId] {
                           Navigate().Open(DeleteFriendStep{playerId});
                           Dismiss();
                         }});
}

void PersonCtrl::TapFollow() {
  const auto game = static_cast<GameType>(shown_.onlineState);
  // The game's ban is tested before the level, so a player who fails both reads about the ban. At
  // level 2 a BigSmall table is refused; at level 3 it is followed.
  if (BranchConfig::IsUnfollowGame(game)) {
    Toasts().CreateDropDown(_txt("该游戏禁止好友追踪"), kDropDownSeconds);
  } else if (Player().level < kFollowLevel && NeedsLevelToFollow(game)) {
    Toasts().CreateDropDown(_txt("要达到Level 3才解锁此游戏哟"), kDropDownSeconds);
  } else {
    // Copied first, so that the call does not depend on what dismissing does to the record.
    const int64_t playerId = shown_.playerId;
    Dismiss();
    Games().FllowFriendLoginGame(playerId);
  }
}

void PersonCtrl::OpenEdit() {
  // Starts from the stored name, which lets IsEdited recognise an untouched field.
  view_.edit.inputName.SetInput(Player().name);
  ShowChosenSex();
  view_.edit.root.SetActive(true);
  view_.edit.root.SetAlpha(0);
  view_.edit.root.Alpha(kEditSeconds, 1);
}

void PersonCtrl::ShowChosenSex() {
  view_.edit.sexMale.Set("selected", chosenSex_ == kMale);
  view_.edit.sexFemale.Set("selected", chosenSex_ != kMale);
}

bool PersonCtrl::IsEdited() const {
  // The whole stored name: a long one cut in the field is a change, an untouched one is none.
  const bool isRenamed = view_.edit.inputName.Input() != Player().name;
  const int storedSex = Player().sex;
  // Any value other than kMale counts as female, as in ShowChosenSex. Going from one such value to
  // another is therefore no change, and only a switch to or from kMale is.
  const bool isSexChanged = chosenSex_ != storedSex && (chosenSex_ == kMale || storedSex == kMale);
  return isRenamed || isSexChanged;
}

void PersonCtrl::Save() {
  const std::string name = view_.edit.inputName.Input();
  // Returns before CloseEdit, so the window stays open for another try.
  if (name.empty()) return Notice("名字不能为空");
  if (IsEdited()) {
    const int sex = chosenSex_;
    const int asked = openings_;
    // The name and the sex are captured as they were sent, since the fields can change before the
    // answer. Being bound to life(), the answer still updates the stored player after the dialog
    // has closed.
    Http().SendUserInfo(life(), name, sex, Json(), [this, name, sex, asked](const Json& answer) {
      if (!IsOk(answer)) return;
      Player().name = name;
      Player().sex = sex;
      Bus().Publish(EventMessage::Update_Player);
      Notice("保存成功！");
      // From here on only the card changes, which may by now belong to another opening or another
      // player.
      if (!IsOpening(asked) || !IsOwn()) return;
      shown_.info.name = name;
      shown_.info.sex = sex;
      ShowPlayerPhoto(view_.card.photo, sex, Player().avatar, shown_.info.vipLv);
      ShowPlayerSex(view_.card.sex, sex);
      ShowPlayerName(view_.card.lbName, name, shown_.info.vipLv, kNameColor);
    });
  }
  // Does not wait for the answer. If the server refuses, the stored values stay and the next edit
  // starts from them.
  CloseEdit();
}

void PersonCtrl::LeaveEdit() {
  if (!IsEdited()) return CloseEdit();
  // The first callback saves, and the second closes the window without saving.
  Boxes().CreateConfirm(_txt("温馨提示"), _txt("是否保存您的修改?"),
                        {opening(), [this] { Save(); }}, {opening(), [this] { CloseEdit(); }});
}

void PersonCtrl::CloseEdit() {
  const Node window = view_.edit.root;
  // Hidden only after the fade, so until then OnEscape still takes the edit window for open.
  window.Alpha(kEditSeconds, 0).Then(opening(), [window] { window.SetActive(false); });
}

void PersonCtrl::PickPhoto(int image) {
  // Set before the picker opens, because the path that comes back does not say which image it is
  // for.
  uploadTarget_ = image;
  Module<External>().OpenImages();
}

void PersonCtrl::Upload(int image, const std::string& path) {
  std::optional<std::string> bytes = LoadFile(path);
  // A file that is unreadable or empty ends here, before StartUpload, so no loading mark is left
  // behind.
  if (!bytes || bytes->empty()) return;
  album_.StartUpload(image);
  // The namespace is needed because Upload alone names this method. Player 1234 and slot 2 give
  // "1234_2"; AskToDelete adds ".jpg" to the same name.
  const meja::Upload picture{Format("%s_%s", ownId_, image), std::move(*bytes)};
  Http().UploadImage(opening(), "avatar", picture, [this, image](const Json& answer) {
    // The inner callback waits for the new thumbnail and not just for the answer. Only image 0
    // changes the stored avatar and tells the listeners.
    album_.EndUpload(image, IsOk(answer), [this, image] {
      if (image != 0) return Notice("相册上传成功！");
      Notice("更新成功！");
      Player().avatar = Player().GetAvatarUrl(ownId_, "");
      Bus().Publish(EventMessage::Update_Player);
    });
  });
}

void PersonCtrl::AskToDelete(int image) {
  const int asked = openings_;
  Boxes().CreateConfirm(_txt("温馨提示"), _txt("你确定要删除相片么?删除后将不再显示"),
                        {opening(), [this, image, asked] {
                           const std::string fileName = Format("%s_%s.jpg", ownId_, image);
                           // The box belongs to the opening but the request to life(), so the
                           // notice can still appear after a close, while the album changes only
                           // if the same opening is still there.
                           Http().DeleteImage(life(), "delavatar", fileName,
                                              [this, image, asked](const Json& answer) {
                                                if (!IsOk(answer)) return;
                                                if (IsOpening(asked)) album_.Remove(image);
                                                Notice("删除成功!", kDeletedSeconds);
                                              });
                         }});
}

}  // namespace meja
