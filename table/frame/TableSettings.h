#pragma once
// The table's own settings in the settings store, all decimal texts: the
// two volume bars and the six switches of the in-game settings panel. The
// lobby's settings screen edits the same keys.
//
//   std::string music = TableSettings::Load(TableSettings::kMusic);  // "33" when fresh
//
// Main thread only (the store is the platform bridge's).
#include <array>
#include <string>

namespace TableSettings {

// One stored setting: its key in the store and the text a fresh install
// takes.
struct Setting {
  const char* key;
  const char* fallback;
};

inline constexpr Setting kMusic{"KW_DATA_MUSIC", "33"};
inline constexpr Setting kEffect{"KW_DATA_EFFECT", "100"};

// A switch of the panel: its push button and its setting.
struct Switch {
  const char* button;
  Setting setting;
};

inline constexpr const char* kLessElecButton = "KW_BTN_LESS_ELEC";

// In the order the panel reads them.
inline constexpr std::array<Switch, 6> kSwitches{{
    {"KW_BTN_LOCAL_LAN", {"KW_DATA_LOCAL_LAN", "1"}},
    {"KW_BTN_ANIMATE", {"KW_DATA_ANIMATE", "1"}},
    {kLessElecButton, {"KW_DATA_LESS_ELEC", "0"}},
    {"KW_BTN_AUTO_START", {"KW_DATA_AUTO_START", "0"}},
    {"KW_BTN_AUTO_SHARE", {"KW_DATA_AUTO_SHARE", "0"}},
    {"KW_BTN_QUAKE_ALARM", {"KW_DATA_QUAKE_ALARM", "0"}},
}};

// The switch of the push button, or null for another widget.
const Switch* SwitchOfButton(const std::string& button);

// The stored text of the setting; when the store has none, its fallback,
// which is then stored.
std::string Load(const Setting& setting);

// The decimal value of a stored text ("1" checked); 0 for a text that is
// not a number.
int ValueOf(const std::string& text);

}  // namespace TableSettings
