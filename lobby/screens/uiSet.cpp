/*
 * Ties the settings screen's switches and its two volume bars to the stored settings. OnCreate
 * loads the switches first and then the bars, because the power-saving switch decides whether the
 * bars stand at 0 or at their stored positions. Later, a toggled switch is stored at once, while a
 * moved bar changes the volume as it goes and is stored and counted only when the thumb is
 * released. Moving a bar also ends power saving. The tables of bars and switches link each widget
 * to its setting and its analytics names.
 */
#include "lobby/screens/uiSet.h"

#include "config/EventChildCmd.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/screens/ShareFill.h"

#include "table/frame/FrameGauges.h"
#include "table/frame/TableSettings.h"
#include "table/widgets/uiScrollBar.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"


unsigned uiSet::ms_nBackScene = sceneid::MAIN;

namespace {

constexpr const char* GROUP = "设置";
constexpr const char* SCROLL_THUMB = "KW_SCROLL_BTN_MOVE";

// A volume bar with its fill, its setting and its analytics names.
struct VolumeBar {
  const char* bar;
  const char* picture;
  const char* crop;
  const TableSettings::Setting* setting;
  const char* lowered;
  const char* raised;
  const char* count;
};
constexpr const char* MUSIC_BAR = "KW_SCROLLBAR_MUSIC";
constexpr const char* EFFECT_BAR = "KW_SCROLLBAR_EFFECT";
const VolumeBar VOLUME_BARS[] = {
    {MUSIC_BAR, "KW_GUI_SET_MUSIC", "KW_CROP_SET_MUSIC", &TableSettings::kMusic, "音乐缩小", "音乐放大", "音乐"},
    {EFFECT_BAR, "KW_GUI_SET_EFFECT", "KW_CROP_SET_EFFECT", &TableSettings::kEffect, "音效缩小", "音效放大", "音效"},
};

const VolumeBar* VolumeBarOf(const std::string& key) {
  for (const VolumeBar& bar : VOLUME_BARS) {
    if (key == bar.bar) return &bar;
  }
  return nullptr;
}

// The analytics of a switch, on and off.
struct SwitchCount {
  const char* button;
  const char* onEvent;
  const char* offEvent;
  const char* onLabel;
  const char* offLabel;
};
// A switch without an entry here is still stored, just not counted.
constexpr SwitchCount SWITCH_COUNTS[] = {
    {"KW_BTN_LOCAL_LAN", "单选方言", "取消方言", "方言选中", "方言取消"},
    {"KW_BTN_ANIMATE", "单选动画", "取消动画", "动画选中", "动画取消"},
    {TableSettings::kLessElecButton, "单选省电", "取消省电", "省电选中", "省电取消"},
    {"KW_BTN_AUTO_START", "单选自动", "取消自动", "自动选中", "自动取消"},
};

uiPushButton* PushButton(GUI* widget) { return dynamic_cast<uiPushButton*>(widget); }

}  // namespace

void uiSet::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::SET, file, node, resolution);
}

BOOL uiSet::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  for (const VolumeBar& volume : VOLUME_BARS) {
    GUI* picture = GetCfgGui(volume.picture);
    GUI* crop = GetCfgGui(volume.crop);
    if (!picture || !crop) continue;
    // The crop gets the picture's full size before ReSetSrollBarPos below passes both to
    // ShowShareFill for the bar's position.
    crop->SetSize(picture->GetSize());
    ArrangeCfgGui(volume.crop);
  }
  for (const TableSettings::Switch& entry : TableSettings::kSwitches) {
    InitDatePushBtn(entry.button, entry.setting.key, entry.setting.fallback);
  }
  // Must follow the loop above: it reads the power-saving button, which has only now received its
  // stored state.
  ReSetSrollBarPos();
  IDataCollect::Get().pushTimes("进入设置", "", false, "");
  IDataCollect::Get().pushSceneFlow(GROUP);
  return TRUE;
}

void uiSet::InitDatePushBtn(const std::string& button, const std::string& key, const std::string& fallback) {
  uiPushButton* check = PushButton(GetCfgGui(button));
  if (!check) return;
  // The fallback applies through TableSettings::Load, as it does for the volumes.
  const std::string text = TableSettings::Load({key.c_str(), fallback.c_str()});
  check->SetCheck(static_cast<UINT>(TableSettings::ValueOf(text)), 1);
}

bool uiSet::lessElecOn() {
  const uiPushButton* lessElec = PushButton(GetCfgGui(TableSettings::kLessElecButton));
  return lessElec && lessElec->GetCheck() != 0;
}

// Sets the volume and the fill for a position but neither moves the thumb nor stores anything; its
// callers see to that.
void uiSet::SetSrollBarPos(const std::string& key, int position) {
  const VolumeBar* volume = VolumeBarOf(key);
  auto* bar = volume ? dynamic_cast<uiScrollBar*>(GetCfgGui(key)) : nullptr;
  if (!bar) return;
  const int range = bar->GetScrollRange();
  const float level = FrameGauges::Volume(position, range);
  // Compares addresses, not texts, which holds because the table entry is made from MUSIC_BAR
  // itself. An entry with its own literal could end up as an effect bar.
  if (volume->bar == MUSIC_BAR) {
    SetBackgroundMusicVolume(level);
  } else {
    SetEffectsVolume(level);
  }
  ShowShareFill(GetCfgGui(volume->picture), GetCfgGui(volume->crop), position, range);
}

void uiSet::ReSetSrollBarPos() {
  // With either bar missing neither is set, and the casts in the loop rely on this check.
  if (!dynamic_cast<uiScrollBar*>(GetCfgGui(MUSIC_BAR)) || !dynamic_cast<uiScrollBar*>(GetCfgGui(EFFECT_BAR))) return;
  const bool saving = lessElecOn();
  for (const VolumeBar& volume : VOLUME_BARS) {
    // Power saving puts both bars at 0 without touching the stored volumes, so switching it off
    // brings the old positions back.
    const int position = saving ? 0 : TableSettings::ValueOf(TableSettings::Load(*volume.setting));
    dynamic_cast<uiScrollBar*>(GetCfgGui(volume.bar))->SetScrollPos(position);
    SetSrollBarPos(volume.bar, position);
  }
}

int uiSet::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == GUICMD_BUTTON) {
    if (key == "KW_BTN_BACK" && cmd.wparam == BUTTON_CLICKED) {
      ISceneFlow::goScene(sceneid::SET, static_cast<int>(ms_nBackScene), 0);
    }
    // Stores power saving as off as soon as the thumb sends a button command, whatever its kind.
    // onBarMoved only unchecks the button, which raises no toggle and so would store nothing.
    if (key == SCROLL_THUMB) SysFunc::SaveStringData(TableSettings::SwitchOfButton(TableSettings::kLessElecButton)->setting.key, "0");
  } else if (cmd.command == WidgetCodes::kCheckToggled) {
    onSwitchToggled(key);
  } else if (cmd.command == WidgetCodes::kHorzScroll) {
    onBarMoved(key, static_cast<int>(cmd.wparam), cmd.lparam);
  } else if (cmd.command == WidgetCodes::kClick && key == "KW_BTN_SET_SOUND") {
    ISceneFlow::goScene(sceneid::SET, sceneid::SETSOUND, 0);
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiSet::onSwitchToggled(const std::string& key) {
  const TableSettings::Switch* entry = TableSettings::SwitchOfButton(key);
  const uiPushButton* button = entry ? PushButton(GetCfgGui(key)) : nullptr;
  if (!button) return;
  const bool on = button->GetCheck() != 0;
  // The button has already changed when the command arrives, so its state is the new value.
  SysFunc::SaveStringData(entry->setting.key, std::to_string(button->GetCheck()).c_str());
  for (const SwitchCount& count : SWITCH_COUNTS) {
    if (key != count.button) continue;
    IDataCollect::Get().pushTimes(on ? count.onEvent : count.offEvent, "", false, "");
    IDataCollect::Get().pushFirstAct(GROUP, on ? count.onLabel : count.offLabel);
  }
  // Moves the bars to 0 or back to their stored positions, according to the new state.
  if (key == TableSettings::kLessElecButton) ReSetSrollBarPos();
}

void uiSet::onBarMoved(const std::string& key, int position, unsigned phase) {
  const VolumeBar* volume = VolumeBarOf(key);
  if (!volume) return;
  SetSrollBarPos(key, position);
  // Muted: the switch goes off without a command of its own.
  if (uiPushButton* lessElec = PushButton(GetCfgGui(TableSettings::kLessElecButton)); lessElec && lessElec->GetCheck() != 0) {
    lessElec->SetCheck(0, 1);
  }
  // While dragging, only the sound and the fill follow; the storing and counting below happen once
  // per drag.
  if (phase != ScrollCodes::kThumbReleased) return;
  auto* bar = dynamic_cast<uiScrollBar*>(GetCfgGui(key));
  if (!bar) return;
  const int now = bar->GetScrollPos();
  std::string stored;
  // Nothing stored counts as 0.
  const int before = SysFunc::LoadStringData(volume->setting->key, stored) ? TableSettings::ValueOf(stored) : 0;
  // With 40 stored, releasing at 30 counts as lowered; releasing at 50, or at 40 again, counts as
  // raised. The old value has to be read before the next line overwrites it.
  IDataCollect::Get().pushFirstAct(GROUP, now < before ? volume->lowered : volume->raised);
  SysFunc::SaveStringData(volume->setting->key, std::to_string(now).c_str());
  IDataCollect::Get().pushTimes_music(volume->count, now, false);
}
