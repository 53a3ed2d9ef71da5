#pragma once
// The payment hints and the quick-recharge offer of the current screen.
// Each screen's entry hands its view and shell to the one object; the
// operations then address that screen's configured widgets by key.
//
//   Recharge::shareRecharge()->OnCreate(view, shell);
//   if (!Recharge::shareRecharge()->JudgeMoneyEnoughJoinRoom())
//     Recharge::shareRecharge()->ShowRechargeHint(true);

#include "client/LCCFunc.h"

#include <string>

class Recharge : public LCCFunc {
 public:
  // The one object, made on first use and never freed.
  static Recharge* shareRecharge();

  // Keeps both (not owned); false, nothing kept, when either is null.
  bool OnCreate(IGameView* view, IGameShell* shell);
  // Shows "正在充值...", marks the product list as a quick recharge's and
  // asks for the list.
  void ReqRecharge();
  // False for no product; a quick recharge's list buys the room's product.
  bool OnRespProductsList(int count);
  void ShowPayBackHint(bool show, const std::string& text);
  // The offer with the room's price, beans and information; a message box
  // instead when the screen has no offer panel.
  void ShowRechargeHint(bool show);
  bool JudgeRechargeHintPanelIsShowing();
  // The logged-in user's beans and game counters are all 0.
  bool JudgeIsNewPlayerLogin() const;
  // A new player, or beans at least the current room's minimum.
  bool JudgeMoneyEnoughJoinRoom() const;
  // The payment hint of a purchase state; other states do nothing.
  void OnRespPurchaseInfomation(int state);
  // The server's confirmation; the payment hint is hidden in every case.
  void OnReqServerPurchaseInfomation(bool ok, int amount, int kind);
  void OnUpdate(float) {}

 private:
  void DealOnRespProductsListWithRechargeType();
};
