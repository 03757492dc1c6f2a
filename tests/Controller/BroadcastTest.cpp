#include "Common/ActionQueue.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Controller/BroadcastCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/BroadcastType.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

class Broadcast : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // Set before EnterLobby(), so that the login finds them on the account.
    server.account().horns = 5;  // To spend.
    EnterLobby();
  }
  // The frame after the push lets the client handle the record before the test looks.
  void Push(int type, const Json& record) {
    server.Broadcast(type, record);
    Frame();
  }
  // The record adds the fields a test varies, such as speed, delay or gameid, to a horn from
  // player 42.
  void Horn(std::string text, Json record = Json::Object()) {
    standin::Merge(record, {{"mid", 42}, {"nick", "Budi"}, {"msg", text}});
    Push(MsgType::SendHorn, record);
  }
  // An empty string means that the bar is hidden, so one comparison covers both the text and
  // whether it shows.
  std::string OnShow() { return IsShown("MarqueeBar") ? Label("MarqueeBar/LbContent") : ""; }
  void OpenDialog() {
    Broadcasts().New();
    Advance(500ms);
  }
  int HistorySize() { return Widget("HistoryList").Get("count").Int(); }
};

TEST_F(Broadcast, IgnoresWhatItCannotRead) {
  const int64_t money = Player().money;
  // Empty, cut short, a list and a bare number: none of these is a JSON object.
  for (const char* text : {"", "{\"money\":", "[1]", "7"}) {
    BroadcastPushMsg push;
    push.set_msg_type(MsgType::SendHorn);
    push.set_msg_info(text);
    server.Push(GameServerCmd::Broadcast_Push, push);
  }
  // These records carry money too, so a type handled by mistake would show in the balance.
  for (const int type : {0, MsgType::UpdateTask, MsgType::UpdateGameProgress, 17}) {
    Push(type, {{"money", 1}, {"msg", "x"}});
  }
  Push(MsgType::Broadcast, {{"show_type", 1}, {"money", 1}, {"msg", "x"}});
  Push(MsgType::UpdateMoney, {{"money", "lots"}});
  EXPECT_EQ(Player().money, money);
  EXPECT_FALSE(IsShown("MarqueeBar") || IsShown("AlertBox") || IsShown("RewardEffectView"));
}

TEST_F(Broadcast, CreditsADeliveryAtOnceAndShowsItAfterThePaymentOverlay) {
  Callback<> deliver;
  // The test stands in for the payment overlay and keeps its callback, to decide itself when the
  // overlay is over.
  Navigate().Register<PaySuccessStep>([&](const PaySuccessStep& step) { deliver = step.deliver; });
  Config().switches.Set("firstpay", 1);
  Push(MsgType::UpdateMoney,
       {{"scene", "FirstpayBankrupt"}, {"money", 9'000'000'000}, {"msg", "ok"}, {"realnum", 7500}});
  // The balance changes before deliver() is called, and just the reward effect waits for it. The
  // amount is also too large for 32 bits.
  EXPECT_EQ(Player().money, 9'000'000'000);
  EXPECT_FALSE(Config().switches.IsOn("firstpay") || IsShown("RewardEffectView"));
  deliver();
  Advance(1s);
  EXPECT_TRUE(Sees(Figures("7,500")));

  Push(MsgType::UpdateMoney, {{"scene", "BankTransfer"}, {"money", 5}, {"msg", "Budi sent gold"}});
  EXPECT_EQ(Label("AlertBox/LbMessage"), "Budi sent gold");

  // A record holds the new total beside the amount added. The player takes the total, 15, and does
  // not add it to the horns he had.
  Push(MsgType::GetHorn, {{"horn", 15}, {"horn_add", 10}});
  Push(MsgType::GetTrimTool, {{"sortcard", 8}, {"sortcard_add", 3}});
  EXPECT_EQ(Player().horn, 15);
  EXPECT_EQ(Player().trimtool, 8);
}

TEST_F(Broadcast, HandsEachKindOfNewsToItsOwner) {
  std::string seen;
  const auto note = [&](const char* name) { return [&seen, name](const auto&) { seen += name; }; };
  Navigate().Register<NobleGiftDeliveryStep>(note("noble "));
  Navigate().Register<ChestDeliveryStep>(note("chest "));
  Navigate().Register<PestaDeliveryStep>(note("pesta "));
  Navigate().Register<IndianaUpdateStep>(note("lottery "));
  Navigate().Register<PlayGiftPaidStep>(note("gift "));
  Navigate().Register<VipLevelCheckStep>(note("vip"));
  // UpdateVip is pushed first, yet its word comes last in the trace, because that check waits in
  // the action queue until DoAction().
  for (int type :
       {MsgType::UpdateVip, MsgType::GetNobleGift, MsgType::GetChest, MsgType::GetPesta}) {
    Push(type, Json::Object());
  }
  // Two kinds are pushed, but the word lottery appears once, so one of them is not passed on.
  for (const int kind : {2, 4}) Push(MsgType::UpdateIndiana, {{"t", kind}});
  Push(MsgType::UpdateMoney, {{"scene", "FastpayPlayGift"}});
  DoAction();
  EXPECT_EQ(seen, "noble chest pesta lottery gift vip");

  Push(MsgType::UpdateReddot, {{"message", 1}, {"activity", {{"a", 1}}}});
  // A new group replaces the old one whole, so "a" is gone, while "message", which this record
  // leaves out, stays on.
  Push(MsgType::UpdateReddot, {{"activity", {{"b", 1}}}});
  Push(MsgType::UpdateSwitch, {{"wheel", 1}});
  EXPECT_TRUE(Config().reddottips.IsOn("message") && Config().switches.IsOn("wheel"));
  EXPECT_EQ(Config().reddottips.Group("activity"), (Json{{"b", 1}}));

  Push(MsgType::UpgradeLevel, {{"level", 30}, {"addMoney", 5}, {"money", 600}});
  EXPECT_EQ(Player().level, 30);
  Push(MsgType::UpdateMatch, {{"fire", 3}});
  EXPECT_TRUE(Sees(Format(_txt("恭喜你获赠%s根火柴，可用于补亮斋月灯笼哦"), 3)));
  Push(MsgType::Broadcast, {{"show_type", 3}, {"msg", "You won 1M"}, {"money", 1'000'600}});
  EXPECT_EQ(Label("AlertBox/LbTitle"), _txt("中奖提示"));
  EXPECT_EQ(Player().money, 1'000'600);
  EXPECT_EQ(OnShow(), "");
}

TEST_F(Broadcast, LabelsAMessageBySenderAndGame) {
  const auto horn = [](const Json& record) { return MarqueeMessage::FromHorn(record).line; };
  EXPECT_EQ(horn({{"mid", Player().playerId}, {"msg", "hi"}}).content, "[51CB4E]hi[-]");
  EXPECT_EQ(StripMarkup(horn({{"gameid", 8}}).type), "[QiuQiu]");
  // An unknown game falls back to the general label and logs an error.
  EXPECT_EQ(horn({{"gameid", 99}}).type, _txt("[638AEF]【广播】[-]"));
  EXPECT_EQ(errors().back(), "Lost game type!99");
  EXPECT_EQ(MarqueeMessage::FromSystem({{"no", 1}, {"msg", "hi"}}).line.content, "[FB3C3C]hi[-]");

  // Players choose their names and texts, so tags and a %s in them must come out letter for
  // letter, not as markup or as a format.
  const std::string trick = "[-][FF0000][url=x]<b>%s";
  const BroadcastLine line = horn({{"nick", trick}, {"msg", trick}});
  EXPECT_EQ(StripMarkup(line.name), trick);
  EXPECT_EQ(StripMarkup(line.content), trick);
  const auto season = MarqueeMessage::FromSystem({{"no", 1}, {"args", Json::List({trick})}});
  EXPECT_NE(StripMarkup(season.line.content).find(trick), std::string::npos);
}

TEST_F(Broadcast, ScrollsMessagesOneAtATimeInOrder) {
  Horn("first", {{"delay", 5}, {"speed", 2}});
  // This speed is not a number, so the crossing takes a default time: the text is still there at
  // 19.5 s and gone at 20 s. The first one, with a delay of 5 s, is absent at 4.5 s and shown at
  // 5.5 s.
  Horn("Who is up for a round of QiuQiu?", {{"speed", "fast"}, {"gameid", 8}});
  Advance(4500ms);
  EXPECT_EQ(OnShow(), "");
  Advance(1s);
  EXPECT_EQ(OnShow(), "first");
  Advance(8500ms);
  Shot("marquee");
  Advance(5500ms);
  EXPECT_EQ(OnShow(), "Who is up for a round of QiuQiu?");
  Advance(500ms);
  EXPECT_EQ(OnShow(), "");
}

TEST_F(Broadcast, OpensTheTargetOfATappedMessage) {
  std::string opened;
  Navigate().Register<TournamentScreen>([&](const auto&) { opened += "hall "; });
  Navigate().Register<PersonScreen>(
      [&](const auto& who) { opened += Format("%d", *who.playerId); });
  // A name the client knows opens a screen of the game, and a web address opens the web view.
  for (const char* url : {"OpenMatch", "https://example.com/event"}) {
    Push(MsgType::Broadcast, {{"msg", "News"}, {"url", url}, {"speed", 1}});
    Advance(200ms);
    Tap("MarqueeBar");
    Advance(1500ms);
  }
  EXPECT_EQ(platform().webView.openedUrls, std::vector<std::string>{"https://example.com/event"});
  platform().webView.close();
  EXPECT_EQ(server.Calls("Base.gameinfo"), 1);

  Horn("hello");
  Advance(4s);
  Tap("MarqueeBar/BtnSender");
  EXPECT_EQ(opened, "hall 42");
  // A tap left of the centre misses the sender's button and opens the horn dialog.
  TapAt(Widget("MarqueeBar").Position() + Vec2{-320, 0});
  EXPECT_TRUE(IsShown("BroadcastView"));
}

TEST_F(Broadcast, PassesUnseenAtATableAndWhileMuted) {
  // A text that was crossing the bar keeps still at the table, and draws no frames.
  Horn("crossing", {{"speed", 4}});
  Advance(1s);
  const Node strip = Widget("MarqueeBar/Strip");
  Bus().Publish(EventMessage::Login_Game);
  const double still = strip.Get("progress").Number();
  Advance(1s);
  EXPECT_EQ(strip.Get("progress").Number(), still);
  // Back in the lobby, it stands where its time has taken it, and moves on.
  Bus().Publish(EventMessage::Logout_Game);
  EXPECT_EQ(OnShow(), "crossing");
  // Speed is the number of seconds a crossing takes. After 2 s, one of them at the table, the text
  // stands at 1.7 of its 4 s, so the time away counted and the crossing began about 0.3 s after
  // the push.
  EXPECT_NEAR(strip.Get("progress").Number(), 1.7 / 4, 0.01);
  Advance(500ms);
  EXPECT_NEAR(strip.Get("progress").Number(), 2.2 / 4, 0.01);
  Advance(2500ms);
  EXPECT_EQ(OnShow(), "");

  Bus().Publish(EventMessage::Login_Game);
  Horn("at the table", {{"speed", 2}});
  Advance(1s);
  EXPECT_EQ(OnShow(), "");
  Bus().Publish(EventMessage::Logout_Game);
  EXPECT_EQ(OnShow(), "at the table");

  // Messages use up their turns while muted, so 4 s later the marquee has moved on to the last
  // one.
  Broadcasts().ClearBroadcast(true);
  Horn("muted", {{"speed", 2}});
  Horn("heard", {{"speed", 2}});
  Advance(2s);
  EXPECT_EQ(OnShow(), "");
  Broadcasts().ClearBroadcast(false);
  Advance(2s);
  EXPECT_EQ(OnShow(), "heard");
  OpenDialog();
  // What passed unseen, at the table or muted, is in the history as well.
  EXPECT_EQ(HistorySize(), 4);
}

TEST_F(Broadcast, EndsTheMuteAtTheFirstLoginAfterAWeek) {
  Broadcasts().ClearBroadcast(true);
  // One hour before the end of the week, 167, the mute outlives the restart, and at 169 the login
  // ends it. The offset is set before EnterLobby() because the login is what checks it.
  for (const int hours : {7 * 24 - 1, 7 * 24 + 1}) {
    RestartClient();
    platform().clock.offsetSeconds = hours * 3600;
    EnterLobby();
    EXPECT_EQ(Broadcasts().isClear(), hours < 7 * 24);
  }
}

TEST_F(Broadcast, SpendsAHornToReachEveryMarquee) {
  const int horns = Player().horn;
  OpenDialog();
  Shot("horn-empty");
  Tap("BtnSend");
  EXPECT_EQ(server.Calls("Base.sendHorn"), 0);

  Type("InputHorn", "Good evening!");
  // A refused horn keeps its text in the field, so the player can send it again without typing.
  server.Refuse("Base.sendHorn", 1);
  Tap("BtnSend");
  Advance(100ms);
  EXPECT_EQ(Widget("InputHorn").Input(), "Good evening!");
  server.Restore("Base.sendHorn");
  Tap("BtnSend");
  Advance(100ms);
  EXPECT_EQ(Widget("InputHorn").Input(), "");
  EXPECT_EQ(Label("LbHorns"), std::to_string(horns - 1));
  EXPECT_EQ(OnShow(), "Good evening!");

  Type("InputHorn", "Bye");
  server.Delay("Base.sendHorn", 1s);
  Tap("BtnSend");
  // The dialog closes while the request is under way. The horn must still be counted as spent, and
  // the sent text must not return when the dialog opens again.
  Back();
  Advance(2s);
  EXPECT_EQ(Player().horn, horns - 2);
  OpenDialog();
  EXPECT_EQ(Widget("InputHorn").Input(), "");
}

TEST_F(Broadcast, SpendsOneHornOnADoubleTap) {
  OpenDialog();
  Type("InputHorn", "Once");
  server.Delay("Base.sendHorn", 1s);
  Tap("BtnSend");
  // The first answer is 1 s away, so this tap falls while the request is pending and must not send
  // another.
  Tap("BtnSend");
  Advance(2s);
  EXPECT_EQ(server.Calls("Base.sendHorn"), 1);
}

TEST_F(Broadcast, SendsAPlayerWithoutHornsToTheStore) {
  std::optional<StoreScreen> store;
  Navigate().Register<StoreScreen>([&](const StoreScreen& screen) { store = screen; });
  // Set in the client alone, which is enough, since the dialog looks here before it sends.
  Player().horn = 0;
  OpenDialog();
  Tap("BtnSend");
  Advance(500ms);
  Tap("AlertBox/BtnSubmit");
  Advance(500ms);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->scene, PaymentScene::Store_BroadcastHorn);
  EXPECT_EQ(store->tabId, 2);
  EXPECT_FALSE(IsShown("BroadcastView"));
}

TEST_F(Broadcast, KeepsTheLastHundredLinesUntilTheyAreDeleted) {
  // Fills the history to its limit directly, without waiting for a hundred crossings. The three
  // messages that follow push out the oldest lines, so the newest is still Row_100.
  for (int i = 0; i < 100; ++i) Broadcasts().DoChangeTable({.content = "old"});
  Horn("Ayo main bareng, meja masih kosong!", {{"gameid", 8}, {"speed", 0.1}});
  Push(MsgType::Broadcast,
       {{"no", 4}, {"args", Json::List({"Somchai", 1, "50M"})}, {"speed", 0.1}});
  const std::string notice = Served("Maintenance tonight at 02:00.");
  Push(MsgType::Broadcast, {{"msg", notice}, {"speed", 0.1}});
  Advance(2s);
  OpenDialog();
  EXPECT_EQ(Label("HistoryList/Row_100/LbContent"), notice);
  // Arrives while the dialog is open: the count stays at 100, the new line takes the last row and
  // the list keeps to its bottom.
  Horn("Good luck, everyone!", {{"speed", 0.1}});
  Advance(500ms);
  Shot("horn-history");
  EXPECT_EQ(HistorySize(), 100);
  EXPECT_EQ(Label("HistoryList/Row_100/LbSender"), "Budi");
  EXPECT_TRUE(Widget("HistoryList").IsScrollViewBottomBound());

  Tap("BtnDelete");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");
  Advance(500ms);
  Horn("new");
  Advance(100ms);
  // Deleting empties the history, so the rows count from 1 again.
  EXPECT_EQ(HistorySize(), 1);
  EXPECT_EQ(Label("HistoryList/Row_1/LbContent"), "new");
}

}  // namespace
}  // namespace meja
