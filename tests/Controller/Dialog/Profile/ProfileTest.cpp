/*
 * Drives the profile dialog against a scripted server and checks what it shows, which requests it
 * sends and what it leaves in the shared player record. A test first shapes the account or the
 * next answer, then opens the dialog, because the opening is what fetches the data. After that it
 * taps widgets and advances the time, so fades, delayed answers and messages fall at known
 * moments. Pictures take a longer way: a tap on a slot leaves a callback with the fake picker, the
 * test answers it with a file name, and the dialog reads that file from the cache and uploads it.
 */
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Profile/PersonCtrl.h"
#include "Host/Io/Files.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/LevelTable.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

using namespace GameServerCmd;

// A Thai name of 33 bytes, 11 characters: longer than a name's 15 bytes in a chat line.
constexpr const char* kLongName = "สมชายใจดีมาก";

// Starts each test in the lobby with a logged-in player, and keeps the waits and the prepared
// answers in one place. The tests change the server's account, the local player and the fake
// platform directly, so these must be set before the step that reads them.
class Profile : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    // The follow test looks at the request that goes out and at the profile closing; it needs no
    // reply.
    server.Silence(Fllow_Friend_Req);
  }

  // Without an id the player's own profile opens; with one, the dialog asks "Friend.search" for
  // that player. The 400 ms let the opening finish before widgets are read.
  void Open(std::optional<int64_t> playerId = std::nullopt) {
    Navigate().Open(PersonScreen{playerId});
    Advance(400ms);
  }
  // The default wait covers a window opening or closing. Pass a longer one where the tap also
  // waits for the server, as the confirmed deletions do with 1 s.
  void TapAndWait(std::string_view path, Duration time = 400ms) {
    Tap(path);
    Advance(time);
  }
  // An answer to "Friend.search" for another player, in the lobby.
  static Json Stranger(Json changes = Json::Object()) {
    Json answer{{"mid", 100777}, {"nick", "Budi Santoso"}, {"sex", 1},
                {"fbuid", ""},   {"money", 4'500'000},     {"exp", 2'000},
                {"vip", 0},      {"isfriend", 0},          {"site", 0}};
    // Changes are set after the defaults, so a test names just the fields that it is about.
    for (const Json::Member& change : changes.Members()) answer.Set(change.key, change.value);
    return answer;
  }
  // A picture that the picker has copied into the cache under this name.
  void PickPicture(const std::string& name) {
    // The picker hands over a bare file name, so the file must lie in the cache before the
    // callback runs.
    const std::string picture = server.Get(server.Url("/event/" + name))->body;
    ASSERT_TRUE(SaveFile(DataPath() + "cache/" + name, picture));
    ASSERT_TRUE(platform().photoPicker.answer);
    // The callback is taken out before it is called, so it runs once. If the dialog has not asked
    // for a picture again, the assertion above fails on the next pick.
    std::exchange(platform().photoPicker.answer, {})({true, name});
    Advance(400ms);
  }
  // Asks the controller rather than a widget, which tells a closed profile from one that merely
  // lies under another window.
  bool IsPersonOpen() { return Module<PersonCtrl>().IsOpen(); }
};

TEST_F(Profile, OwnProfileShowsTheServersRecordAndWritesItBack) {
  server.account().exp = 2'000'000;  // Past the top level.
  server.account().bankMoney = 7'250'000;
  Open();
  EXPECT_EQ(Label("LbLevel"), Format("Lv.%s", kMaxPlayerLevel));
  // The label and the bar stop at the last level's 300,000, while the player's record keeps the
  // full 2,000,000 that the server sent. Capping the record itself would fail the check on
  // Player().exp.
  EXPECT_EQ(Label("LbExp"), Figures("300,000/300,000"));
  EXPECT_DOUBLE_EQ(Widget("ExpBar").Value(), 1);
  EXPECT_EQ(Player().exp, 2'000'000);
  EXPECT_EQ(Label("LbUid"), Format("UID: %s", Player().playerId));
  for (const char* own : {"BtnEdit", "BtnCamera", "SafeBox", "Tab_1", "Tab_2", "AddAlbum_1"}) {
    EXPECT_TRUE(IsShown(own)) << own;
  }
  // These belong to another player's profile; the test of a stranger checks the opposite set, so a
  // new button should be added to both.
  for (const char* other : {"BtnFriend", "BtnFollow", "LbGiftTitle", "BtnMatchRank"}) {
    EXPECT_FALSE(IsShown(other)) << other;
  }
  EXPECT_TRUE(IsShown("Gift_1/AddLook"));
  EXPECT_FALSE(IsShown("GiftGrid/Gift_2"));
  Shot("profile-own");

  // The second tab puts the items in the place of the gifts, so one panel must go as the other
  // comes.
  TapAndWait("Tab_2");
  EXPECT_TRUE(IsShown("ItemPanel"));
  EXPECT_FALSE(IsShown("GiftPanel"));
  Shot("profile-own-items");
  Back();
  Advance(400ms);
  EXPECT_FALSE(IsPersonOpen());
}

TEST_F(Profile, AnotherPlayersProfileReadsIdsAndCountsGivenAsText) {
  // Ids, money, VIP level, friendship and site come as text here and the rank as a number, since
  // the dialog must read both forms. The gift list mixes them too: "101" as text in the list, 101
  // as a number in "curr".
  server.Answer("Friend.search", Stranger({{"mid", "100777"},
                                           {"nick", "ประเสริฐศักดิ์ วงศ์สวัสดิ์มงคล"},
                                           {"money", "12480000"},
                                           {"vip", "3"},
                                           {"isfriend", "1"},
                                           {"site", "8"},
                                           {"match_rank", 42},
                                           {"gift",
                                            {{"list", Json::List({{{"id", "101"},
                                                                   {"name", Served("Rose")},
                                                                   {"icon", "gift_rose"},
                                                                   {"exdesc", Served("3 days")}},
                                                                  {{"id", 305},
                                                                   {"name", Served("Diamond")},
                                                                   {"icon", "no_such_sprite"},
                                                                   {"exdesc", "∞"}}})},
                                             {"curr", {{"id", 101}, {"icon", "gift_rose"}}}}}}));
  Open(100777);
  EXPECT_EQ(Label("LbUid"), "UID: 100777");
  EXPECT_EQ(Label("LbMoney"), numberString(12'480'000));
  EXPECT_EQ(Label("LbRank"), "42");
  // "isfriend" is the text "1", which must count as true; read as false, the button would offer to
  // add a friend.
  EXPECT_EQ(Label("BtnFriend"), _txt("Delete friend"));
  EXPECT_TRUE(Widget("BtnFollow").IsEnabled());
  // The worn gift is found by comparing ids as numbers: the list's "101" equals the 101 in "curr",
  // while 305 does not.
  EXPECT_TRUE(IsShown("Gift_1/NowWear"));
  EXPECT_FALSE(IsShown("Gift_2/NowWear"));
  // An icon name without a sprite falls back to the default picture instead of leaving the cell
  // blank.
  EXPECT_EQ(Widget("Gift_2/Icon").Sprite(), "gift_default");
  for (const char* own : {"BtnEdit", "BtnCamera", "SafeBox", "Tab_1", "AddAlbum_1"}) {
    EXPECT_FALSE(IsShown(own)) << own;
  }
  Shot("profile-other");

  // The button opens the bubble, and a tap on the bubble itself closes it.
  TapAndWait("BtnMatchRank");
  EXPECT_TRUE(IsShown("RankBubble"));
  TapAndWait("RankBubble");
  EXPECT_FALSE(IsShown("RankBubble"));

  // Another player's photo may be looked at, never deleted.
  TapAndWait("PersonView/Photo");
  EXPECT_TRUE(IsShown("PhotoViewer"));
  EXPECT_FALSE(IsShown("BtnDeletePhoto"));
  TapAndWait("BtnClosePhoto");
  EXPECT_FALSE(IsShown("PhotoViewer"));

  // A friend is deleted, and the profile closes without waiting.
  std::optional<int64_t> deleted;
  Navigate().Register<DeleteFriendStep>([&](const auto& step) { deleted = step.playerId; });
  TapAndWait("BtnFriend");
  TapAndWait("ConfirmBox/BtnSubmit", 1s);
  // The profile only passes the id on: the handler registered above takes the place of the real
  // deletion and records what it was given.
  EXPECT_EQ(deleted, 100777);
  EXPECT_FALSE(IsPersonOpen());
}

TEST_F(Profile, FollowsOnlyAPlayerAtATableThatMayBeJoined) {
  // One row of the follow test. An enabled button does not yet mean that a follow goes out: site 3
  // at level 2 can be tapped but is refused with a message.
  struct Case {
    // Held as Json, so that a row can give a number, a text or null, just as the answer might.
    Json site;
    // Written to the local player before the opening; the game's level limit is measured against
    // it.
    int level;
    bool isEnabled;
    const char* refusal;  // A drop-down; none when the follow goes out.
  };
  const Case cases[] = {
      {0, 10, false, nullptr},                      // In the lobby.
      {Json(), 10, false, nullptr},                 // Offline.
      {-1, 10, false, nullptr},                     // Offline.
      {3, 2, true, "要达到Level 3才解锁此游戏哟"},  // Sic-bo wants level 3.
      {9, 10, true, "该游戏禁止好友追踪"},          // Gaple cannot be followed.
      {"3", 3, true, nullptr},                      // Level 3 is enough; the follow goes out.
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.site.Dump());
    Json answer = Stranger();
    answer.Set("site", test.site);
    server.Answer("Friend.search", answer);
    Player().level = test.level;
    Open(100777);
    ASSERT_EQ(Widget("BtnFollow").IsEnabled(), test.isEnabled);
    // A disabled button ends the row here. The profile is closed first, so that the next row opens
    // it afresh with its own answer.
    if (!test.isEnabled) {
      Back();
      Advance(400ms);
      continue;
    }
    // Requests add up over the rows, so a refusal is proved by an unchanged count, not by zero.
    const int sent = server.Count(Fllow_Friend_Req);
    TapAndWait("BtnFollow");
    if (test.refusal) {
      EXPECT_TRUE(Sees(_txt(test.refusal)));
      EXPECT_EQ(server.Count(Fllow_Friend_Req), sent);
      EXPECT_TRUE(IsPersonOpen());
      // Gives the drop-down time to leave, so that the next row does not find the message of this
      // one.
      Advance(2500ms);
      Back();
      Advance(400ms);
    } else {
      // The follow closes the profile as soon as it is sent, without waiting for a reply.
      EXPECT_EQ(server.Last<FllowFriendLoginRoomReqMsg>(Fllow_Friend_Req).fllow_uid(), 100777);
      EXPECT_FALSE(IsPersonOpen());
    }
  }
}

TEST_F(Profile, ALateAnswerDrawsNothingInTheNextOpening) {
  // Holds back the first player's answer until the profile has been closed and opened for a second
  // player.
  server.Delay("Friend.search", 2s);
  Open(100777);
  TapAndWait("PersonView/BtnClose");
  // The delay is lifted before the second opening, so the second answer overtakes the first.
  server.Restore("Friend.search");
  server.Answer("Friend.search", Stranger({{"mid", 100888}, {"nick", "Second"}}));
  Open(100888);
  // Opening, closing and opening again took 3 × 400 ms = 1.2 s. These 2 s reach 3.2 s, past the
  // moment when the first answer falls due, so it arrives while the second profile is showing and
  // must not be drawn there.
  Advance(2s);
  EXPECT_EQ(Label("PlayerPanel/LbName"), "Second");
  EXPECT_EQ(Label("LbUid"), "UID: 100888");
}

TEST_F(Profile, TheNameIsComparedInFullWhenSaving) {
  // The server's name and the local one are set alike, so that the fetch on opening brings no
  // different name into the comparison.
  server.account().name = kLongName;
  Player().name = kLongName;
  Open();
  TapAndWait("BtnEdit");
  EXPECT_EQ(Widget("InputName").Input(), kLongName);
  Shot("profile-edit");

  // Untouched, the long name is no change.
  TapAndWait("BtnSave");
  // Saving without a change closes the window and sends nothing.
  EXPECT_EQ(server.Calls("Base.updateUser"), 0);
  EXPECT_FALSE(IsShown("EditWindow"));

  // Cut to the length of a chat line's name, it is one.
  const std::string cut = Player().GetLongName();
  TapAndWait("BtnEdit");
  Type("InputName", "");
  Type("InputName", cut);
  TapAndWait("BtnSave", 1s);
  // The cut name is the beginning of the long one. If the dialog compared shortened names, both
  // would look the same and this change would never be sent.
  EXPECT_EQ(server.LastParams("Base.updateUser")["nick"].Text(), cut);
  // A field that was not touched stays out of the request.
  EXPECT_FALSE(server.LastParams("Base.updateUser").Has("signature"));
  EXPECT_EQ(Player().name, cut);
  EXPECT_EQ(server.account().name, cut);
  EXPECT_EQ(Label("PlayerPanel/LbName"), cut);
  EXPECT_TRUE(Sees(_txt("保存成功！")));
}

TEST_F(Profile, AnEmptyNameKeepsTheWindowAndTheBackButtonAsksToSave) {
  Open();
  TapAndWait("BtnEdit");
  Type("InputName", "");
  TapAndWait("BtnSave");
  EXPECT_TRUE(Sees(_txt("名字不能为空")));
  // The window stays open, so the player can correct the name without losing the other entries.
  EXPECT_TRUE(IsShown("EditWindow"));
  Advance(2500ms);

  // Choosing the other sex is a change; the back key asks before it goes.
  const int sex = Player().sex;
  // The old name is put back, which leaves the sex as the one difference that the back key can ask
  // about.
  Type("InputName", Player().name);
  TapAndWait(sex == kMale ? "SexFemale" : "SexMale");
  Back();
  Advance(400ms);
  EXPECT_TRUE(Sees(_txt("是否保存您的修改?")));
  // Agreeing to the question saves just as the save button does.
  TapAndWait("ConfirmBox/BtnSubmit", 1s);
  EXPECT_EQ(server.LastParams("Base.updateUser")["sex"].Int(), sex == kMale ? kFemale : kMale);
  EXPECT_EQ(Player().sex, sex == kMale ? kFemale : kMale);
  // The back key took away the edit window alone; the profile under it stays.
  EXPECT_TRUE(IsPersonOpen());
}

TEST_F(Profile, ASaveAnsweredAfterTheCloseStillRenamesThePlayer) {
  server.Delay("Base.updateUser", 2s);
  int updates = 0;
  // Declared after the counter, so it is destroyed before the counter that the listener refers to.
  Scope scope;
  Bus().Listen(scope, EventMessage::Update_Player, [&] { ++updates; });
  Open();
  TapAndWait("BtnEdit");
  Type("InputName", "Rina");
  TapAndWait("BtnSave");
  Back();
  Advance(400ms);
  // The new name is not taken over ahead of the server's answer.
  EXPECT_NE(Player().name, "Rina");
  // Opening the profile may have announced updates of its own; from here on, just the one caused
  // by the late answer is counted.
  updates = 0;
  Advance(2s);
  EXPECT_EQ(Player().name, "Rina");
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Sees(_txt("保存成功！")));
}

TEST_F(Profile, TheEditWindowFadingOutIsNoLongerTheTopLayer) {
  server.Delay("Base.updateUser", 2s);
  Open();
  TapAndWait("BtnEdit");
  Type("InputName", "Rina");
  Tap("BtnSave");
  // Stops in the middle of the fade, when the window can still be seen but should take no more
  // input.
  Advance(100ms);
  // A second tap and the back key while the window fades: no second request, no question.
  Tap("BtnSave");
  Back();
  Advance(400ms);
  EXPECT_FALSE(Sees(_txt("是否保存您的修改?")));
  // The back key passed the fading window by and reached the profile, which is therefore the layer
  // that closed.
  EXPECT_FALSE(IsPersonOpen());
  Advance(2s);
  // Two taps on the save button, one request. Its answer still renames the player, although both
  // windows are gone.
  EXPECT_EQ(server.Calls("Base.updateUser"), 1);
  EXPECT_EQ(Player().name, "Rina");
}

TEST_F(Profile, UploadsAnAlbumPictureAndDeletesIt) {
  Open();
  EXPECT_FALSE(IsShown("Album_2"));
  TapAndWait("AddAlbum_2");
  PickPicture("picked.jpg");
  Advance(1s);
  // An album picture travels by the same call and type as the avatar. The file name tells them
  // apart: the player's id, then the slot, so slot 2 ends in "_2.jpg" and the avatar in "_0.jpg".
  EXPECT_EQ(server.LastParams("Base.upload")["type"].Text(), "avatar");
  EXPECT_EQ(server.LastFile("Base.upload")->fileName, Format("%s_2.jpg", Player().playerId));
  EXPECT_TRUE(IsShown("Album_2"));
  EXPECT_FALSE(IsShown("AlbumLoading_2"));
  EXPECT_TRUE(Sees(_txt("相册上传成功！")));
  // Lets the upload's message leave before the deletion shows its own.
  Advance(2500ms);

  TapAndWait("Album_2");
  EXPECT_TRUE(IsShown("BtnDeletePhoto"));
  TapAndWait("BtnDeletePhoto");
  TapAndWait("ConfirmBox/BtnSubmit", 1s);
  // A deletion is a "Base.upload" as well; it names the stored picture by the "filename"
  // parameter.
  EXPECT_EQ(server.LastParams("Base.upload")["filename"].Text(),
            Format("%s_2.jpg", Player().playerId));
  EXPECT_FALSE(IsShown("PhotoViewer"));
  EXPECT_FALSE(IsShown("Album_2"));
  // The emptied slot must offer to add a picture again.
  EXPECT_TRUE(IsShown("AddAlbum_2"));
  EXPECT_TRUE(Sees(_txt("删除成功!")));
}

TEST_F(Profile, TheViewerPagesThroughThePicturesThatThereAre) {
  Open();
  // Slot 3 is left empty on purpose: with a gap, a page's place differs from its slot number, and
  // a mix-up of the two shows.
  for (const char* slot : {"AddAlbum_2", "AddAlbum_4"}) {
    TapAndWait(slot);
    PickPicture("picked.jpg");
    Advance(2500ms);
  }
  // Opens the profile anew, so the viewer works from the pictures as a fresh opening finds them,
  // not from what the uploads left on the screen.
  TapAndWait("PersonView/BtnClose");
  Open();
  Advance(1s);
  // Counts active pages, because children that are not in use may stay in the node switched off.
  const auto pages = [this] {
    int shown = 0;
    for (const Node& page : Widget("PhotoPages").Children()) shown += page.IsActive() ? 1 : 0;
    return shown;
  };
  // A page is 1000 units wide, so an offset of 2000 is page 2, counted from 0.
  const auto page = [this] { return Widget("PhotoScroll").ScrollOffset().x / 1000; };

  // The photo, slot 2 and slot 4; opened on slot 4, the third page shows.
  TapAndWait("Album_4");
  EXPECT_EQ(pages(), 3);
  // Slot 4 is third in line after the photo and slot 2, hence page 2.
  EXPECT_DOUBLE_EQ(page(), 2);
  EXPECT_TRUE(IsShown("BtnDeletePhoto"));
  Drag("PhotoScroll", {-300, 0});
  EXPECT_DOUBLE_EQ(page(), 2);  // No page after the last.
  // A drag of 300 is enough to turn one page, and it turns no more than one: the offset goes from
  // 2000 to 1000.
  Drag("PhotoScroll", {300, 0});
  EXPECT_DOUBLE_EQ(page(), 1);
  Drag("PhotoScroll", {300, 0});
  EXPECT_DOUBLE_EQ(page(), 0);
  EXPECT_FALSE(IsShown("BtnDeletePhoto"));  // The photo is deleted nowhere here.
  // The first page is a stop as well; the offset stays at 0.
  Drag("PhotoScroll", {300, 0});
  EXPECT_DOUBLE_EQ(page(), 0);

  // The back key takes the viewer away and leaves the profile.
  Back();
  Advance(400ms);
  EXPECT_FALSE(IsShown("PhotoViewer"));
  EXPECT_TRUE(IsPersonOpen());
}

// The pages may still fly when the viewer closes; their stop then finds no pages, and turns none.
TEST_F(Profile, APageTurnThatEndsAfterTheCloseTurnsNothing) {
  Open();
  TapAndWait("AddAlbum_2");
  PickPicture("picked.jpg");
  Advance(2500ms);
  TapAndWait("Album_2");
  // The node is held on to, so that its movement can still be ended once the viewer has begun to
  // close.
  const Node scroll = Widget("PhotoScroll");
  // Slot 2 is page 1, at offset 1000. The pages are left at 1300 and then at 700, one stop on each
  // side of it.
  for (const double offset : {300.0, -300.0}) {
    scroll.SetScrollOffset({1000 + offset, 0});
    // A plain tap without a wait, so the movement ends while the viewer is closing.
    Tap("BtnClosePhoto");
    EndMovement(scroll);
    Advance(1s);
    EXPECT_FALSE(IsShown("PhotoViewer"));
    TapAndWait("Album_2");
    // The delete button proves that slot 2's picture is showing; on the photo's page it would be
    // hidden.
    EXPECT_TRUE(IsShown("BtnDeletePhoto"));
  }
}

TEST_F(Profile, AFailedUploadGivesTheSlotBackAndAnUnreadableOneSendsNothing) {
  Open();
  TapAndWait("AddAlbum_1");
  // No file of this name was put into the cache, so there is nothing to read and nothing to send.
  std::exchange(platform().photoPicker.answer, {})({true, "missing.jpg"});
  Advance(400ms);
  // Only a bare name is taken from the picker: it may not lead out of the cache.
  ASSERT_TRUE(SaveFile(DataPath() + "outside.jpg", server.Get(server.Url("/event/x.jpg"))->body));
  TapAndWait("AddAlbum_1");
  // This file does exist, one folder above the cache. The refusal must therefore come from the
  // name and not from a failed read.
  std::exchange(platform().photoPicker.answer, {})({true, "../outside.jpg"});
  Advance(400ms);
  EXPECT_EQ(server.Calls("Base.upload"), 0);

  server.Refuse("Base.upload", 1, "Too large.");
  // The slot can be tapped again after the two failed picks, which shows that neither left it
  // waiting.
  TapAndWait("AddAlbum_1");
  PickPicture("picked.jpg");
  EXPECT_EQ(server.Calls("Base.upload"), 1);
  // After the server's refusal the slot is back to its first state: the add button, with no
  // loading sign and no picture.
  EXPECT_TRUE(IsShown("AddAlbum_1"));
  EXPECT_FALSE(IsShown("AlbumLoading_1"));
  EXPECT_FALSE(IsShown("Album_1"));
}

TEST_F(Profile, EachUploadRefreshesTheSlotThatItWasFor) {
  // The long delay keeps the first upload under way while the second begins, so both slots load at
  // once.
  server.Delay("Base.upload", 2s);
  Open();
  TapAndWait("AddAlbum_1");
  PickPicture("first.jpg");
  TapAndWait("AddAlbum_3");
  PickPicture("second.jpg");
  EXPECT_TRUE(IsShown("AlbumLoading_1"));
  EXPECT_TRUE(IsShown("AlbumLoading_3"));
  Advance(3s);
  // Each answer must find its own slot. A single remembered slot would be overwritten by the
  // second pick, and slot 1 would go on loading.
  for (const char* slot : {"Album_1", "Album_3"}) EXPECT_TRUE(IsShown(slot)) << slot;
  for (const char* slot : {"Album_2", "Album_4"}) EXPECT_FALSE(IsShown(slot)) << slot;
  EXPECT_TRUE(IsShown("AddAlbum_2"));
}

TEST_F(Profile, ANewPhotoReplacesTheAvatarEverywhere) {
  Open();
  TapAndWait("BtnCamera");
  PickPicture("face.jpg");
  Advance(1s);
  // Slot 0 is the photo itself; the album's slots count from 1.
  EXPECT_EQ(server.LastFile("Base.upload")->fileName, Format("%s_0.jpg", Player().playerId));
  // The local record must hold the address made for the player's own id, since other views read
  // the avatar from there.
  EXPECT_EQ(Player().avatar, Player().GetAvatarUrl(Player().playerId, ""));
  EXPECT_TRUE(Sees(_txt("更新成功！")));
  EXPECT_FALSE(IsShown("PhotoLoading"));
}

TEST_F(Profile, AFacebookPlayerCannotEditTheProfile) {
  // Set before the opening, when the dialog decides which buttons to show. The safe box does not
  // depend on the way of logging in and stays.
  Player().loginType = LoginType::Facebook;
  Open();
  EXPECT_FALSE(IsShown("BtnEdit"));
  EXPECT_FALSE(IsShown("BtnCamera"));
  EXPECT_TRUE(IsShown("SafeBox"));
}

}  // namespace
}  // namespace meja
