// CCMahLogicEx: the result panel's moves: dropping it in with its flags and
// start-button guide, closing it with the table reset, and the end of the
// win animation that opens it.

#include "client/CCMahLogicEx.h"

#include "client/CCMahJudgeEx.h"
#include "client/DelayObj.h"
#include "client/IClientServices.h"
#include "client/UserIds.h"
#include "rules/CMahDataEx.h"

#include <cstdio>
#include <string>
#include <vector>

// Opens the result panel by playing out the flag keys gathered in this list, one after another,
// while the panel drops in. MoveEndPanelII keeps the direction and the number of opening moves in
// members, and OnEndPanelMoveFinish uses them to tell the end of an opening from the end of a
// close. CloseHuAni comes before all this: its answer tells the input handler that a win animation
// has ended and the panel is due. The list must be filled before the opening, which empties it.
std::vector<std::string> EndHuFlagList;

namespace {

int g_nGuideEndUser = 0;
bool g_bGuideEndDone = false;

constexpr float kPanelDrop = 500.0F;
constexpr UINT kDropFrames = 60;
constexpr UINT kJumpFrames = 30;
constexpr float kJumpHeight = 70.0F;
constexpr int kJumps = 2;
constexpr int kFirstFlagDelay = 120;
constexpr int kFlagStep = 20;
constexpr float kFlagStartScale = 5.52F;
constexpr UINT kFlagScaleFrames = 10;
constexpr int kEndGuidePlays = 3;

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

void CCMahLogicEx::MoveEndPanelII(int dir) {
  // Kept for OnEndPanelMoveFinish, which runs later and has no other way to know the direction.
  m_nEndPanelDir = dir;
  if (dir != 0) {
    for (int i = 0; i < 4; ++i) {
      SetRender(Numbered("GAME_LAOZHUANG_", i), 0);
      // OnBtnKongClick counts these up during play; closing the result starts them again from 0.
      if (CMahDataEx* data = getmdx()) data->kong_runs[i] = 0;
    }
    SetRender("GAME_LAOZHUANG_TEXT", 0);
    if (FindGui("", "KW_END_PANEL") != nullptr) SetRender("KW_END_PANEL", 0);
    for (const auto& [row, kind] : m_mapScaledFlag) {
      GUI* flag = FindGui("", Numbered("EndFlagKe", row));
      if (flag == nullptr) continue;
      flag->SetScale(1.0F);
      if (kind == 2) flag->SetOffset(-30, -7);
      if (kind == 3) flag->SetOffset(-64, -13);
    }
    // Emptied so that a second close doesn't scale and offset the same flags again.
    m_mapScaledFlag.clear();
    ReleaseParticles();
    isOnEndPanel = 0;
    ClearTable();
    haveSomeOneHu = -1;
    return;
  }

  SetRender("KW_FAN_TIP", 0);
  if (GUI* panel = FindGui("", "KW_END_PANEL")) {
    SetRender("KW_END_PANEL", 1);
    GUI* ref = FindGui("", "KW_END_REFPANEL");
    if (ref != nullptr && ref->GetStartPosX() != panel->GetStartPosX())
      panel->SetStartPos(ref->GetStartPos());
    // Read before the panel is lifted, since both moves must end here. A home at y 200 puts the
    // start at y -300.
    const Point home = panel->GetStartPos();
    panel->SetStartPos(home.x, home.y - kPanelDrop);
    panel->AutoSpeedUpMoveTo(home.x, home.y, kDropFrames, 0);
    panel->AutoJumpTo(kJumpFrames, home, kJumpHeight, kJumps, kDropFrames);
    // The drop and the jump each report their end; OnEndPanelMoveFinish counts off these two and
    // does nothing else for them.
    m_nEndPanelOpeningMoves = 2;

    int delay = kFirstFlagDelay;
    for (const std::string& key : EndHuFlagList) {
      if (GUI* flag = FindGui("", key)) {
        SetRender(key, 0);
        flag->SetScale(kFlagStartScale);
        // Scaling and showing share one delay, so the flag stays hidden until its turn, then
        // appears at 5.52 times its size and shrinks to normal in 10 frames.
        flag->AutoScaleTo(kFlagScaleFrames, 1.0F, 1.0F, static_cast<UINT>(delay));
        DelayObj::pushDelayObj(flag, delay, DelayObj::KIND_SHOW, -1, -1);
      }
      // Advances even when a widget is missing, so the later flags keep their places at 120, 140,
      // 160 and so on.
      delay += kFlagStep;
    }

    // The done mark belongs to one player; when another one is signed in, the stored count decides
    // again.
    if (g_nGuideEndUser != 0 && g_nGuideEndUser != numid && g_bGuideEndDone)
      g_bGuideEndDone = false;
    GUI* guide = GetCfgGui("kw_ANI_END_BTN_START");
    if (guide != nullptr) {
      guide->SetAlpha(0, FALSE);
      guide->PlayAni(0, 1, 0, 0);
    }
    if (GUI* start = FindGui("", "KW_END_BTN_START")) start->SetAlpha(255, FALSE);
    if (!g_bGuideEndDone) {
      if (GCFW::IPLAYER* self = GetPlayerByLocal(1)) g_nGuideEndUser = self->getNumberID();
      const int played = LoadIntData("KW_DATA_GUIDE_END");
      if (played < kEndGuidePlays && guide != nullptr &&
          (!getfw()->IsOnlineGame() || !IsAutoStart())) {
        guide->PlayAni(-1, 1, 0, 0);
        // The count goes up as the guide starts, not when it ends. Stored counts 0, 1 and 2 each
        // allow a play; the third stores 3 and sets the done mark.
        SaveIntData("KW_DATA_GUIDE_END", played + 1);
        if (played + 1 == kEndGuidePlays) g_bGuideEndDone = true;
      }
    }
  }
  // Emptied at every opening: keys left from a result without a panel
  // would stamp the flags of a later one.
  EndHuFlagList.clear();

  SetRender("KW_ACT_PANEL", 0);
  if (FindGui("", "BtnChangeSeat") != nullptr && FindGui("", "kw_ANI_END_BTN_START") != nullptr) {
    const signed char show =
        IClientServices::Get().GetRoomMode() == IClientServices::ROOM_PERIODIC_MATCH ? 0 : 1;
    SetRender("BtnChangeSeat", show);
    SetRender("kw_ANI_END_BTN_START", show);
  }
}

void CCMahLogicEx::OnEndPanelMoveFinish() {
  if (m_nEndPanelOpeningMoves > 0) {
    --m_nEndPanelOpeningMoves;
    return;
  }
  // Only a close with direction 1 goes on to clear the table and start again.
  if (m_nEndPanelDir != 1) return;
  ClearTable();
  SetRender("KW_GAME_MAIN", 1);
  if (m_bStartRequested != 0) {
    // Taken back before the start, so one press of the button serves one finished move.
    m_bStartRequested = 0;
    getfw()->SetReadyStart();
  } else if (IsAutoStart()) {
    getfw()->SetReadyStart();
  }
}

// Matches the caption animation of one seat and hides the body that goes with it:
// "ANITYPE_MJJ_2_ZI" hides "ANITYPE_MJJ_2". True tells OnNotifyMessage to open the result panel.
bool CCMahLogicEx::CloseHuAni(const std::string& key) {
  if (key.empty()) return false;
  const short seats = get_max_player();
  for (short i = 0; i < seats; ++i) {
    char caption[64];
    std::snprintf(caption, sizeof caption, "ANITYPE_MJJ_%d_ZI", i);
    if (key != caption) continue;
    const std::string body = Numbered("ANITYPE_MJJ_", i);
    SetRender(body, 0);
    Relayout("", body);
    return true;
  }
  return false;
}

void CCMahLogicEx::ReleaseParticles() {
  // The slot is taken by reference so that the null below lands in the array; a second call then
  // finds nothing to delete.
  for (GUI*& slot : m_lpParticle) {
    if (slot == nullptr) continue;
    slot->RemoveSelf(FALSE);
    delete slot;
    slot = nullptr;
  }
}
