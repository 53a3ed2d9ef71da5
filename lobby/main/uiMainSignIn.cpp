// uiMain: the daily sign-in (blinking button, panel, answer), the bank
// login's answer, the activity buttons, signs and counter, and the
// phone-credit hint.
#include "lobby/main/uiMain.h"

#include "lobby/controls/SignInSlot.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/sites/uiRoomGroupPanel.h"

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/ClientImpl.h"

#include "table/widgets/uiNumber.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* SIGNIN_BLINK = "KW_ANI_SIGNIN";
constexpr const char* SIGNIN_PANEL = "KW_SIGNIN_PANEL_BACK";
constexpr const char* SIGNIN_RANK = "KW_SIGNIN_RANK";
constexpr const char* SIGNIN_RANK_NUM = "KW_SIGNIN_RANK_NUM";
constexpr const char* ACTIVITY_NUM_BACK = "KW_ACTIVITY_NUM_BACK";
constexpr const char* ACTIVITY_NUM = "KW_ACTIVITY_NUM";
constexpr int SIGNIN_SLOTS = 5;
constexpr int RANK_DIGITS = 5;
// The largest rank that fits RANK_DIGITS; ShowSigninRank clamps to it before drawing.
constexpr int RANK_MAX = 99999;
constexpr int ACTIVITY_SIGN_SLOTS = 11;
// A hide-sign entry: a field not read, the group, then the slots.
constexpr std::size_t HIDE_SIGN_MIN_FIELDS = 3;

constexpr const char* ACTIVITY_BUTTONS[] = {"KW_BTN_SIGNIN", "KW_BTN_STORE", "KW_BTN_ACTIVITY",
                                            "KW_BTN_MATCH",  "KW_BTN_PRIZES", "KW_BTN_BANK"};

// The unit of the rank reward: the layout's text of the rank line, read
// once a process.
std::string& RewardUnit() {
  // One string serves the whole process. It stays empty until ShowSigninRank first fills it, and
  // keeps its text when the root is built anew.
  static std::string unit;
  return unit;
}

// The index is appended as it is, counted from zero: Slot("KW_SIGNIN_DAY", 2) gives
// "KW_SIGNIN_DAY2". A key longer than 63 characters would be cut, so bases must stay short.
std::string Slot(const char* base, int i) {
  char key[64];
  std::snprintf(key, sizeof key, "%s%d", base, i);
  return key;
}

// Splits at '#', so "a#2#0#5" gives four fields. An empty field between two signs is kept, an
// entry ending in '#' gains no extra field, and an empty entry gives none.
std::vector<std::string> Fields(const std::string& entry) {
  std::vector<std::string> fields;
  std::stringstream in(entry);
  for (std::string field; std::getline(in, field, '#');) fields.push_back(field);
  return fields;
}

// Null stands for a code without a text of its own; the caller then opens no box. The texts are
// literals, so the returned pointer stays valid.
const char* BankRefusal(unsigned char code) {
  switch (code) {
    case 20:
      return "该游戏目前还不支持银行服务.";
    case 21:
    case 22:
    case 24:
      return "登入超时.";
    case 1:
    case 2:
    case 3:
    case 23:
    case 25:
      return "数据库异常,请稍后再试.";
    default:
      return nullptr;
  }
}

}  // namespace

// The animation and the visibility change together, so a hidden button does not keep animating.
void uiMain::ShowSigninBlink(signed char blink) {
  GUI* button = GetCfgGui(SIGNIN_BLINK);
  if (!button) return;
  if (blink) {
    button->ReStartAni(-1, 1, FALSE, FALSE);
  } else {
    button->StopAni(FALSE);
  }
  button->SetRender(blink ? TRUE : FALSE);
}

bool uiMain::IsTodaySigned() { return CFlowStep::sharedFlowStep()->IsTodaySigned(); }

void uiMain::ShowSigninPanel(signed char show) {
  GUI* panel = GetCfgGui(SIGNIN_PANEL);
  if (!panel) return;
  cfgSignIn record;
  GameDataCache::sharedCache()->getSignInInfo(record);
  if (!show) {
    if (panel->IsRender()) panel->SetRender(FALSE);
    return;
  }
  ShowSigninBlink(0);
  panel->SetRender(TRUE);
  // Days past the last slot count as the full row: 3 signed days give 3, 7 give 5.
  const int lit = std::min(record.days, SIGNIN_SLOTS);
  for (int i = 0; i < SIGNIN_SLOTS; ++i) ShowSigninSlot(record, i, lit);
  char text[128];
  std::snprintf(text, sizeof text, "您已累计奖励:%d", record.totalReward);
  if (GetCfgGui("KW_SIGNIN_KXDTIP")) LCCFunc::SetText("KW_SIGNIN_KXDTIP", record.tip);
  if (GetCfgGui("KW_SIGNIN_TOTALTIP")) LCCFunc::SetText("KW_SIGNIN_TOTALTIP", text);
  // The rank line is written only for a rank above zero; otherwise its widgets are left as they
  // are.
  if (record.rank > 0 && GetCfgGui(SIGNIN_RANK)) ShowSigninRank(record);
}

// Expects `i` from 0 to SIGNIN_SLOTS - 1 and a reward in the record for it. A slot lacking its
// day, reward, days or border widget is skipped whole, before anything is shown. The pictures
// widget is optional and may reach MarkSignInSlot as null.
void uiMain::ShowSigninSlot(const cfgSignIn& record, int i, int lit) {
  GUI* day = GetCfgGui(Slot("KW_SIGNIN_DAY", i));
  GUI* pictures = GetCfgGui(Slot("KW_SIGNIN_DAY_PICS", i));
  const std::string rewardKey = Slot("KW_SIGNIN_DOU", i);
  GUI* reward = GetCfgGui(rewardKey);
  const std::string daysKey = Slot("KW_SIGNIN_DAYS", i);
  GUI* days = GetCfgGui(daysKey);
  GUI* border = GetCfgGui(Slot("KW_SIGNIN_DAY_BORDER", i));
  if (!day || !reward || !border || !days) return;
  day->SetRender(TRUE);
  reward->SetRender(TRUE);
  LCCFunc::SetText(rewardKey, record.rewards[i]);
  SetGUIFrame(daysKey, i);
  MarkSignInSlot({day, reward, days, pictures}, *border, i, lit);
}

void uiMain::ShowSigninRank(const cfgSignIn& record) {
  std::string& unit = RewardUnit();
  // The unit must be read before the line is overwritten below. From then on the widget holds the
  // whole sentence, and reading it again would put that sentence inside the next one.
  if (unit.empty()) unit = WidgetText(GetCfgGui(SIGNIN_RANK));
  char text[256];
  if (record.extraReward >= 1) {
    // The cast makes the argument match %ld whatever integer type the field has. An extra reward
    // of 20 reads "额外奖励20" followed by the unit.
    std::snprintf(text, sizeof text, "额外奖励%ld%s", static_cast<long>(record.extraReward),
                  unit.c_str());
  } else {
    std::snprintf(text, sizeof text, "无法得到%s奖励", unit.c_str());
  }
  LCCFunc::SetText(SIGNIN_RANK, text);
  if (GUI* number = GetCfgGui(SIGNIN_RANK_NUM)) {
    number->SetRender(TRUE);
    // A widget of another type under this key is shown but gets no number. A rank of 123456 is
    // drawn as 99999.
    if (auto* digits = dynamic_cast<uiNumber*>(number))
      digits->SetNumberWithBits(std::clamp(record.rank, 0, RANK_MAX), RANK_DIGITS, FALSE);
  }
}

// `message` has two roles: with a non-zero result it is the error text for the box, with zero it
// is saved along with the sign-in data. Both outcomes return 1.
int uiMain::OnRespSignIn(int result, const std::string& message, bool flag, int days, int counter,
                         int total, std::string rewards, int rank, int extra) {
  ShowLoading(0, 0, LOAD_SIGN_IN);
  if (result != 0) {
    ShowMessageBox("签到错误", message, 1, 0);
    return 1;
  }
  CFlowStep& flow = *CFlowStep::sharedFlowStep();
  // Saving comes before the panel opens, because ShowSigninPanel reads its figures back from the
  // cache and not from these arguments.
  flow.SaveSignedData(message, flag ? 1 : 0, days, counter, total, rewards, rank, extra);
  ShowSigninPanel(1);
  flow.GotoStep(CFlowStep::STEP_LOAD_USER_INFO);
  return 1;
}

// Only the last argument, the answer's code, is used. Zero moves the flow on to the bank scene;
// any other code stays in the lobby.
int uiMain::OnRespSR(long long, long long, unsigned char, unsigned char code) {
  if (code == 0) {
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_BANK_INFO_OK);
    ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::BANKINFO, 0);
    return 1;
  }
  ShowLoading(0, 0, LOAD_ENTERING);
  // A code without a text, such as 4, ends the loading display and opens no box.
  if (const char* text = BankRefusal(code)) ShowMessageBox("登入银行失败", text, 1, 0);
  return 1;
}

void uiMain::UpDateActivityBtns() {
  // All buttons are shown before the hidden ones are taken away; in the other order this loop
  // would bring them back. A button no longer on the hidden list therefore returns at the next
  // call.
  for (const char* key : ACTIVITY_BUTTONS) RenderConfigured(key, true);
  std::vector<std::string> hidden;
  GameDataCache::sharedCache()->getHideGui(hidden);
  for (const std::string& key : hidden) RenderConfigured(key, false);
}

// Without a live widget nothing is changed, the layout node included. When a link on the way to
// the node is missing, the widget itself is still set.
void uiMain::RenderConfigured(const std::string& key, bool show) {
  GUI* widget = GetCfgGui(key);
  if (!widget) return;
  // The layout node keeps the flag too, so that a rebuilt screen agrees.
  if (auto* view = dynamic_cast<ClientImpl*>(GetRootGameView()))
    if (CCfgUI* ui = view->GetWnd().GetCfgUI())
      if (CBinder* binder = ui->FindBinder(key))
        if (CCfg* node = binder->GetCfg()) node->SetRender(show ? TRUE : FALSE);
  widget->SetRender(show ? TRUE : FALSE);
}

void uiMain::UpDateActivitySigns(uiRoomGroupPanel* panel) {
  if (!panel) return;
  GameDataCache& game = *GameDataCache::sharedCache();
  std::vector<GroupInfoX> groups;
  game.getGroupInfos(groups);
  std::size_t count = groups.size();
  // With no groups cached, the default list supplies the count; its entries are not used
  // otherwise.
  if (count == 0) {
    std::list<ISceneFlow::SFGroupInfo> defaults;
    ISceneFlow::getDefaultGIX(defaults);
    count = defaults.size();
  }
  // Each slot of each group is reset first, so signs from an earlier call do not linger once their
  // entry is gone.
  for (std::size_t group = 0; group < count; ++group)
    for (int slot = 0; slot < ACTIVITY_SIGN_SLOTS; ++slot)
      panel->HideActivityBtn(static_cast<int>(group), slot, true);
  std::vector<std::string> entries;
  // The cached entries count only once the game list has rooms; until then the configured ones are
  // used.
  if (game.getRoomCount() > 0) {
    game.getHideSign(entries);
  } else {
    std::list<std::string> configured;
    ISceneFlow::getHideSign(configured);
    entries.assign(configured.begin(), configured.end());
  }
  for (const std::string& entry : entries) {
    const std::vector<std::string> fields = Fields(entry);
    // An entry needs at least one slot after the group. "x#2#0#5" calls the panel for group 2 with
    // slots 0 and 5, passing false where the reset passed true.
    if (fields.size() < HIDE_SIGN_MIN_FIELDS) continue;
    const int group = std::atoi(fields[1].c_str());
    for (std::size_t i = 2; i < fields.size(); ++i)
      panel->HideActivityBtn(group, std::atoi(fields[i].c_str()), false);
  }
}

void uiMain::ShowActivityInfo(signed char show) {
  if (!GetCfgGui(ACTIVITY_NUM_BACK) || !GetCfgGui(ACTIVITY_NUM) || !g_lpLobby) return;
  if (!show) {
    LCCFunc::SetRender(ACTIVITY_NUM_BACK, 0);
    LCCFunc::SetRender(ACTIVITY_NUM, 0);
    return;
  }
  const int sum = GameDataCache::sharedCache()->getActivitiesSum();
  // A sum below 1 leaves both widgets as they are; hiding them takes a call with a zero `show`.
  if (sum < 1) return;
  // The text is set before the widgets appear, so an old number is not drawn.
  LCCFunc::SetText(ACTIVITY_NUM, std::to_string(sum));
  LCCFunc::SetRender(ACTIVITY_NUM_BACK, 1);
  LCCFunc::SetRender(ACTIVITY_NUM, 1);
}

void uiMain::ShowQiangHuaFeiHintPanel(signed char show) {
  if (GUI* hint = GetCfgGui("KW_QIANG_HUA_FEI_HINT")) hint->SetRender(show ? TRUE : FALSE);
}
