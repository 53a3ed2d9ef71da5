/*
 * Holds lobby behaviour that root windows share, as free functions that keep no state of their
 * own. Widgets are found by key through the LCCFunc passed in, and a widget that is looked up and
 * missing is skipped. Animation state stays with the caller: OnAnimationEnd writes through
 * PanelMoves into the root's fields, and ShakeStep is called at the end of one move to start the
 * next. Account data goes through the SysFunc store, so ShowStoredAccount can later show what
 * ShowScoreAndSex saved.
 */
#include "lobby/main/MainFrame.h"

#include "lobby/LobbyCodes.h"
#include "lobby/controls/uiListBox.h"
#include "lobby/entry/CFlowStep.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"

#include "GUI/Source/GuiCommand.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>

namespace mainframe {

namespace {

constexpr const char* LOBBY_MUSIC = "MainMenu.LiangZhu";
constexpr float SHAKE_PIXELS = 12;
constexpr UINT SHAKE_FRAMES = 2;

}  // namespace

std::string SettingText(const char* key, const char* absent) {
  std::string text;
  if (!SysFunc::LoadStringData(key, text)) return absent;
  return text;
}

void PlayLobbyMusic(GUI& root) {
  root.PlayBackGroundMusic(LOBBY_MUSIC, TRUE);
  if (std::atoi(SettingText("KW_DATA_LESS_ELEC", "0").c_str()) != 0) {
    root.SetBackgroundMusicVolume(0);
  } else {
    // The cast comes before the division, so 33 gives 0.33; dividing as integers would give 0 for
    // a setting below 100.
    root.SetBackgroundMusicVolume(
        static_cast<float>(std::atoi(SettingText("KW_DATA_MUSIC", "33").c_str())) / 100);
  }
}

void ShowLoginTip(LCCFunc& ui) {
  constexpr const char* LOGINING_TIP = "KW_LOGINING_TIP";
  if (!ui.GetCfgGui(LOGINING_TIP)) return;
  std::list<std::string> tips;
  ISceneFlow::getLoginingTips(tips);
  if (tips.empty()) return;
  auto tip = tips.begin();
  // The empty check above keeps the modulo from dividing by zero. lrand48 is never negative, so
  // with 5 tips the iterator advances 0 to 4 places.
  std::advance(tip, lrand48() % static_cast<long>(tips.size()));
  ui.SetText(LOGINING_TIP, *tip);
}

void ShowAnnounceCount(LCCFunc& ui, std::size_t count) {
  ui.SetRender("KW_ANNOUNCE_COUNT_BACK", 1);
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(count));
  ui.SetText("KW_ANNOUNCE_COUNT", text);
}

void ShowScrollSigns(float pos, GUI* before, GUI* after) {
  if (before) before->SetRender(pos > 0);
  if (after) after->SetRender(pos < 1);
}

void SetSaveKey(LCCFunc& ui, bool save) {
  ui.SetRender("KW_BTN_SAVE_KEY", save ? 1 : 0);
  ui.SetRender("KW_BTN_UNSAVE_KEY", save ? 0 : 1);
}

std::vector<int> UserTypesOfButton(const std::string& key) {
  struct TypeButton {
    const char* key;
    int type;
  };
  static constexpr TypeButton FIXED[] = {
      {"KW_BTN_PLMR", 0}, {"KW_BTN_VELTORO", 1}, {"KW_BTN_SORFINX", 2}, {"KW_BTN_MORVANTA", 4}};
  // A fixed key returns here, before the extra areas are read. The types are not table positions:
  // the fourth entry carries 4, and no fixed button carries 3.
  for (const TypeButton& button : FIXED)
    if (key == button.key) return {button.type};
  std::vector<int> types;
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  // Several areas can share one button key, so matches are collected in list order.
  for (const ISceneFlow::ExtraAreaInfo& area : areas)
    if (key == area.btnKey) types.push_back(std::atoi(area.index.c_str()));
  return types;
}

int ShakeStep(GUI& back, float x0, float y0, int& shake) {
  if (shake > 0) {
    // With shake at 4 the offsets are +12, -12, +12 and then 0, so the last move aims at x0 itself
    // whatever count it began with.
    const float offset = shake == 1 ? 0 : (shake % 2 == 0 ? SHAKE_PIXELS : -SHAKE_PIXELS);
    --shake;
    return static_cast<int>(back.AutoMoveTo(x0 + offset, y0, SHAKE_FRAMES, 0));
  }
  back.SetCapture(TRUE);
  if (back.GetStartPosY() != y0) back.SetRender(FALSE);
  return -1;
}

void OnAnimationEnd(LCCFunc& ui, UINT code, const std::string& key, const PanelMoves& moves) {
  if (code == GUICMD_SCALE_END) {
    if (key != "KW_GUI_ANNOUNCE_BACK") return;
    // The members of PanelMoves are references, so even a const PanelMoves lets the root's own id
    // be reset.
    moves.announceAni = -1;
    GUI* window = ui.GetCfgGui(key);
    if (window && window->IsRender() && window->GetAlpha() != 0) window->SetScale(1.0f);
    return;
  }
  // Any code other than GUICMD_SCALE_END is handled as the end of a move, so a caller must filter
  // out other commands first.
  if (key == "KW_GUI_EDIT_BACK") {
    if (GUI* back = ui.GetCfgGui(key))
      moves.editBackMove = ShakeStep(*back, moves.editBackX, moves.editBackY, moves.shake);
  } else if (key == "KW_BUFFER_USER_TYPE_LOGO") {
    moves.typeLogoMove = -1;
  } else if (key == "KW_GUI_USER_TYPE_BAR") {
    moves.typeBarMove = -1;
    GUI* bar = ui.GetCfgGui(key);
    if (bar && bar->GetStartPosY() != moves.typeBarY) bar->SetRender(FALSE);
  } else if (key == "KW_BTN_CHANGE_USER") {
    moves.changeUserMove = -1;
    if (GUI* button = ui.GetCfgGui(key)) button->SetCapture(TRUE);
  }
}

namespace {

void ShowSexFrame(LCCFunc& ui, int frame) {
  GUI* picture = ui.GetCfgGui("KW_PLAYER_SEX");
  if (!picture) return;
  picture->SetRender(TRUE);
  picture->GoAniFrame(frame, 0, 0);
}

}  // namespace

void ShowStoredAccount(LCCFunc& ui) {
  std::string text;
  if (SysFunc::LoadStringData("KW_DATA_CUR_NAME", text)) ui.SetText("KW_TEXT_NAME", text);
  if (SysFunc::LoadStringData("KW_DATA_CUR_SCORE", text)) ui.SetText("KW_TEXT_SCORE", text);
  if (SysFunc::LoadStringData("KW_DATA_CUR_SEX", text)) ShowSexFrame(ui, std::atoi(text.c_str()));
}

void ShowScoreAndSex(LCCFunc& ui, const PlayerInfoX& player) {
  char score[32];
  // A 64-bit score takes at most 20 characters and a terminator, which fits in 32.
  std::snprintf(score, sizeof score, "%lld", player.score);
  SysFunc::SaveStringData("KW_DATA_CUR_SCORE", score);
  ui.SetText("KW_TEXT_SCORE", score);
  // The record holds a digit character: '1' is stored as the text "1" and shown as frame 1, the
  // same frame ShowStoredAccount later gets through atoi.
  const char sex[2] = {player.sex, '\0'};
  SysFunc::SaveStringData("KW_DATA_CUR_SEX", sex);
  ShowSexFrame(ui, player.sex - '0');
}

void EmptyUserList(LCCFunc& ui) {
  // dynamic_cast gives null for a missing widget as well as for one of another type, so both cases
  // do nothing.
  if (auto* list = dynamic_cast<uiListBox*>(ui.GetCfgGui("KW_LIST_BOX_USER")))
    list->DeleteAllItems();
}

int ChooseListName(LCCFunc& ui, UINT code, int type, int index, std::string& name) {
  CFlowStep& flow = *CFlowStep::sharedFlowStep();
  const unsigned slot = static_cast<unsigned>(index);
  if (code == LobbyCodes::kListRowDeleted) {
    flow.DeleteListName(type, slot);
    return -1;
  }
  if (!ui.GetCfgGui("KW_EDIT_USERNAME")) return -1;
  return flow.LoadListName(type, slot, name) ? 1 : 0;
}

}  // namespace mainframe
