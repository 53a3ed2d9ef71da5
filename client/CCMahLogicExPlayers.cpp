// CCMahLogicEx: the ruleset's player events and table guides: single-player
// statistics and task offer, start and change-seat buttons, the opponents'
// portraits, the start guide and the two discard guides.

#include "client/CCMahLogicEx.h"

#include "server/GameSteps.h"

#include "app/bridge/SysFunc.h"
#include "client/DelayObj.h"
#include "client/IClientServices.h"
#include "client/TableCodes.h"
#include "client/UserIds.h"
#include "rules/CMahData.h"

#include <cstdio>
#include <string>

using namespace tablecode;

namespace {

// What a guide remembers for the process: the user it last acted for and
// its flag. A different user finds the flag in its starting state again.
struct GuideMemory {
  // Both kinds of guide start at false, so true is the state that stops them. The starting value
  // is kept here so that ForUser can restore it.
  const bool initial;
  int user = 0;
  bool flag = initial;

  explicit GuideMemory(bool start) : initial(start) {}
  // Resets the flag for a new user when it is in the state that stops the
  // guide.
  void ForUser() {
    // user is compared with numid but not updated; callers store it when they act. If user 5
    // finished a guide and numid is now 7, the flag goes back to false, while for numid 5 it stays
    // true.
    if (user != numid && flag != initial) flag = initial;
  }
};

GuideMemory& StartGuideMemory(bool onEntry) {
  // Entry and departure stop independently, yet both draw on the same stored play count,
  // KW_DATA_GUIDE_PREADY.
  static GuideMemory entry(false), departure(false);
  return onEntry ? entry : departure;
}

struct DiscardGuide {
  const char* widget;
  const char* mark;
  GuideMemory shown{false};
};

// Returns a reference into static storage, so a flag set through it lasts for the process. The
// index is not checked and must be 0 or 1.
DiscardGuide& DiscardGuideOf(int index) {
  static DiscardGuide guides[] = {{"kw_PLAYMAH1", "KW_DATA_GUIDE_OUTM1"},
                                  {"kw_PLAYMAH2", "KW_DATA_GUIDE_OUTM2"}};
  return guides[index];
}

// The put-away memory of one handler: its user and one flag a guide.
struct PutAwayMemory {
  int user = 0;
  // True means this handler still has to hide the guide. It turns false once the widget has been
  // hidden.
  bool pending[2] = {true, true};
};

PutAwayMemory& PutAwayMemoryOf(bool onMeld) {
  static PutAwayMemory onPlay, onAction;
  return onMeld ? onAction : onPlay;
}

constexpr int kStartGuidePlays = 5;
constexpr float kTaskPanelLift = 150.0F;
constexpr UINT kFaceMoveFrames = 60;
constexpr int kFacePlaceDelay = 70;

bool IsLooker(const GCFW::IPLAYER& player) {
  return player.getState() == GCFW::IPLAYER::STATE_LOOKER;
}

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

int CCMahLogicEx::OnPlayerData(long long userId, const char* data) {
  GCFW::IPLAYER* player = EventPlayer(userId);
  if (player == nullptr) return 0;
  if (!IsLooker(*player)) ShowPlayerName(LocalOf(*player), 1);
  return CCMahLogic::OnPlayerData(userId, data);
}

int CCMahLogicEx::OnPlayerEnter(long long userId, unsigned char enterFlag) {
  CCMahLogic::OnPlayerEnter(userId, enterFlag);
  GCFW::IPLAYER* player = EventPlayer(userId);
  if (player == nullptr) return 0;
  GCFW::uiFrameworkInterface* frame = getfw();
  const short seat = static_cast<unsigned char>(player->getSeat());
  const bool online = frame->IsOnlineGame();
  // An empty slot means the statistics are not loaded yet. LoadConsoleInfo fills the slots of the
  // whole table, so the arrivals that follow skip this block and the task panel is not lifted by
  // another 150.
  if (!online && enterFlag == 0 && seat < static_cast<short>(m_lpConsoleInfo.size()) &&
      !m_lpConsoleInfo[seat]) {
    LoadConsoleInfo();
    // The plates shown so far carry the play-type score: they now read the
    // seats' beans.
    for (short local = 0; local < 4; ++local) {
      const GUI* plate = FindGui("", "KW_PLAYER_NAME_" + std::to_string(local));
      if (plate != nullptr && plate->IsRender()) ShowPlayerName(local, 1);
    }
    GUI* panel = FindGui("", "KW_CONSOLETASK_PANEL");
    if (panel != nullptr && FindGui("", "KW_BTN_CONSOLETASK") != nullptr) {
      panel->SetStartPos(panel->GetStartPosX(), panel->GetStartPosY() - kTaskPanelLift);
      panel->SetRender(0);
    }
  }
  // OfferConsoleTask reads slot 0 without a test of its own, so this check has to stay in front of
  // it.
  if (!online && m_lpConsoleInfo[0]) OfferConsoleTask();
  if (IsLooker(*player)) return 0;
  const bool self = seat == GetMySeatNo();
  if (self) {
    ShowHistory(1);
    if (enterFlag != 0) {
      m_bEnteredWithFlag = 1;
      if (GUI* wait = GetCfgGui("WaitForMatchStart")) wait->SetVisible(0);
    } else if (IsAutoStart()) {
      frame->SetReadyStart();
    } else {
      // The buttons come before the guide because PlayStartGuide looks at whether the change-seat
      // button is rendered to choose where the hint goes.
      ShowEnterButtons(online && m_bMatchRoom == 0);
      PlayStartGuide(true, player->getNumberID(), true);
    }
    ShowMyScore();
    isChangeRoom = 0;
  } else {
    playActAniParticle(LocalOf(*player), 4);
  }
  return 0;
}

int CCMahLogicEx::OnPlayerLeave(long long userId, const std::string& text) {
  CCMahLogic::OnPlayerLeave(userId, text);
  GCFW::IPLAYER* player = EventPlayer(userId);
  if (player == nullptr || IsLooker(*player)) return 0;
  const short local = LocalOf(*player);
  SetRender(Numbered("KW_PLAYER_READY_", local), 0, 0);
  SetRender(Numbered("KW_PLAYER_NAME_", local), 0, 0);
  if (static_cast<unsigned char>(player->getSeat()) == GetMySeatNo()) {
    // The totals are cleared before ShowHistory so that the redrawn figure is 0 and not the sum
    // from the table just left.
    m_nTotalScore = 0;
    m_nLastScore = 0;
    ShowHistory(1);
    m_bMatchRoom = 0;
    return 0;
  }
  const int step = getmd()->get_game_step_id();
  // The buttons and the guide come back when somebody leaves during a hand. Before the first step
  // or after the end of the game this part is skipped, and in a periodic match the start hint is
  // hidden instead.
  if (step != STEP_NONE && step != STEP_END_GAME) {
    if (IClientServices::Get().GetRoomMode() == IClientServices::ROOM_PERIODIC_MATCH) {
      SetRender("kw_ANI_START_GAME0", 0, 0);
    } else {
      ShowEnterButtons(true);
      PlayStartGuide(false, player->getNumberID(), !getfw()->IsOnlineGame() || !IsAutoStart());
    }
  }
  playActAniParticle(local, 5);
  return 0;
}

void CCMahLogicEx::ShowEnterButtons(bool changeSeat) {
  // False leaves the change-seat button as it is; it does not hide it. The relayout comes last so
  // that the row is arranged with the buttons now showing.
  if (changeSeat) SetRender("KW_BTN_CHANGE_SEAT", 1, 0);
  SetRender("KW_BTN_START_GAME", 1, 0);
  Relayout("", "KW_BUFFER_ENTER_BTNS");
}

void CCMahLogicEx::OfferConsoleTask() {
  const long long games = m_lpConsoleInfo[0]->Games();
  const int state = LoadConsoleTaskState();
  if (state >= TASK_TAKEN || games < TASK_GAMES) return;
  // The finished state is stored before the question appears, so it is kept even when the player
  // does not answer.
  SysFunc::SaveIntData(GameKey("KW_DATA_CONSOLETASK", 0).c_str(), TASK_DONE);
  ShowTaskPrompt("您已经完成了单机任务，是否马上去领奖？");
}

void CCMahLogicEx::ShowTaskPrompt(const std::string& text) {
  if (GUI* box = FindGui("", "GameMessageBox")) {
    box->SetRender(1);
    m_nMsgBoxReason = MSGBOX_CONSOLE_TASK;
  }
  if (GUI* prompt = FindGui("", "KW_MESSAGE_BOX_TEXT")) {
    SetWidgetText(prompt, text);
    Relayout("", "KW_MESSAGE_BOX_TEXT");
  }
}

void CCMahLogicEx::PlayStartGuide(bool onEntry, int numberId, bool play) {
  GuideMemory& memory = StartGuideMemory(onEntry);
  // This must run before the flag is tested below, or a new user would inherit the finished state
  // of the previous one.
  memory.ForUser();
  GUI* start = FindGui("", "KW_BTN_START_GAME");
  GUI* hint = FindGui("", "kw_ANI_START_GAME0");
  GUI* ref = FindGui("", "REF_BTN_START_GAME");
  if (start == nullptr || hint == nullptr || ref == nullptr) return;
  GUI* changeSeat = FindGui("", "KW_BTN_CHANGE_SEAT");
  // With the change-seat button showing, the hint takes the position of the reference widget;
  // otherwise it sits on the start button itself.
  const GUI* anchor = changeSeat != nullptr && changeSeat->IsRender() ? ref : start;
  hint->SetWorldPos(anchor->GetWorldPos());
  hint->SetRender(1);
  hint->SetAlpha(0, 0);
  if (memory.flag) return;
  memory.user = numberId;
  const int played = LoadIntData("KW_DATA_GUIDE_PREADY");
  // At most five plays are counted for a user. With 4 stored, the hint plays, 5 is saved and the
  // flag is set, so later calls return before reading the settings. A call with play false
  // positions the hint without using up a play.
  if (played >= kStartGuidePlays || !play) return;
  hint->PlayAni(-1, 1, 0, 0);
  SaveIntData("KW_DATA_GUIDE_PREADY", played + 1);
  if (played + 1 == kStartGuidePlays) memory.flag = true;
}

void CCMahLogicEx::MovePlayerFace(int in) {
  // Local seat 1 is the user's own, so its portrait is not moved.
  static const short kSeats[] = {0, 2, 3};
  GUI* faces[3] = {};
  GUI* places[3] = {};
  for (int i = 0; i < 3; ++i) {
    faces[i] = FindGui("", Numbered("PlayerFaceBack", kSeats[i]));
    places[i] = FindGui("", Numbered(in != 0 ? "KW_PLAYER_REFFACE_" : "KW_PLAYER_REFFACE_ORI_",
                                     kSeats[i]));
    // All faces and places are looked up before anything moves, so one missing widget leaves every
    // portrait where it was and not half of them shifted.
    if (faces[i] == nullptr || places[i] == nullptr) return;
  }
  for (int i = 0; i < 3; ++i) {
    const Point place = places[i]->GetStartPos();
    if (in != 0) {
      faces[i]->AutoSlowDownMoveTo(place.x, place.y, kFaceMoveFrames, 0);
      // The delayed move gets the same target as the slide but in whole numbers: an x of 120.5
      // arrives as 120.
      DelayObj::pushDelayObj(faces[i], kFacePlaceDelay, DelayObj::KIND_MOVE,
                             static_cast<int>(place.x), static_cast<int>(place.y));
    } else if (faces[i]->GetStartPosX() != place.x) {
      faces[i]->SetStartPos(place);
    }
  }
}

GCFW::IPLAYER* CCMahLogicEx::GuidedPlayer(short seat) {
  // Yields the user's own player, and that only when they occupy the given seat and are not
  // looking on. The guide methods take null as "not this user's turn".
  GCFW::IPLAYER* player = GetPlayerByLocal(1);
  if (player == nullptr || IsLooker(*player) ||
      static_cast<unsigned char>(player->getSeat()) != seat)
    return nullptr;
  return player;
}

void CCMahLogicEx::ShowDiscardGuides(short seat) {
  bool firstDone = true;
  for (int index = 0; index < 2; ++index) {
    DiscardGuide& guide = DiscardGuideOf(index);
    guide.shown.ForUser();
    GUI* widget = GetCfgGui(guide.widget);
    if (guide.shown.flag) continue;
    // The second guide waits for the first and does not appear in the same call. If guide 0 is
    // shown now, firstDone turns false and guide 1 comes with a later call. If guide 0 was already
    // marked in the settings, guide 1 may follow at once.
    if (index == 1 && (!DiscardGuideOf(0).shown.flag || !firstDone)) continue;
    GCFW::IPLAYER* player = GuidedPlayer(seat);
    if (player == nullptr) continue;
    guide.shown.user = player->getNumberID();
    if (LoadIntData(guide.mark) != 1 && widget != nullptr) {
      const Point point = findAIPlayMahPos();
      // A coordinate of -1 means no tile position was found, and the widget then keeps its
      // configured place. Otherwise the x follows the tile while the height stays.
      if (point.x != -1.0F && point.y != -1.0F) widget->SetWorldPos(point.x, widget->GetWorldPosY());
      widget->SetVisible(1);
      widget->PlayAni(-1, 1, 0, 0);
      SaveIntData(guide.mark, 1);
      if (index == 0) firstDone = false;
    }
    // Also set when the stored mark was already 1, so the settings are not read again for this
    // user on each later turn.
    guide.shown.flag = true;
  }
}

void CCMahLogicEx::PutAwayDiscardGuides(short seat, bool onMeld) {
  if (!check()) return;
  PutAwayMemory& memory = PutAwayMemoryOf(onMeld);
  // A different user needs both guides put away afresh. User 0 means nobody has been handled yet,
  // and the flags are then still in their starting state.
  if (memory.user != 0 && memory.user != numid) memory.pending[0] = memory.pending[1] = true;
  if (!memory.pending[0] && !memory.pending[1]) return;
  GCFW::IPLAYER* player = GuidedPlayer(seat);
  if (player == nullptr) return;
  memory.user = player->getNumberID();
  for (int index = 0; index < 2; ++index) {
    const DiscardGuide& guide = DiscardGuideOf(index);
    // A guide whose mark is not 1 has not been shown to this user yet, so it stays pending and is
    // looked at again on the next call.
    if (!memory.pending[index] || LoadIntData(guide.mark) != 1) continue;
    if (GUI* widget = GetCfgGui(guide.widget)) {
      widget->SetVisible(0);
      memory.pending[index] = false;
    }
  }
}

void CCMahLogicEx::ShowHistory(signed char show) {
  GUI* total = FindGui("", "GAME_TOTAL_NUM");
  if (total == nullptr) return;
  // Single-player scores are kept unscaled and multiplied for display: a total of -3 is shown as
  // -300.
  const long long shown = getfw()->IsOnlineGame() ? m_nTotalScore : m_nTotalScore * 100LL;
  SetWidgetText(total, std::to_string(shown));
  total->SetRender(show);
  if (GUI* caption = FindGui("", "GAME_TOTAL_NUM_CP")) caption->SetRender(show);
  Relayout("", "GAME_TOTAL_NUM_CP");
  Relayout("", "GAME_TOTAL_NUM");
}
