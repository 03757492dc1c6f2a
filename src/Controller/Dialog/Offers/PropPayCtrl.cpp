/*
 * Turns a payment scene into an offer for one pack of a tool or of horns. New finds the prop by
 * the scene's word, takes the first pack of its first price group, and packs all that the bubble
 * needs into the request; OnCreate then reads only that request.
 */
#include "Controller/Dialog/Offers/PropPayCtrl.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/Dialog/Offers/SceneWord.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

struct Prop {
  std::string_view word;
  int goodType;
  TextKey text;
  std::string_view icon;
};

// The words are compared exactly with what SceneWord returns, a capital and the small letters
// after it, so a new row needs its word in that form.
constexpr Prop kProps[] = {
    {"Susun", goodType::susunTool, TextKey{"十三张理牌器×%s"}, "prop_trim"},
    {"Remi", goodType::remiTool, TextKey{"REMI记牌器×%s"}, "prop_remi"},
    {"Gaple", goodType::gapleTool, TextKey{"Gaple记牌器×%s"}, "prop_gaple"},
    {"Horn", goodType::horn, TextKey{"喇叭×%s"}, "horn"},
};

}  // namespace

void PropPayCtrl::New(PaymentScene scene, Vec2 position) {
  const auto prop = std::ranges::find(kProps, SceneWord(scene), &Prop::word);
  if (prop == std::end(kProps)) return logError("Invalid parameter in PropPayCtrl.New");
  const std::vector<PriceGroup> groups = Goods().GetMultiGoodsInfoList(prop->goodType);
  if (groups.empty()) return;
  const StoreGoods& goods = groups.front().front();
  Dialog::New({.position = position,
               .icon = prop->icon,
               .price = PriceText(goods, PriceForm::ShortCurrency),
               .purchase = {.payScene = scene,
                            .goodsName = Format(_txt(prop->text), goods.num_real),
                            .choices = ChoicesOf(groups.front()),
                            .asksForAppStore = true}});
}

void PropPayCtrl::OnCreate() {
  view_.arrow.SetPosition(request_.position);
  view_.icon.SetSprite(request_.icon);
  view_.item.SetLabel(request_.purchase.goodsName);
  view_.btnBuy.SetLabel(request_.price);
  AddClick(view_.btnBuy, [this] {
    BuyOffer(request_.purchase);
    Close();
  });
  ReportPayView(request_.purchase.payScene);
}

}  // namespace meja
