/*
 * Turns a payment result code into the text the player reads. A fixed table pairs each known code
 * with a message, and the lookup scans it from the top, adds the customer service number where a
 * message needs one, and falls back to a general failure text.
 */
#include "Controller/Dialog/Store/PayErrors.h"

#include "Common/Functions.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {
namespace {

// One table row. The text is a key that goes through _txt at lookup, so the message is resolved on
// each call and not when the table is built.
struct PayError {
  int code;
  TextKey text;
  // Must be true exactly for the rows whose text holds a %s, since only those go through Format.
  // With it false the player would see the raw %s.
  bool endsWithPhone = false;
};

// The first row with a code wins, so a second row for the same code would never be reached.
// CustomErrorCode::Fail (703) has no row and gets the general text; TimeOut (702) has its own.
constexpr PayError kErrorList[] = {
    {201, TextKey{"系统错误！(201)\n支付失败！\n请稍后再试！"}},
    {400, TextKey{"系统错误！(400)\n支付失败！\n请稍后再试！"}},
    {401, TextKey{"未授权！(401)\n请重新设置发送短信权限！"}},
    {402, TextKey{"双卡错误！(402)\n请重新设置发送短信权限！"}},
    {403, TextKey{"SIM卡异常！(403)\n请检查是否有SIM卡和SIM卡的类型！"}},
    {404, TextKey{"系统错误！(404)\n支付失败！\n请稍后再试！"}},
    {405, TextKey{"系统错误！(405)\n支付失败！\n请稍后再试！"}},
    {406, TextKey{"系统错误！(406)\n支付失败！\n请稍后再试！"}},
    {407, TextKey{"系统错误！(407)\n支付失败！\n请稍后再试！"}},
    {408, TextKey{"系统错误！(408)\n支付失败！\n请稍后再试！"}},
    {409, TextKey{"支付失败！(409)\n请联系客服%s"}, true},
    {500, TextKey{"系统错误！(500)\n支付失败！\n请稍后再试！"}},
    {501, TextKey{"系统错误！(501)\n支付失败！\n请稍后再试！"}},
    {502, TextKey{"支付失败！(502)\n请联系客服%s"}, true},
    {503, TextKey{"支付失败！(503)\n访问网络不允许！\n请稍后再试！"}},
    {504, TextKey{"支付失败！(504)\n当日累计消费超过限制！\n请尝试其他方式！"}},
    {505, TextKey{"支付失败！(505)\n当月累计消费超过限制！\n请尝试其他方式！"}},
    {506, TextKey{"支付失败！(506)\n请联系客服%s"}, true},
    {507, TextKey{"支付失败！(507)\n支付间隔时间要大于60S！\n请稍后再试！"}},
    {508, TextKey{"支付失败！(508)\n支付失败！\n密码被使用过！"}},
    {509, TextKey{"支付失败！(509)\n支付失败！\n密码错误！"}},
    {510, TextKey{"支付失败！(510)\n支付失败！\n密码已过期！"}},
    {511, TextKey{"支付失败！(511)\n支付操作太频繁！\n请稍后再试！"}},
    {512, TextKey{"支付失败！(512)\n支付失败！\n手机号重复绑定！"}},
    {513, TextKey{"系统错误！(513)\n支付失败！\n请重试！"}},
    {514, TextKey{"系统错误！(514)\n支付失败！\n请重试！"}},
    {532, TextKey{"支付失败！(532)\n手机号未绑定银行卡！"}},
    {533, TextKey{"支付失败！(533)\n绑定的银行卡没有交易记录！"}},
    {534, TextKey{"支付失败！(534)\n手机号绑定银行卡失败！"}},
    {600, TextKey{"系统错误！(600)\n支付失败！\n请稍后再试！"}},
    {601, TextKey{"支付失败！(601)\n余额不足！\n请充钱后再试！"}},
    {602, TextKey{"支付失败！(602)\n手机号异常！\n请检查运手机号服务是否正常！"}},
    {603, TextKey{"支付失败！(603)\n请重试！"}},
    {605, TextKey{"系统错误！(605)\n支付失败！\n请重试！"}},
    {607, TextKey{"支付失败！(607)\n支付请求没有响应！"}},
    {609, TextKey{"支付失败！(609)\n关联的银行卡付款失败！"}},
    {611, TextKey{"支付失败！(611)\n该商品消费金额小于系统要求金额！"}},
    {621, TextKey{"支付失败！(621)\nAward充值号码异常！"}},
    {622, TextKey{"支付失败！(622)\nAward余额异常！"}},
    {623, TextKey{"支付失败！(623)\nAward充值卡已过期！"}},
    {624, TextKey{"支付失败！(624)\nAward运营商没有响应！"}},
    {700, TextKey{"支付初始化失败！(700)\n请检查权限设置！"}},
    {701, TextKey{"未授权！(701)\n请重新设置发送短信权限！"}},
    {CustomErrorCode::TimeOut, TextKey{"支付超时！\n请稍候再试！"}},
};

}  // namespace

std::string PayErrorText(int code) {
  for (const PayError& error : kErrorList) {
    if (error.code != code) continue;
    if (!error.endsWithPhone) return _txt(error.text);
    // For 409 the phone number replaces the %s after the line break.
    return Format(_txt(error.text), Module<AppConst>().customerServicePhone);
  }
  // Reached by a code that no row holds, such as 604 or 703. The code itself is not shown then.
  return _txt("支付失败！\n请稍候再试！");
}

}  // namespace meja
