#include "lobby/main/MainFrame.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"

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
  for (const TypeButton& button : FIXED)
    if (key == button.key) return {button.type};
  std::vector<int> types;
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  for (const ISceneFlow::ExtraAreaInfo& area : areas)
    if (key == area.btnKey) types.push_back(std::atoi(area.index.c_str()));
  return types;
}

int ShakeStep(GUI& back, float x0, float y0, int& shake) {
  if (shake > 0) {
    const float offset = shake == 1 ? 0 : (shake % 2 == 0 ? SHAKE_PIXELS : -SHAKE_PIXELS);
    --shake;
    return static_cast<int>(back.AutoMoveTo(x0 + offset, y0, SHAKE_FRAMES, 0));
  }
  back.SetCapture(TRUE);
  if (back.GetStartPosY() != y0) back.SetRender(FALSE);
  return -1;
}

}  // namespace mainframe
