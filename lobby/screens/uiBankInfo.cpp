/*
 * Lets the player choose an amount on the wallet or the bank side and asks the lobby to move it.
 * Edits, scroll bars and fine-tune buttons all lead to updataWalletGui or updataBankGui, which
 * clamp the amount and redraw the side through showAmount. The chosen amount has no member of its
 * own: the edit text holds it, and reqHuaZhang reads it from there. The balances come only from
 * the lobby's answers and must be stored before a side is redrawn, since the clamping uses them.
 */
#include "lobby/screens/uiBankInfo.h"

#include "config/EventChildCmd.h"

#include "lobby/screens/ShareFill.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiScrollBar.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiEditCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

unsigned uiBankInfo::ms_nFromScene = sceneid::MAIN;

const uiBankInfo::Side uiBankInfo::WALLET = {"KW_EDIT_WALLET_NUM", "KW_SCROLLBAR_WALLET", "KW_GUI_SET_WALLET",
                                             "KW_CROP_SET_WALLET", "KW_BTN_DEPOSIT",     "KW_BTN_WALLET_DOWN",
                                             "KW_BTN_WALLET_UP"};
const uiBankInfo::Side uiBankInfo::BANK = {"KW_EDIT_BANK_NUM", "KW_SCROLLBAR_BANK", "KW_GUI_SET_BANK",
                                           "KW_CROP_SET_BANK", "KW_BTN_TAKEOUT",    "KW_BTN_BANK_DOWN",
                                           "KW_BTN_BANK_UP"};

namespace {

// The room answer's code once the bank room is left.
constexpr int ROOM_LEFT = 10;
// The seconds the loading layer waits for a transfer's answer.
constexpr long TRANSFER_WAIT_SECONDS = 15;
// Above this share the bar shows full, so that a remainder too small to
// see does not leave a sliver.
constexpr int SHOWN_FULL_ABOVE = 97;
constexpr int FULL = 100;
constexpr long long WIRE_MAX = std::numeric_limits<int>::max();

// The failure text of each listed transfer code; any other code waits for
// the loading layer's time-out.
struct Failure {
  // Both ends of a code range are inclusive, so a single code is written twice, as in {20, 20}.
  unsigned char first;
  unsigned char last;
  const char* text;
};
constexpr Failure FAILURES[] = {
    {1, 1, "数据库异常,请稍后再试."},
    {2, 2, "转帐金额不符合要求."},
    {4, 5, "数据库异常,请稍后再试."},
    {7, 8, "金额不足或小于最低必须剩余的金额."},
    {9, 12, "操作异常,请稍后再试."},
    {13, 14, "银行密码错误."},
    {20, 20, "游戏暂不支持划账功能."},
    {23, 23, "转帐数量超出一次最大转帐额."},
};
constexpr unsigned char TRANSFER_OK = 0;

const char* FailureText(unsigned char code) {
  for (const Failure& failure : FAILURES) {
    if (code >= failure.first && code <= failure.last) return failure.text;
  }
  return nullptr;
}

std::string Decimal(long long value) { return std::to_string(value); }

}  // namespace

void uiBankInfo::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::BANKINFO, file, node, resolution);
}

BOOL uiBankInfo::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  if (g_lpLobby) {
    g_lpLobby->StandUp();
    g_lpLobby->ReqBankInfo();
  }
  // The minimum is what must stay in the wallet after a deposit; it limits updataWalletGui and
  // decides whether the wallet side is enabled.
  m_nMinimum = ISceneFlow::getBankMinimum();
  m_nFineTune = ISceneFlow::getBankFineTuneNumber();
  return TRUE;
}

BOOL uiBankInfo::OnUpdate(FLOAT dt) { return uiRoot::OnUpdate(dt); }

int uiBankInfo::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == GUICMD_EDIT_RETURN) {
    // Return sends the typed text through the clamping, which writes the corrected amount back
    // into the edit.
    if (key == WALLET.edit) updataWalletGui(editAmount(WALLET.edit));
    if (key == BANK.edit) updataBankGui(editAmount(BANK.edit));
  } else if (cmd.command == WidgetCodes::kHorzScroll) {
    const long long position = static_cast<int>(cmd.wparam);
    // Multiplied before dividing, as position / FULL alone would be 0 for any position from 0 to
    // 99. With 5000 in the wallet, a minimum of 1000 and position 25, this gives 4000 * 25 / 100 =
    // 1000.
    if (key == WALLET.bar) updataWalletGui((m_llWallet - m_nMinimum) * position / FULL);
    if (key == BANK.bar) updataBankGui(m_llBank * position / FULL);
  } else if (cmd.command == WidgetCodes::kClick) {
    onClick(key);
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiBankInfo::onClick(const std::string& key) {
  // The step starts from the edit's text, so digits typed without a return count too. Results
  // below 0 or above the limit are clamped by the update.
  if (key == WALLET.up) updataWalletGui(editAmount(WALLET.edit) + m_nFineTune);
  if (key == WALLET.down) updataWalletGui(editAmount(WALLET.edit) - m_nFineTune);
  if (key == BANK.up) updataBankGui(editAmount(BANK.edit) + m_nFineTune);
  if (key == BANK.down) updataBankGui(editAmount(BANK.edit) - m_nFineTune);
  if (key == WALLET.action || key == BANK.action) {
    // The layer goes up before the request; OnRespHZ takes it down on success or on a listed
    // failure.
    ShowLoading(1, TRANSFER_WAIT_SECONDS, LOAD_ENTERING);
    reqHuaZhang(key == WALLET.action ? TRANSFER_DEPOSIT : TRANSFER_WITHDRAW);
  }
  // Back only asks to leave the bank room. The scene changes in OnRespRoom, once the lobby
  // confirms with ROOM_LEFT.
  if (key == "KW_BTN_BACK" && g_lpLobby) g_lpLobby->LeaveRoom(-1);
}

int uiBankInfo::OnRespSR(long long wallet, long long bank, unsigned char, unsigned char) {
  m_llWallet = wallet;
  m_llBank = bank;
  updataBankInfo(wallet, bank);
  // This answer only switches sides off; switching one on again is left to onTransferDone.
  if (bank <= 0) setBankBtnEnable(false);
  if (wallet <= m_nMinimum) setWalletBtnEnable(false);
  return 0;
}

int uiBankInfo::OnRespHZ(long long wallet, long long bank, unsigned char code) {
  if (code == TRANSFER_OK) {
    onTransferDone(wallet, bank);
    return 0;
  }
  const char* failure = FailureText(code);
  if (!failure) return 0;
  ShowLoading(0, 0, LOAD_ENTERING);
  ShowMessageBox("操作失败", failure, TRUE, SCREEN_NOTIFY_NONE);
  return 0;
}

void uiBankInfo::onTransferDone(long long wallet, long long bank) {
  // Stored first, because the two updates below clamp against these members.
  m_llWallet = wallet;
  m_llBank = bank;
  updataBankInfo(wallet, bank);
  // The answer does not say which way the money went, so the kind kept by reqHuaZhang picks the
  // message. Both amounts return to 0, as the old choices belonged to the old balances.
  if (m_nLastTransfer == TRANSFER_WITHDRAW) {
    updataBankGui(0);
    updataWalletGui(0);
    ShowMessageBox("操作成功", "取款成功.", TRUE, SCREEN_NOTIFY_NONE);
  } else if (m_nLastTransfer == TRANSFER_DEPOSIT) {
    updataWalletGui(0);
    updataBankGui(0);
    ShowMessageBox("操作成功", "存款成功.", TRUE, SCREEN_NOTIFY_NONE);
  }
  setBankBtnEnable(bank > 0);
  setWalletBtnEnable(wallet > m_nMinimum);
  ShowLoading(0, 0, LOAD_ENTERING);
}

int uiBankInfo::OnRespRemit(long long, unsigned char) { return 0; }

int uiBankInfo::OnRespSetBankPwd(unsigned char) { return 0; }

int uiBankInfo::OnRespRoom(int code, const std::string&) {
  if (code == ROOM_LEFT) ISceneFlow::goScene(sceneid::BANKINFO, static_cast<int>(ms_nFromScene), 0);
  return 0;
}

void uiBankInfo::updataBankInfo(long long wallet, long long bank) {
  SetText("KW_WALLET_NUM", Decimal(wallet));
  SetText("KW_BANK_NUM", Decimal(bank));
}

void uiBankInfo::updataWalletGui(long long amount) {
  const long long range = m_llWallet - m_nMinimum;
  amount = std::max(amount, 0LL);
  // What may leave is the balance above the minimum: with 5000, a minimum of 1000 and a request
  // for 4500, only 500 would stay, so the amount becomes 4000. A wallet of 800 has a range of
  // -200, which gives 0.
  if (m_llWallet - amount < m_nMinimum) amount = std::max(range, 0LL);
  showAmount(WALLET, amount, range);
}

void uiBankInfo::updataBankGui(long long amount) {
  // The outer max matters for a negative balance, which would otherwise pass through the min as a
  // negative amount.
  amount = std::max(std::min(std::max(amount, 0LL), m_llBank), 0LL);
  showAmount(BANK, amount, m_llBank);
}

int uiBankInfo::SharePosition(long long amount, long long range) {
  if (range <= 0) return 0;
  const auto share = static_cast<float>(static_cast<double>(amount) * 100.0 / static_cast<double>(range));
  const float whole = std::floor(share);
  int position = static_cast<int>(whole);
  // Two thirds is 66.67, whose remainder times ten is 6.7, so 67 is shown. 97.4 stays at 97, while
  // 97.5 rounds to 98 and is therefore shown as 100.
  if ((share - whole) * 10 >= 5) ++position;
  return position > SHOWN_FULL_ABOVE ? FULL : position;
}

void uiBankInfo::showAmount(const Side& side, long long amount, long long range) {
  // The request carries 32 bits: the edit shows the amount that is sent.
  amount = std::min(amount, WIRE_MAX);
  // Computed from the cut amount: all of a bank balance of 3000000000 is cut to 2147483647 and
  // shows as 72, not 100.
  const int position = SharePosition(amount, range);
  auto* bar = dynamic_cast<uiScrollBar*>(GetCfgGui(side.bar));
  // Without a bar the range is 0, which makes the fill show nothing.
  ShowShareFill(GetCfgGui(side.fill), GetCfgGui(side.crop), position, bar ? bar->GetScrollRange() : 0);
  if (bar) bar->SetScrollPos(position);
  if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui(side.edit))) edit->SetText(Decimal(amount).c_str(), 0);
}

bool uiBankInfo::judgeNum(const std::string& text) {
  // Signs, spaces and separators are refused, so "-5" and "1,000" both count as 0 in AmountOf.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long uiBankInfo::AmountOf(const std::string& text) {
  if (!judgeNum(text)) return 0;
  constexpr long long MAX = std::numeric_limits<long long>::max();
  long long value = 0;
  for (const char c : text) {
    const int digit = c - '0';
    // Tests before multiplying, so the sum itself never overflows. A last digit of 7 still reaches
    // exactly 9223372036854775807, while an 8 there returns MAX.
    if (value > (MAX - digit) / 10) return MAX;
    value = value * 10 + digit;
  }
  return value;
}

long long uiBankInfo::editAmount(const char* key) { return AmountOf(WidgetText(GetCfgGui(key))); }

void uiBankInfo::enableSide(const Side& side, bool on) {
  const BOOL state = on ? TRUE : FALSE;
  if (GUI* edit = GetCfgGui(side.edit)) edit->SetCapture(state);
  if (GUI* bar = GetCfgGui(side.bar)) {
    bar->SetCapture(state);
    // Gray has the opposite sense of the other switches: it is set when the side is off.
    if (GUI* first = bar->GetChildByIndex(0)) first->SetGray(on ? FALSE : TRUE);
  }
  for (const char* key : {side.action, side.down, side.up}) {
    if (auto* button = dynamic_cast<uiButton*>(GetCfgGui(key))) button->SetEnabled(state);
  }
}

void uiBankInfo::setWalletBtnEnable(bool on) {
  enableSide(WALLET, on);
  m_cWalletEnabled = on ? 1 : 0;
}

void uiBankInfo::setBankBtnEnable(bool on) {
  enableSide(BANK, on);
  m_cBankEnabled = on ? 1 : 0;
}

void uiBankInfo::reqHuaZhang(int kind) {
  // Other kinds, TRANSFER_NONE included, send nothing. A deposit takes its amount from the wallet
  // edit, a withdrawal from the bank edit.
  if (kind != TRANSFER_DEPOSIT && kind != TRANSFER_WITHDRAW) return;
  const Side& side = kind == TRANSFER_DEPOSIT ? WALLET : BANK;
  // The same cut as in showAmount, needed again because text typed without a return has not passed
  // through it; the cast to int below relies on it.
  const long long amount = std::min(editAmount(side.edit), WIRE_MAX);
  if (!g_lpLobby) return;
  // Set only when a request really goes out, so onTransferDone reports the kind that was last
  // asked for.
  m_nLastTransfer = kind;
  g_lpLobby->ReqHuaZhang(static_cast<unsigned char>(kind), static_cast<int>(amount), "");
}
