/*
 * Turns a mail's jump number and JSON arguments into an opened screen, a game login or an opened
 * web address. CanJump and Jump look the number up in the same table, whose rows pair a test for
 * the destination with the action that goes there. The small readers above the table turn a
 * missing or mistyped argument into an empty value or a fallback, so the rows need no checks of
 * their own for that.
 */
#include "Controller/Dialog/Activity/MailJumps.h"

#include <functional>
#include <limits>
#include <optional>

#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Host/Sdk/App.h"

namespace meja::mail {
namespace {

constexpr int kDefaultRoomList = GameId(GameType::Game99);

// A number that fits 64 bits but not an int, such as 3000000000, counts as absent, so the cast at
// the end cannot change a value.
std::optional<int> NumberOf(const Json& args, std::string_view field) {
  const std::optional<int64_t> number = ReadInteger(args[field]);
  if (!number || *number < std::numeric_limits<int>::min() ||
      *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

PaymentScene SceneOf(const Json& args, PaymentScene fallback) {
  return SceneOfTag(args["payScene"].IsText() ? args["payScene"].Text() : "").value_or(fallback);
}

// A value of an enumeration that counts from 1, or the fallback outside it.
template <class Enum>
Enum OneOf(const Json& args, std::string_view field, Enum last, Enum fallback) {
  // An absent number becomes 0, which is below the range and so takes the fallback. With a last
  // value of 3, the number 3 is cast as it stands, while 4 and -1 give the fallback.
  const int value = NumberOf(args, field).value_or(0);
  return value >= 1 && value <= static_cast<int>(last) ? static_cast<Enum>(value) : fallback;
}

struct Target {
  std::function<bool()> isHere;
  std::function<void(const Json& args)> open;
};

// Builds the row of a screen that opens through navigation: the screen's type answers whether it
// is here, and `request` makes its opening data from the arguments at the time of the jump.
template <class Screen>
Target ScreenTarget(std::function<Screen(const Json& args)> request) {
  return {[] { return Navigate().Has<Screen>(); },
          [request = std::move(request)](const Json& args) { Navigate().Open(request(args)); }};
}

const Target* TargetOf(int jumpId) {
  // Built on the first call and kept, so the pointers handed out stay valid. A row's place is its
  // jump number: number 4 is at index 3, the store. A row put in the middle would therefore send
  // later numbers elsewhere.
  static const Target kTable[] = {
      ScreenTarget<RoomSelectScreen>([](const Json& args) {
        return RoomSelectScreen{ToGameType(NumberOf(args, "gameId").value_or(kDefaultRoomList))};
      }),
      ScreenTarget<FriendsScreen>([](const Json&) { return FriendsScreen{}; }),
      ScreenTarget<RankScreen>(
          [](const Json& args) { return RankScreen{NumberOf(args, "tabId").value_or(1)}; }),
      ScreenTarget<StoreScreen>([](const Json& args) {
        return StoreScreen{.scene = SceneOf(args, PaymentScene::Store_Lobbybasket),
                           .tabId = NumberOf(args, "tabId"),
                           .payMode = NumberOf(args, "payMode")};
      }),
      ScreenTarget<FeedbackScreen>([](const Json& args) {
        using Topic = FeedbackScreen::Topic;
        using Page = FeedbackScreen::Page;
        return FeedbackScreen{
            .tabId = OneOf(args, "tabId", Topic::ElseRoot, Topic::HotRoot),
            .tabRootId = OneOf(args, "tabRootId", Page::QuestionRoot, Page::FAQRoot)};
      }),
      {[] { return true; },
       [](const Json& args) {
         // No game stands in for a missing one: without a usable number nothing is opened, though
         // Jump still returns true.
         if (const auto game = NumberOf(args, "gameId")) Games().LoginGame(ToGameType(*game));
       }},
      ScreenTarget<FreeGoldScreen>(
          [](const Json& args) { return FreeGoldScreen{NumberOf(args, "tabId")}; }),
      ScreenTarget<FirstPayScreen>([](const Json& args) {
        return FirstPayScreen{SceneOf(args, PaymentScene::Firstpay_Btn)};
      }),
      ScreenTarget<NobleGiftScreen>([](const Json& args) {
        return NobleGiftScreen{.giftState = OneOf(args, "giftState", NobleGiftState::Reward_first,
                                                  NobleGiftState::Purchase),
                               .scene = SceneOf(args, PaymentScene::Giftnoble_Lobby)};
      }),
      ScreenTarget<MysteriousChestScreen>([](const Json& args) {
        return MysteriousChestScreen{SceneOf(args, PaymentScene::Magicbox_Lobby)};
      }),
      ScreenTarget<PersonScreen>(
          [](const Json& args) { return PersonScreen{ReadInteger(args["playerId"])}; }),
      {[] { return true; },
       [](const Json& args) {
         if (args["url"].IsText() && !args["url"].Text().empty()) {
           Module<App>().OpenURL(args["url"].Text());
         }
       }},
  };
  // Ties the table's length to the range that guards the index below: 12 - 1 + 1 = 12 rows. A row
  // added without raising kLastJump does not compile.
  static_assert(std::size(kTable) == kLastJump - kFirstJump + 1);
  return jumpId >= kFirstJump && jumpId <= kLastJump ? &kTable[jumpId - kFirstJump] : nullptr;
}

}  // namespace

bool CanJump(int jumpId) {
  const Target* target = TargetOf(jumpId);
  return target && target->isHere();
}

// True says that the row's action ran. Whether the destination is here is CanJump's question,
// which the mail tab asks when it draws the go button.
bool Jump(int jumpId, const Json& args) {
  const Target* target = TargetOf(jumpId);
  if (!target) return false;
  target->open(args.IsObject() ? args : Json::Object());
  return true;
}

}  // namespace meja::mail
