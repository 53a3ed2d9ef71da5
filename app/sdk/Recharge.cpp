/*
 * Runs the quick purchase of beans from asking for the product list to the server's confirmation.
 * ReqRecharge marks the list as a quick recharge's; when the list arrives, the room's offer is
 * read from its extension text, matched to a product by price and handed to the flow step to pay.
 * Purchase states change the payment hint on the way. The list switch in the game data cache links
 * these steps, since both the list answer and the confirmation read it to choose their branch.
 */
#include "app/sdk/Recharge.h"

#include "GUI/Source/GUI.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/http/HttpReqTypes.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/PayCodes.h"
#include "app/bridge/AndroidLog.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* PAY_BACK_PANEL = "KW_GUI_PAY_BACK";
constexpr const char* PAY_HINT_TEXT = "KW_TEXT_PAY_HINT";
constexpr const char* RECHARGE_PANEL = "KW_RECHARGE_HINT";
constexpr const char* RECHARGE_BEANS = "KW_RECHARGE_KAI_XIN_DOU";
constexpr const char* RECHARGE_PRICE = "KW_RECHARGE_PRIZE";
constexpr const char* RECHARGE_INFORMATION = "KW_RECHARGE_INFORMATION";
constexpr const char* RECHARGE_KEY = "RechargeInfoAndroid";
constexpr const char* CUR_SCORE_SETTING = "KW_DATA_CUR_SCORE";
constexpr const char* NO_INFORMATION = "NULL";
constexpr int DEFAULT_GROUP = 1;

GameDataCache& game() { return *GameDataCache::sharedCache(); }

struct PurchaseHint {
  int state;
  const char* text;
  bool shown;
};

// Searched by state, so the order of the rows does not matter; shown decides whether the hint
// panel is visible.
constexpr PurchaseHint PURCHASE_HINTS[] = {
    {PAY_STATE_PAYING, "支付中...", true},
    {PAY_STATE_VERIFIED, "支付验证成功!正在添加分值...", true},
    {PAY_STATE_FAILED, "支付验证失败!", false},
    {PAY_STATE_RESTORED, "支付验证恢复!", true},
    {PAY_STATE_ORDERING, "正在生成订单...", true},
    {PAY_STATE_ORDER_FAILED, "生成订单失败", true},
};

// The group whose room extensions describe the offer: the current room's,
// or the first when no room is entered.
int offerGroup(const RoomInfoX& room) { return room.roomId != 0 ? room.group : DEFAULT_GROUP; }

// The room's offer ("price#beans#information"), converted to UTF-8 and
// split; empty when the room has none.
std::vector<std::string> offerParts(int group, int position) {
  GameDataCache::TextMap ext;
  // A missing extension, a missing key and a failed conversion all give an empty list, which the
  // callers treat as no offer.
  if (!game().getRoomExtOfGroup(group, position, ext)) return {};
  const auto found = ext.find(RECHARGE_KEY);
  if (found == ext.end()) return {};
  std::string text;
  if (!SysFunc::GB_18030_2000ToUTF_8(found->second.c_str(), text)) return {};
  AndroidLog::debug("QuickRecharge:%s", text.c_str());
  std::vector<std::string> parts;
  std::istringstream in(text);
  // "6#60000#NULL" gives three parts. An empty part at the end is lost: "6#60000#" gives two,
  // which the callers pass over because they need three.
  for (std::string part; std::getline(in, part, '#');) parts.push_back(part);
  return parts;
}

}  // namespace

Recharge* Recharge::shareRecharge() {
  static Recharge* const instance = new Recharge();
  return instance;
}

// A refused call leaves the previous screen's view and shell in place.
bool Recharge::OnCreate(IGameView* view, IGameShell* shell) {
  if (!view || !shell) return false;
  SetGameView(view);
  SetGameShell(shell);
  return true;
}

void Recharge::ReqRecharge() {
  ShowPayBackHint(true, "正在充值...");
  // Set before the request, because the answer's handler reads it.
  game().setProductPictureSwitch(PRODUCT_LIST_QUICK_RECHARGE);
  HttpManager::sharedHttpManager()->ObtainProductsList();
}

bool Recharge::OnRespProductsList(int count) {
  if (count <= 0) return false;
  if (game().getProductPictureSwitch() == PRODUCT_LIST_QUICK_RECHARGE)
    DealOnRespProductsListWithRechargeType();
  return true;
}

void Recharge::ShowPayBackHint(bool show, const std::string& text) {
  SetRender(PAY_BACK_PANEL, show ? 1 : 0);
  if (show) {
    if (GUI* panel = GetCfgGui(PAY_BACK_PANEL)) panel->BringToTop();
  }
  // Set also when hiding, so an empty text clears the old hint.
  SetText(PAY_HINT_TEXT, text);
}

void Recharge::ShowRechargeHint(bool show) {
  if (!GetCfgGui(RECHARGE_PANEL)) {
    MsgBoxInvoke::SysMessageBox("提示", "开心豆数量少于该房间限制，进入失败！", nullptr, nullptr,
                                HTTP_BOX_NOTICE);
    return;
  }
  if (GetCfgGui(RECHARGE_BEANS) && GetCfgGui(RECHARGE_PRICE) && GetCfgGui(RECHARGE_INFORMATION)) {
    const std::vector<std::string> parts = offerParts(offerGroup(game().getCurrentRoom()), 0);
    // With "6#60000#NULL" the price label reads "价格: 6", the beans label 60000, and the
    // information is hidden. Fewer than three parts leave the labels as they were.
    if (parts.size() >= 3) {
      SetText(RECHARGE_PRICE, "价格: " + parts[0]);
      SetText(RECHARGE_BEANS, parts[1]);
      SetText(RECHARGE_INFORMATION, parts[2]);
      if (parts[2] == NO_INFORMATION) SetRender(RECHARGE_INFORMATION, 0);
    }
  }
  SetRender(RECHARGE_PANEL, show ? 1 : 0);
}

bool Recharge::JudgeRechargeHintPanelIsShowing() {
  const GUI* panel = GetCfgGui(RECHARGE_PANEL);
  return panel && panel->IsVisible();
}

bool Recharge::JudgeIsNewPlayerLogin() const {
  PlayerInfoX user;
  if (!LobbyDataCache::sharedCache()->getUserInfo(user)) return false;
  return user.score == 0 && user.wins == 0 && user.losses == 0 && user.draws == 0;
}

bool Recharge::JudgeMoneyEnoughJoinRoom() const {
  // Tested first, so a player with score 0 and no games enters even when the minimum is 1000,
  // while one with 500 beans and a win does not.
  if (JudgeIsNewPlayerLogin()) return true;
  PlayerInfoX user;
  LobbyDataCache::sharedCache()->getUserInfo(user);
  return user.score >= static_cast<long long>(game().getCurrentRoom().minScore);
}

void Recharge::OnRespPurchaseInfomation(int state) {
  for (const PurchaseHint& hint : PURCHASE_HINTS) {
    if (hint.state == state) return ShowPayBackHint(hint.shown, hint.text);
  }
}

void Recharge::OnReqServerPurchaseInfomation(bool ok, int amount, int kind) {
  if (ok && (kind == PAY_CONFIRM_CHARGE || kind == PAY_CONFIRM_CHARGE_2)) {
    const int list = game().getProductPictureSwitch();
    if (list == PRODUCT_LIST_QUICK_RECHARGE) {
      ShowRechargeHint(false);
      ShowPayBackHint(false, "");
      if (g_lpLobby) g_lpLobby->LoadUserInfo();
    } else if (list == PRODUCT_LIST_STORE) {
      std::string score;
      if (SysFunc::LoadStringData(CUR_SCORE_SETTING, score)) {
        // A stored "1000" and an amount of 500 save "1500"; without a stored score nothing is
        // saved.
        const long long total = std::atoll(score.c_str()) + amount;
        SysFunc::SaveStringData(CUR_SCORE_SETTING, std::to_string(total).c_str());
      }
    }
  }
  ShowPayBackHint(false, "");
}

void Recharge::DealOnRespProductsListWithRechargeType() {
  const RoomInfoX& room = game().getCurrentRoom();
  const int group = offerGroup(room);
  const std::vector<std::string> parts =
      offerParts(group, game().getRoomIndexInGroupBy(group, room.id));
  // Without a full offer the first entry, index 0, is the one to buy.
  int index = 0;
  if (parts.size() >= 3) {
    ProductInfoX product;
    index = game().getProductByPrize(parts[0], product) ? game().getIndexByProduct(product) : -1;
    // No product has the room's price: buy nothing rather than fall back to index 0.
    if (index == -1) return;
  }
  // Pays only while the offer panel is visible, so a list that arrives after the panel was closed
  // buys nothing.
  if (JudgeRechargeHintPanelIsShowing()) IFlowStep::Get().PayProduct(index);
}
