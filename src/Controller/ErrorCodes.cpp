/*
 * Maps the game server's error codes to a text, something to do before the text shows and
 * something to do after it. RuleOfError looks a code up in a constant table and falls back to a
 * general rule. FillErrorText then puts the values of a push into the placeholders of a text.
 * Neither keeps state or acts on a rule; that is left to the caller.
 */
#include "Controller/ErrorCodes.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja {
namespace {

// Gives the bare bool at the end of a row a readable name. The fields are filled by position, so a
// row that sets it must also spell out its follow-up and pre-action.
constexpr bool kNamesPlayer = true;

// A row may stop after the text, and the fields left out keep their defaults of None and false.
// The lookup takes the first match, so a second row for the same code would have no effect. The
// order of rows carries no other meaning.
constexpr ErrorRule kRules[] = {
    {ERROR_UNKNOWN, TextKey{"无效值"}},
    {ERROR_LOGIN_LESS_MONEY, TextKey{"筹码不足"}, FollowUp::None, PreAction::PayOrLeave},
    {ERROR_SITDOWN_LESS_MONEY, TextKey{"身上携带金币需至少%s才可坐下哦"}, FollowUp::None,
     PreAction::QuickPay},
    {ERROR_TIP_LESS_MONEY, TextKey{"筹码不足，给小费失败"}},
    {ERROR_PROP_LESS_MONEY, TextKey{"筹码不足，发道具失败"}},
    {ERROR_FACE_LESS_MONEY, TextKey{"筹码不足，发表情失败"}},
    {ERROR_BET_LESS_MONEY, TextKey{"筹码不足，下注失败"}},
    {ERROR_ROOM_FULL_USERS, TextKey{"房间人数已满,请稍候重试"}, FollowUp::CloseGame},
    {ERROR_SEAT_NOT_EMPTY, TextKey{"该座位已经有人坐下"}},
    {ERROR_SYSTEM_UNKNOW, TextKey{"系统错误,请稍候重试"}, FollowUp::CloseGame},
    {ERROR_SERVER_RETIRED, TextKey{"系统升级中,请稍候重试"}, FollowUp::CloseGame},
    {ERROR_GAME_HAS_OVER, TextKey{"上局牌局已结束"}},
    {ERROR_SITDOWN_MORE_MONEY, TextKey{"筹码过多，坐下失败"}},
    {ERROR_INVALID_SEAT_ID, TextKey{"非法座位ID"}},
    {ERROR_BET_AT_LIMIT, TextKey{"下注达到上限"}},
    {ERROR_MORE_ROOM_USERS, TextKey{"座位已满人，坐下失败"}},
    {ERROR_PLEASE_CHOICE, TextKey{"请先进行游戏操作"}},
    {ERROR_LOGIN_TOKEN_ERROR, TextKey{"登录校验出错，请重新登录(%s:%s)"}, FollowUp::Relogin,
     PreAction::None, kNamesPlayer},
    {ERROR_LOGIN_CLOSE_GAME, TextKey{"系统停服维护中，请稍后重试(%s:%s)"}, FollowUp::Quit,
     PreAction::None, kNamesPlayer},
    {ERROR_LESS_USER_BE_BANKER, TextKey{"房间人数不足，稍后再试"}},
    {ERROR_LESS_MONEY_BE_BANKER, TextKey{"您的金币不足，无法上庄"}, FollowUp::None,
     PreAction::BankerPay},
    {ERROR_NOT_SEAT_BE_BANKER, TextKey{"请先坐下，才能申请坐庄"}},
    {ERROR_OUT_BANKER_LESS_MONEY, TextKey{"您的金币不足，下庄了"}, FollowUp::None,
     PreAction::BankerPay},
    {ERROR_LESS_MONEY_WAIT_BANKER, TextKey{"您的金币不足，坐庄失败，请及时补充筹码"},
     FollowUp::None, PreAction::BankerPay},
    {ERROR_LESS_USER_WAIT_BANKER, TextKey{"房间人数不足，下庄了"}},
    {ERROR_OUT_BANKER_LESS_USER, TextKey{"房间人数不足，下庄了"}},
    {ERROR_TURN_NEXT_BANKER, TextKey{"坐庄次数已满，下庄了"}},
    {ERROR_LOGIN_MORE_MONEY,
     TextKey{"您携带的金币过多，无法进入该房间。您可以返回大厅或进入更高级别的房间"},
     FollowUp::EnterLastGame},
    {ERROR_LESS_MONEY_STANDUP, TextKey{"筹码不足%s，您被移到无座位置"}},
    {ERROR_PROP_MUST_SITDOWN, TextKey{"坐下才能发道具"}},
    {ERROR_TIPS_MUST_SITDOWN, TextKey{"坐下才能发小费"}},
    {ERROR_LESS_DIAM_CREATE_PRIROOM, TextKey{"创建私人房间钻石不足"}},
    {ERROR_OWNER_CLOSE_PRI_ROOM, TextKey{"房主解散了私人房"}},
    {ERROR_SYS_CLOSE_PRI_ROOM, TextKey{"局数消耗完了,私人房已解散"}},
    {ERROR_SYS_ERROR_ROOM_ID, TextKey{"房间号错误,请核对后重新输入"}},
    {ERROR_FLLOW_USER_LEAVE_ROOM, TextKey{"被跟踪玩家已不在房间"}},
    {ERROR_FLLOW_USER_EXIT_GAME, TextKey{"被跟踪玩家已退出游戏"}},
    {ERROR_SYSTEM_UNKNOW_RELOGIN, TextKey{"系统错误,请重新登录游戏"}, FollowUp::Relogin},
    {ERROR_FORBID_CHANGE_ROOM_PLAYING, TextKey{"游戏中途不能更换房间"}},
    {ERROR_INVALID_POKER_DATA, TextKey{"非法牌值"}},
    {ERROR_INVALID_DATA, TextKey{"非法数据"}},
    {ERROR_FORBID_LEAVE_ROOM_PLAYING, TextKey{"当局结束后才能退出房间"}},
    {ERROR_LESS_PROP, TextKey{"道具不足，请到商城购买"}},
    {ERROR_FORBID_STANDUP_PLAYING, TextKey{"游戏中途不能站起"}},
    {ERROR_FORBID_OUT_QI_CARD, TextKey{"不能打出刚摸到的弃牌"}},
    {ERROR_FORBID_FLLOW_THIS_GAME, TextKey{"该游戏禁止好友追踪"}},
    {ERROR_CLIENT_VERSION_TOO_OLD, TextKey{"你的版本过低，请升级到最新版本"}},
    {ERROR_CLIENT_LOGIN_OTHER_CLIENT, TextKey{"你的账号在别处登陆，请确保账号安全(%s:%s)"},
     FollowUp::Logout, PreAction::None, kNamesPlayer},
    {ERROR_CLIENT_LOGIN_TOKEN_INVALID, TextKey{"登陆校验出错，请联系客服(%s:%s)"}, FollowUp::Logout,
     PreAction::None, kNamesPlayer},
    {ERROR_CLIENT_FORBIDEN_USER,
     TextKey{"因系统检测到您有违规操作，故暂时已将此号封停。如有疑问，请联系客服"}},
    {ERROR_BET_OVER_BANKER_LIMIT, TextKey{"下注不能超出庄家携带限制"}},
    {ERROR_FORBID_CANCLE_IN_MATCH, TextKey{"比赛已经开始,退赛失败"}},
    {ERROR_LONG_TIME_NO_ACTION,
     TextKey{"由于您长时间未操作,系统已将您移出赛事,你可以选择其他赛事重新参加"}, FollowUp::None,
     PreAction::CloseGame},
    {ERROR_ROOM_HAS_CLOSE, TextKey{"房间已关闭，请选择其他场次继续游戏"}},
    {ERROR_SPIN_ERROR, TextKey{"转动失败，请重试"}},
};

// Compares ranges instead of calling std::isalpha, which is undefined for the negative char values
// that bytes of Chinese text can have.
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

ErrorRule RuleOfError(int code) {
  const auto found = std::ranges::find(kRules, code, &ErrorRule::code);
  // The fallback keeps the code it was given, so the caller still sees which error came in.
  return found != std::end(kRules) ? *found : ErrorRule{code, TextKey{"系统错误!"}};
}

std::string FillErrorText(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  auto value = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The text is walked by bytes, which suits UTF-8: no byte of a multi-byte character equals '%'
    // or a letter. A '%' at the end, or before a digit, a dot or another '%', is copied as it
    // stands. So "%d" takes a value, while "%2d" stays in the text unchanged.
    if (text[at] == '%' && at + 1 < text.size() && IsLetter(text[at + 1])) {
      // With the single value "500", "%s/%d" becomes "500/?". The letter is not checked against
      // the value, and values left over are dropped. Because a missing value gives "?", a server
      // text with too many placeholders still shows.
      filled += value != values.end() ? *value++ : "?";
      // Steps over the letter, which belongs to the placeholder.
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace meja
