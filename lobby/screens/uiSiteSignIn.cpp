// uiSite: the daily sign-in: the session and the request, the answer, the
// blinking button and the panel with its rank in picture digits.
#include "lobby/screens/uiSite.h"

#include "lobby/controls/SignInSlot.h"
#include "lobby/entry/CFlowStep.h"

#include "app/caches/GameDataCache.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr const char* SIGNIN_PANEL = "KW_SIGNIN_PANEL_BACK";
constexpr const char* RANK = "KW_SIGNIN_RANK";
constexpr const char* RANK_NUM = "KW_SIGNIN_RANK_NUM";
// The picture digits beside the rank number's own.
constexpr const char* RANK_DIGIT = "pNum";
// Bounds both the slot widgets and the rewards read from the record, indexes 0 to 4.
constexpr int SIGNIN_SLOTS = 5;
constexpr int RANK_DIGITS = 5;
constexpr int RANK_LARGEST = 99999;
// Pixels between two picture digits.
constexpr int RANK_DIGIT_GAP = 3;
constexpr long SIGN_IN_WAIT_SECONDS = 15;

// The text "KW_SIGNIN_RANK" holds from the layout, kept once read for the
// rest of the run: the panel's own texts replace it.
std::string& RewardUnitName() {
  static std::string name;
  return name;
}

std::string SlotKey(const char* family, int slot) { return family + std::to_string(slot); }

}  // namespace

// First of three steps: this asks for a session, OnRespTempSession then sends the sign-in request,
// and OnRespSignIn shows the outcome. The loading display stays up between them.
void uiSite::StartSignIn() {
  if (CFlowStep::sharedFlowStep()->IsTodaySigned()) return;
  ShowLoading(1, SIGN_IN_WAIT_SECONDS, LOAD_ENTERING);
  if (g_lpLobby) g_lpLobby->LoadSession();
  m_bSignInPending = true;
}

void uiSite::OnRespTempSession(bool ok) {
  // A session answer counts only while a sign-in waits for it; others are ignored, so they cannot
  // trigger a sign-in.
  if (!m_bSignInPending) return;
  m_bSignInPending = false;
  if (ok) {
    HttpManager::sharedHttpManager()->ObtainSignIn();
    return;
  }
  // Only a failure removes the loading display here; after a success OnRespSignIn removes it.
  ShowLoading(0, 0, LOAD_ENTERING);
  ShowMessageBox("访问失败", "获取SessionID错误,请重新登陆,稍后再试!", TRUE, SCREEN_NOTIFY_NONE);
}

int uiSite::OnRespSignIn(int result, const std::string& message, bool signedToday, int days, int counter,
                         int total, std::string rewards, int rank, int extra) {
  ShowLoading(0, 0, LOAD_ENTERING);
  if (result != 0) {
    ShowMessageBox("签到错误", message, TRUE, SCREEN_NOTIFY_NONE);
    return 1;
  }
  CFlowStep* flow = CFlowStep::sharedFlowStep();
  // The panel takes nothing from this answer directly but reads its record from GameDataCache, so
  // the answer is saved before the panel opens.
  flow->SaveSignedData(message, signedToday ? 1 : 0, days, counter, total, rewards, rank, extra);
  ShowSigninPanel(1);
  flow->GotoStep(CFlowStep::STEP_LOAD_USER_INFO);
  return 1;
}

void uiSite::ShowSigninBlink(signed char blink) {
  GUI* sign = GetCfgGui("KW_ANI_SIGNIN");
  if (!sign) return;
  if (blink) {
    sign->PlayAni(-1, 1, FALSE, FALSE);
    sign->SetRender(TRUE);
  } else {
    sign->StopAni(FALSE);
    sign->SetRender(FALSE);
  }
}

void uiSite::ShowSigninPanel(signed char show) {
  GUI* panel = GetCfgGui(SIGNIN_PANEL);
  if (!panel) return;
  cfgSignIn record;
  // A failed read falls back to a default record, so the panel is not filled from a partly written
  // one.
  if (!GameDataCache::sharedCache()->getSignInInfo(record)) record = cfgSignIn();
  if (!show) {
    if (panel->IsRender()) panel->SetRender(FALSE);
    return;
  }
  // The blinking button is an invitation to sign in, so it stops once the panel is shown.
  ShowSigninBlink(0);
  panel->SetRender(TRUE);
  FillSigninSlots(record);
  SetText("KW_SIGNIN_KXDTIP", record.tip);
  SetText("KW_SIGNIN_TOTALTIP", "您已累计奖励:" + std::to_string(record.totalReward));
  ShowRank(record);
}

void uiSite::FillSigninSlots(const cfgSignIn& record) {
  // Limits the lit slots to those that exist: 3 days light 3, while 9 days light 5.
  const int lit = std::min(record.days, SIGNIN_SLOTS);
  for (int i = 0; i < SIGNIN_SLOTS; ++i) {
    GUI* day = GetCfgGui(SlotKey("KW_SIGNIN_DAY", i));
    GUI* pictures = GetCfgGui(SlotKey("KW_SIGNIN_DAY_PICS", i));
    GUI* reward = GetCfgGui(SlotKey("KW_SIGNIN_DOU", i));
    GUI* days = GetCfgGui(SlotKey("KW_SIGNIN_DAYS", i));
    GUI* border = GetCfgGui(SlotKey("KW_SIGNIN_DAY_BORDER", i));
    // A slot missing one of these widgets is skipped whole. The pictures are optional and may be
    // null when passed on below.
    if (!day || !reward || !border || !days) continue;
    day->SetRender(TRUE);
    reward->SetRender(TRUE);
    SetText(SlotKey("KW_SIGNIN_DOU", i), record.rewards[i]);
    days->GoAniFrame(i, TRUE, FALSE);
    if (pictures) pictures->GoAniFrame(i, TRUE, FALSE);
    MarkSignInSlot({day, reward, days, pictures}, *border, i, lit);
  }
}

// Without a positive rank, or without the widget, both the text and the digits are left as they
// were.
void uiSite::ShowRank(const cfgSignIn& record) {
  GUI* rank = GetCfgGui(RANK);
  if (record.rank <= 0 || !rank) return;
  std::string& unit = RewardUnitName();
  // The unit must be read before SetText replaces it. Read again on a second showing, it would be
  // the whole earlier sentence and be built into the new one.
  if (unit.empty()) unit = WidgetText(rank);
  SetText(RANK, record.extraReward >= 1 ? "额外奖励" + std::to_string(record.extraReward) + unit
                                         : "无法得到" + unit + "奖励");
  ShowRankDigits(record.rank);
}

// Draws the rank as five digits with leading zeros. The number widget itself shows the first, and
// four children added to it show the rest.
void uiSite::ShowRankDigits(int rank) {
  GUI* number = GetCfgGui(RANK_NUM);
  if (!number) return;
  int rest = std::clamp(rank, 0, RANK_LARGEST);
  std::array<int, RANK_DIGITS> digits{};
  // Fills from the right: rank 123 gives 0, 0, 1, 2, 3. A rank of 250000 has been clamped to
  // 99999, as a sixth digit has no place.
  for (int k = RANK_DIGITS - 1; k >= 0; --k, rest /= 10) digits[k] = rest % 10;
  number->SetRender(TRUE);
  number->GoAniFrame(digits[0], TRUE, FALSE);
  // A panel shown again draws its digits anew.
  number->RemoveChildByCaption(RANK_DIGIT, TRUE, TRUE);
  const float step = number->GetGuiW() + RANK_DIGIT_GAP;
  for (int k = 1; k < RANK_DIGITS; ++k) {
    auto* digit = new GUI();
    if (!digit->FromAnimate(RANK_DIGIT, number->GetResName(), 0, 0, nullptr, nullptr)) {
      // The digit has no parent yet, so it is deleted here. Its place stays empty and the later
      // digits do not shift, because each position comes from k.
      delete digit;
      continue;
    }
    digit->SetCapture(FALSE);
    digit->SetRender(TRUE);
    digit->GoAniFrame(digits[k], TRUE, FALSE);
    // With a number 20 pixels wide the step is 23, so the children stand at 23, 46, 69 and 92. The
    // pointer is not kept; the next showing finds the digits by their caption.
    number->AppendChild(digit, static_cast<float>(k) * step, 0);
  }
}
