// The scratch card: its states, the scratch and its prize, the big prize, and the video bonus.
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Scraping/ScrapingCtrl.h"
#include "Controller/Dialog/Scraping/ScratchPrize.h"
#include "Controller/Scraping/ScrapingTest.h"
#include "Support/Window.h"

namespace meja {
namespace {

// Purple has the amount 0, so this set is one piece short and a purple piece won on the card
// completes it.
constexpr auto kPieces = R"({
  "yellow_puzzle": {"id": 1, "amount": 1, "icon": "puzzle_yellow", "name": "Yellow piece"},
  "red_puzzle": {"id": 2, "amount": 2, "icon": "puzzle_red", "name": "Red piece"},
  "blue_puzzle": {"id": 3, "amount": 1, "icon": "puzzle_blue", "name": "Blue piece"},
  "green_puzzle": {"id": 4, "amount": 1, "icon": "puzzle_green", "name": "Green piece"},
  "purple_puzzle": {"id": 5, "amount": 0, "icon": "puzzle_purple", "name": "Purple piece"}})";

// Builds a scripted Scratch.index answer in which only the play counts differ from test to test;
// the pieces and the previewed prize stay the same.
Json Index(const char* play) {
  Json index = Json::Parse(R"({"act_time": "2026-12-20 ~ 2027-01-31", "collect_all_reward": 2000000,
                              "reward": {"type": 1, "icon": "gold_s", "name": "20K gold"}})");
  index.Set("play", Json::Parse(play));
  index.Set("puzzles", Json::Parse(kPieces));
  return index;
}

using ScrapingCard = ScrapingTest;

TEST_F(ScrapingCard, TheLobbyButtonOpensACardThatIsScratchedOnceForThePrizeBeneath) {
  // The prize is set before the card opens, so that the gold expected below is exact.
  PrizeUnderTheCard(scratch::kGold);
  // Counted before the opening: the same number after the close shows that the card has given back
  // each listener it added.
  const std::size_t listeners = Bus().ListenerCount();
  Tap("BtnScratch");
  Advance(1s);
  EXPECT_TRUE(IsShown("ScrapingView/LbPromptReceive"));
  EXPECT_TRUE(IsShown("ScrapingView/Guide"));
  // The flag is kept as soon as the guide shows, not when the card is scratched; the second
  // opening below relies on it.
  EXPECT_EQ(Cache().GetValue("IsGuidedScraping"), "1");
  EXPECT_EQ(Label("ScrapingView/LbReward"), Served("20K gold"));
  EXPECT_TRUE(IsShown("ScrapingView/BgPrompt"));
  Shot("Scraping-ready");

  const int64_t before = server.gold();
  RubCard();
  EXPECT_FALSE(IsShown("ScrapingView/Guide"));
  EXPECT_FALSE(IsShown("ScrapingView/LbPromptReceive"));
  EXPECT_FALSE(IsShown("ScrapingView/BgPrompt"));  // No empty box under the prize.
  Back();                                          // The finger is on the card: the back key waits.
  Advance(1s);
  EXPECT_TRUE(IsShown("ScrapingView"));
  Release();
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  EXPECT_TRUE(IsShown("ScrapingView/AdRelevant"));
  EXPECT_FALSE(Widget(kCover).IsEnabled());
  // The day's free scratch is taken and no hand is won: nothing waits any more.
  EXPECT_EQ(Config().reddottips.Get("scratch"), 0);
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  Shot("Scraping-prize");
  // The cover is disabled by now, so a second rub sends no request and the count of calls stays at
  // 1.
  RubCard();
  Release();
  Advance(1s);
  EXPECT_EQ(server.Calls("Scratch.scratchReward"), 1);

  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("ScrapingView"));
  EXPECT_EQ(Bus().ListenerCount(), listeners);
  OpenCard();  // The guide shows once.
  EXPECT_FALSE(IsShown("ScrapingView/Guide"));
  EXPECT_TRUE(IsShown("ScrapingView/LbPromptProgress"));
}

TEST_F(ScrapingCard, ShowsTheFirstStateThatHoldsAndLetsOnlyAReadyCardBeScratched) {
  const struct {
    const char* play;
    const char* shown;
    // The order of the checks matters. The first row has 9 hands of the 3 needed but has used 5 of
    // 5 scratches, so the day's end wins over readiness. The second has 2 hands of 3. The third is
    // ready, and gives its numbers as text, which must count the same.
    bool isScratchable;
  } cases[] = {
      {R"({"times": 5, "maxtimes": 5, "num": 9, "cnt": 3})", "LbPromptOver", false},
      {R"({"times": 1, "maxtimes": 5, "num": 2, "cnt": 3})", "LbPromptProgress", false},
      {R"({"times": "1", "maxtimes": "5", "num": "3", "cnt": "3"})", "LbPromptReceive", true},
  };
  for (const auto& [play, shown, isScratchable] : cases) {
    server.Answer("Scratch.index", Index(play));
    OpenCard();
    for (const char* prompt : {"LbPromptOver", "LbPromptProgress", "LbPromptReceive"}) {
      EXPECT_EQ(IsShown("ScrapingView/" + std::string(prompt)), prompt == std::string(shown))
          << play << " " << prompt;
    }
    EXPECT_EQ(Widget(kCover).IsEnabled(), isScratchable) << play;
    if (shown == std::string("LbPromptProgress")) {
      // The format takes the hands needed, the hands won and the hands needed again: 3, then 2/3.
      // The colour codes are stripped because the label is read without them.
      EXPECT_EQ(
          Label("ScrapingView/LbPromptProgress"),
          StripMarkup(Format(_txt("[000000]赢牌%s局即可刮奖\n[FF2A14]%s[-]/%s[-]"), 3, 2, 3)));
      Shot("Scraping-progress");
    }
    CloseCard();
  }
}

TEST_F(ScrapingCard, TheBigPrizeOpensOnlyWithAPieceOfEachColourAndPaysItsGold) {
  // The counts begin with yellow and red and end with purple. Purple at 0 keeps the prize shut,
  // and its slot offers to ask for a piece instead of giving one.
  HoldPieces({1, 1, 1, 1, 0});
  OpenCard();
  EXPECT_FALSE(Widget("ScrapingView/BtnReceive").IsEnabled());
  EXPECT_EQ(Label("ScrapingView/LbReceivePrompt"), _txt("集齐碎片领取大奖"));
  EXPECT_TRUE(IsShown("ScrapingView/DebrisPurple/BtnAdd"));
  EXPECT_FALSE(IsShown("ScrapingView/DebrisPurple/BtnSend"));
  EXPECT_EQ(SlotCount("DebrisYellow"), "x1");
  CloseCard();

  // Red has one piece to spare, so that the claim can be seen to take one of each colour and not
  // to empty the slots.
  HoldPieces({1, 2, 1, 1, 1});
  OpenCard();
  EXPECT_EQ(Label("ScrapingView/LbReceivePrompt"), _txt("点击兑换大奖"));
  EXPECT_EQ(Label("ScrapingView/BtnReceive/LbCollectMoney"), "2M");
  Shot("Scraping-fullset");
  const int64_t before = server.gold();
  Tap("ScrapingView/BtnReceive");
  Tap("ScrapingView/BtnReceive");  // Within two seconds: ignored.
  AdvanceUntil([&] { return IsShown("RewardEffectBigView"); });
  EXPECT_EQ(server.Calls("Scratch.collectAllReward"), 1);
  EXPECT_EQ(server.gold(), before + standin::Scratch::kBigPrize);
  ExpectGoldIsTheLedgers();
  // The popup shows before its button does, so the test waits for the button separately before it
  // taps.
  AdvanceUntil([&] { return IsShown("RewardEffectBigView/BtnOk"); });
  Advance(1s);  // Its buttons fade in.
  Shot("Scraping-bigprize");
  Tap("RewardEffectBigView/BtnOk");
  Advance(1s);
  // One piece of each colour is spent: red goes from 2 to 1, while yellow goes from 1 to 0 and
  // offers to ask again. The set is no longer full, so the button shuts.
  EXPECT_FALSE(Widget("ScrapingView/BtnReceive").IsEnabled());
  EXPECT_EQ(SlotCount("DebrisRed"), "x1");
  EXPECT_TRUE(IsShown("ScrapingView/DebrisYellow/BtnAdd"));
}

TEST_F(ScrapingCard, EachRewardCodeChangesItsOwnRecordAndAlwaysTellsOfThePlayer) {
  // In the horn row amount is the player's new total and num is what was won: the record must
  // become 7, not 7 + 3. The unknown type 99 still shows a picture but opens no popup and leaves
  // the horns as they were.
  const struct {
    const char* prize;
    const char* area;  // The picture shown; null for the no-prize label alone.
    bool popup;
  } cases[] = {
      {R"({"type": 5, "id": 0, "amount": 7, "num": 3, "icon": "item_horn", "name": "3 horns"})",
       "RewardOther", true},
      {R"({"type": 8, "id": 0, "amount": 0, "num": 0, "icon": "nothing", "name": "Better luck next time"})",
       nullptr, false},
      {R"({"type": 15, "id": 101, "amount": 1, "num": 1, "icon": "gift_rose", "name": "Rose"})",
       "RewardOther", true},
      {R"({"type": 99, "id": 0, "amount": 5, "num": 5, "icon": "mystery", "name": "Surprise"})",
       "RewardOther", false},
  };
  for (const auto& [prize, area, popup] : cases) {
    Json answer = Json::Parse(prize);
    answer.Set("name", Served(answer["name"].Text()));
    // The answer carries the play counts after the scratch: one more scratch used, and no hands
    // won towards the next.
    answer.Set("scratch", Json::Parse(R"({"times": 2, "num": 0, "cnt": 3})"));
    server.Answer("Scratch.index", Index(R"({"times": 1, "maxtimes": 5, "num": 3, "cnt": 3})"));
    server.Answer("Scratch.scratchReward", answer);
    // Read before the scratch, since the rows that pay no horns must leave this number unchanged.
    const int horns = Player().horn;
    int updates = 0;
    // The listener belongs to this pass alone, so each row counts its own updates. The scope is
    // declared after the counter and so is destroyed before it.
    Scope heard;
    Bus().Listen(heard, EventMessage::Update_Player, [&] { ++updates; });
    OpenCard();
    RubCard();
    Release();
    // The wait is limited to 3 s: a result below that means the popup came, and reaching the limit
    // means that it did not.
    EXPECT_EQ(SecondsUntil([&] { return IsShown("RewardEffectView"); }, 3) < 3, popup) << prize;
    // Exactly one update is expected for each row, even for no prize and for the unknown type.
    EXPECT_EQ(updates, 1) << prize;
    EXPECT_EQ(IsShown("ScrapingView/LbNoReward"), area == nullptr) << prize;
    if (area) {
      EXPECT_TRUE(IsShown("ScrapingView/" + std::string(area))) << prize;
    }
    EXPECT_EQ(Player().horn, answer["type"].Int() == 5 ? 7 : horns) << prize;
    if (answer["type"].Int() == 15) {
      EXPECT_EQ(Player().giftIcon, "gift_rose");
    }
    // For the rows without a popup this holds at once.
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
    if (answer["type"].Int() == 99) {
      // A kind and an icon that the client does not know show the neutral picture, which no
      // shot may show.
      EXPECT_EQ(window::FallbackPictures().size(), 1u);
    } else {
      Shot("Scraping-prize-" + std::to_string(answer["type"].Int()));
    }
    CloseCard();
  }
}

TEST_F(ScrapingCard, APieceFliesToItsSlotAndItsCountChangesWhenItLands) {
  // The player holds every colour but purple, and the scripted scratch brings the purple piece.
  server.Answer("Scratch.index", Index(R"({"times": 1, "maxtimes": 5, "num": 3, "cnt": 3})"));
  server.Answer("Scratch.scratchReward", Json::Parse(R"({"type": 14, "id": 5, "amount": 1,
      "num": 1, "icon": "puzzle_purple", "name": "Purple piece",
      "scratch": {"times": 2, "num": 0, "cnt": 3}})")
                                             .Set("name", Served("Purple piece")));
  OpenCard();
  RubCard();
  Release();
  // Half a second after the release the piece is still in flight. The slot must keep its old state
  // and the prize must stay shut until the piece lands, although the answer has already come.
  Advance(500ms);
  EXPECT_TRUE(IsShown("ScrapingView/RewardDebris"));
  EXPECT_TRUE(IsShown("ScrapingView/DebrisPurple/BtnAdd"));
  EXPECT_FALSE(Widget("ScrapingView/BtnReceive").IsEnabled());
  Advance(1s);
  EXPECT_FALSE(IsShown("ScrapingView/RewardDebris"));
  EXPECT_EQ(SlotCount("DebrisPurple"), "x1");
  EXPECT_TRUE(Widget("ScrapingView/BtnReceive").IsEnabled());
  Shot("Scraping-piece-landed");
  // The full set now waits: the activity's dot goes on.
  EXPECT_EQ(Config().reddottips.Get("scratch"), 1);
}

TEST_F(ScrapingCard, AScratchOrAClaimAnsweredAfterTheCloseStillReachesThePlayer) {
  PrizeUnderTheCard(scratch::kGold);
  // A full set is needed for the claim button to work, so that the claim and the scratch can be
  // out at the same time.
  HoldPieces({1, 1, 1, 1, 1});
  server.Delay("Scratch.scratchReward", 3s);
  server.Delay("Scratch.collectAllReward", 3s);
  OpenCard();
  Tap("ScrapingView/BtnReceive");
  RubCard();
  Release();
  // The card closes 100 ms after the release, well before either 3 s answer. The 4 s below then
  // outlast both.
  Advance(100ms);
  CloseCard();
  Advance(4s);
  // The server has paid both prizes by now, so equal amounts mean that both late answers reached
  // the player's record. Neither may open a popup once the card is gone.
  EXPECT_EQ(server.gold(), Player().money);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_FALSE(IsShown("RewardEffectBigView"));
}

TEST_F(ScrapingCard, AnIndexAnsweredAfterTheCloseDrawsNothingAndANewDayNeedsANewOpening) {
  // The answer is held back for 2 s so that it arrives when the card has already closed; the view
  // must not come back.
  server.Delay("Scratch.index", 2s);
  OpenCard();
  CloseCard();
  Advance(2s);
  EXPECT_FALSE(IsShown("ScrapingView"));
  server.Restore("Scratch.index");

  // The whole day's allowance is marked as used, which puts the card in its finished state.
  standing().taken = standin::Scratch::kScratchesADay;
  OpenCard();
  EXPECT_TRUE(IsShown("ScrapingView/LbPromptOver"));
  Shot("Scraping-finished");
  server.PassMidnight();
  Advance(1s);
  // The card keeps what its opening read: the next day's scratch needs the next opening.
  EXPECT_FALSE(Widget(kCover).IsEnabled());
  CloseCard();
  OpenCard();
  EXPECT_TRUE(Widget(kCover).IsEnabled());
  Shot("Scraping-newday");
}

TEST_F(ScrapingCard, AFailedScratchLeavesTheCardFadedAndThePreviewInPlace) {
  // The pass with false has the server refuse the scratch, and the pass with true loses the
  // answer. Both must leave the card in the same state.
  for (const bool isLost : {false, true}) {
    server.Answer("Scratch.index", Index(R"({"times": 1, "maxtimes": 5, "num": 3, "cnt": 3})"));
    server.FailOrRefuse("Scratch.scratchReward", isLost, 1, "No scratch is waiting.");
    // The dot is compared with its value before the scratch, since a failed one must not change
    // it.
    const int dot = Config().reddottips.Get("scratch");
    OpenCard();
    Scratch();
    // Six seconds outlast the 5 s after which the busy overlay gives up, so the lost answer has
    // raised its alert by then too.
    Advance(6s);
    DismissAlert();
    // The cover stays disabled after a failure, so the card cannot be scratched again within this
    // opening.
    EXPECT_FALSE(Widget(kCover).IsEnabled()) << isLost;
    EXPECT_EQ(Label("ScrapingView/LbReward"), "20K gold") << isLost;
    EXPECT_FALSE(IsShown("ScrapingView/AdRelevant")) << isLost;
    EXPECT_EQ(Config().reddottips.Get("scratch"), dot) << isLost;
    CloseCard();
  }
}

TEST_F(ScrapingCard, TheVideoAfterAScratchBringsASecondPrizeOnce) {
  PrizeUnderTheCard(scratch::kGold);
  OpenCard();
  Scratch();
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  Shot("Scraping-video-offer");

  // No video: the offer stays. A video that never answers times out the same way.
  Tap("ScrapingView/BtnAd");
  Advance(100ms);
  // The first try ends with the host saying that there is no video. The second gets no report at
  // all and ends by time, within the 6 s below. Each raises an alert and keeps the offer.
  videos().report(VideoAdEvent::Unavailable, "");
  Advance(500ms);
  DismissAlert();
  Tap("ScrapingView/BtnAd");
  Advance(6s);
  DismissAlert();
  EXPECT_TRUE(IsShown("ScrapingView/AdRelevant"));
  // The host's late report of the timed-out video plays nothing.
  const int plays = videos().plays;
  videos().report(VideoAdEvent::Ready, "late");
  Advance(500ms);
  EXPECT_EQ(videos().plays, plays);

  const int64_t before = server.gold();
  // The second prize is queued before the video is watched, because the server pays it on the
  // claim that follows the video.
  scratch().scriptedPrizes.push_back(scratch::kGold);
  Tap("ScrapingView/BtnAd");
  WatchVideo();
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_EQ(server.LastParams("Ad.playEnd")["type"].Int(), 4);
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  // The offer goes once its prize is paid, so one scratch brings one video prize.
  EXPECT_FALSE(IsShown("ScrapingView/AdRelevant"));
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  Shot("Scraping-video-paid");
}

TEST_F(ScrapingCard, ARefusedVideoClaimLeavesTheOfferUp) {
  PrizeUnderTheCard(scratch::kGold);
  OpenCard();
  Scratch();
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  // The video itself plays to its end and only the claim after it is refused. The offer must
  // survive that, so that the player can try again.
  server.Refuse("Ad.playEnd", 1, "There is no video prize waiting.");
  Tap("ScrapingView/BtnAd");
  WatchVideo();
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsShown("ScrapingView/AdRelevant"));
}

}  // namespace
}  // namespace meja
