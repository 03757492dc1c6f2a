/*
 * Fills the store's list rows from goods records, with one function for gold and one for props;
 * both finish by putting the price on the buy button. Optional parts are switched off as well as
 * on, so a row can be filled again with other goods.
 */
#include "Controller/Dialog/Store/GoodsRows.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Host/Scene/Markup.h"

namespace meja {
namespace {

std::string_view SaleMark(int label) {
  constexpr std::string_view kMarks[] = {"img_murah", "img_hot", "img_value"};
  // Labels count from 1: 1 gives "img_murah" and 3 gives "img_value". Anything outside 1 to 3
  // gives an empty name, which hides the mark.
  return label >= 1 && label <= std::ssize(kMarks) ? kMarks[label - 1] : "";
}

std::string Description(const StoreGoods& goods) {
  switch (goods.type) {
    case goodType::horn:
      return Format(_txt("购买立即获得%s个喇叭"), numberString(goods.num_real));
    case goodType::nobleGift:
      return Format(_txt("购买后连续%s天领取%s金币，共%s；\n免费使用贵族道具。"), goods.expired_day,
                    numberFormat(goods.num_daily),
                    numberFormat(goods.expired_day * static_cast<double>(goods.num_daily)));
    // Multiplied as `double`, so a large total does not overflow an integer: 30 days of 1000000
    // make 30000000.
    case goodType::susunTool:
      return _txt("十三张游戏道具，使用后可获得摆牌的优选提示。");
    case goodType::remiTool:
      return _txt("remi游戏道具，使用后可获得摆牌的优选提示。");
    case goodType::gapleTool:
      return _txt("gaple游戏道具，使用后可获得摆牌的优选提示。");
    default:
      // Other types get an empty text, which also clears what the row showed before.
      return "";
  }
}

void ShowPrice(Node row, const StoreGoods& goods) {
  row.Child("BtnBuy").SetLabel(PriceText(goods, PriceForm::CurrencySpaceFull));
}

}  // namespace

void FillGoldRow(Node row, const StoreGoods& goods) {
  row.Child("Sprite").SetSpriteOr(goods.image, "gold_icon1");
  row.Child("LbGold").SetLabel(numberString(goods.num_real));
  const Node bonus = row.Child("MultipleLabel");
  const Node before = row.Child("DeletedLabel");
  // A percentage of zero means no bonus and hides both labels. For 20 the bonus reads "+20%",
  // beside the original amount.
  bonus.SetActive(goods.percent != 0);
  bonus.SetLabel(Format("+%s%%", goods.percent));
  before.SetActive(goods.percent != 0);
  before.SetLabel(numberString(goods.num_origin));
  const std::string_view mark = SaleMark(goods.label);
  row.Child("Img").SetActive(!mark.empty());
  if (!mark.empty()) row.Child("Img").SetSprite(mark);
  ShowPrice(row, goods);
}

void FillPropRow(Node row, const StoreGoods& goods) {
  row.Child("PropIcon").SetSpriteOr(goods.image);
  // The name is escaped so that brackets in it are not read as label markup.
  row.Child("LbTitle").SetLabel(Format("%s  ×%s", EscapeMarkup(goods.name), goods.num_real));
  row.Child("LbUnit").SetLabel(Description(goods));
  ShowPrice(row, goods);
}

}  // namespace meja
