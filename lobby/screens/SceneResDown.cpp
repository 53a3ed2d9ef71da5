/*
 * Restores downloaded resource packs from the settings store and supplies the pack scene, its path
 * helpers and its size texts. InitResDown adds the category folders to the search paths, then
 * RestoreGroups adds the group folders, RestoreApplied loads the resource XML, and the downloaded
 * ids are read last. Stored ids and names are checked before they become paths or enter the three
 * static sets, which hold what was accepted.
 */
#include "lobby/screens/SceneResDown.h"

#include "lobby/screens/uiResDown.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/PlainFileName.h"

#include "app/bridge/SysFunc.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/GuiHelpers.h"
#include "rules/CBaseFunc.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::set<std::string> SceneResDown::ms_vGroupIDs;
std::set<std::string> SceneResDown::ms_vAppliedIDs;
std::set<std::string> SceneResDown::ms_vDownloadIDs;

const char* const ResDown::KEY_PREFIX = "KW_DATA_RES_DOWN_";
const char* const ResDown::DOWNLOADS_FOLDER = "Resources/Downloads/";

namespace {

using ResDown::_addSearchPath;
using ResDown::DOWNLOADS_FOLDER;
using ResDown::KEY_PREFIX;

constexpr const char* GROUPS_KEY = "KW_DATA_RES_DOWN_GROUP";
constexpr const char* APPLIED_KEY = "KW_DATA_RES_DOWN_APPLIED";
constexpr const char* DOWNLOADED_KEY = "KW_DATA_RES_DOWN_DOWNLOAD";
constexpr const char* GROUP_INFIX = "_GROUP";
constexpr std::size_t PACK_ID_MAX = 64;

// A key that fails to load gives an empty list, so the restore loops then do nothing.
std::vector<std::string> StoredList(const char* key) {
  std::string text;
  std::vector<std::string> items;
  if (SysFunc::LoadStringData(key, text)) CBaseFunc::stovs(text, ",", items);
  return items;
}

bool Stored(const std::string& key, std::string& out) { return SysFunc::LoadStringData(key.c_str(), out); }

// A folder under the writable one: relative and without "..".
bool IsStorageFolder(const std::string& path) {
  // The test is on the text alone, so a name such as "a..b" is refused too.
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}

// A group key is a category key, "_GROUP" and a group id.
bool IsGroupKey(const std::string& key) {
  // "SKIN_GROUP12" matches the head "SKIN_GROUP" and leaves "12" for IsPackId; "SKIN_GROUP" alone
  // leaves an empty id and fails. No head is the start of another, so the first match decides.
  for (const std::string& type : SceneResDown::ResTypeKeys()) {
    const std::string head = type + GROUP_INFIX;
    if (key.compare(0, head.size(), head) == 0) return SceneResDown::IsPackId(key.substr(head.size()));
  }
  return false;
}

void RestoreGroups() {
  for (const std::string& group : StoredList(GROUPS_KEY)) {
    if (!IsGroupKey(group)) {
      WriteLog(0, "[ResDown] stored group key dropped: not a category and group id");
      continue;
    }
    std::string folder;
    // For the group "SKIN_GROUP12" the folder is stored under "KW_DATA_RES_DOWN_SKIN_GROUP12". The
    // category in between keeps these keys apart from GROUPS_KEY.
    if (Stored(KEY_PREFIX + group, folder)) {
      if (IsStorageFolder(folder))
        _addSearchPath(folder);
      else
        WriteLog(0, "[ResDown] group %s: stored folder is not under the writable one", group.c_str());
    }
    // The group is recorded even when its folder is absent or refused; only a malformed group key
    // is left out.
    SceneResDown::ms_vGroupIDs.insert(group);
  }
}

void RestoreApplied() {
  for (const std::string& id : StoredList(APPLIED_KEY)) {
    if (!SceneResDown::IsPackId(id)) {
      WriteLog(0, "[ResDown] stored applied pack dropped: bad id");
      continue;
    }
    std::string xml;
    // Pack "12" has its XML name under "KW_DATA_RES_DOWN_12_ZIP". A pack with no such entry still
    // counts as applied, while one with a refused name is skipped before the insert.
    if (Stored(KEY_PREFIX + id + "_ZIP", xml)) {
      if (!IsPlainFileName(xml)) {
        WriteLog(0, "[ResDown] pack %s: resource XML name is no plain file name, left unapplied", id.c_str());
        continue;
      }
      (void)CBaseScene::LoadRes(xml.c_str());
    }
    SceneResDown::ms_vAppliedIDs.insert(id);
  }
}

}  // namespace

void ResDown::_addSearchPath(const std::string& path) {
  engine::Files& files = engine::Files::instance();
  files.addSearchPathInFront(files.getWritableDirectory() + path);
}

// Joins the path exactly as _addSearchPath does, so the same argument names the same entry.
void ResDown::_delSearchPath(const std::string& path) {
  engine::Files& files = engine::Files::instance();
  files.removeSearchPath(files.getWritableDirectory() + path);
}

void ResDown::_calFileSizeString(std::string& text, double value) {
  const double whole = std::floor(value);
  int digits = 0;
  // Counts integer digits by dividing by ten: 15.5 becomes 15, then 1, then 0, which gives two
  // digits and the text "15.5".
  for (double rest = whole; rest >= 1; rest = std::floor(rest / 10)) ++digits;
  char buffer[64];
  const char* format = digits >= 3 ? "%0.0f" : digits == 2 ? "%0.1f" : digits == 1 ? "%0.2f" : "%0.0f";
  std::snprintf(buffer, sizeof buffer, format, value);
  text = buffer;
}

std::string ResDown::FileSizeText(const std::string& size) {
  double bytes = 0;
  // Only pure digit strings reach strtod, so signs, exponents and words such as "inf" count as 0.
  if (!size.empty() && size.find_first_not_of("0123456789") == std::string::npos)
    bytes = std::strtod(size.c_str(), nullptr);
  struct Unit {
    double bytes;
    const char* name;
  };
  // Largest unit first, as the first one that fits wins: 1572864 is below G, and divided by
  // 1048576 gives 1.5, shown as "1.50M". 1023 fits none and becomes "1023B".
  static const Unit units[] = {{1 << 30, "G"}, {1 << 20, "M"}, {1 << 10, "K"}};
  for (const Unit& unit : units) {
    if (bytes >= unit.bytes) {
      std::string text;
      _calFileSizeString(text, bytes / unit.bytes);
      return text + unit.name;
    }
  }
  std::string text;
  _calFileSizeString(text, bytes);
  return text + "B";
}

SceneResDown* SceneResDown::create() { return engine::create<SceneResDown>(); }

void SceneResDown::setFromScene(unsigned id) { uiResDown::ms_nFromScene = id; }

int SceneResDown::GetSceneID() { return sceneid::RESDOWN; }

HGUI SceneResDown::CreateRootGui() { return new uiResDown(); }

void SceneResDown::keyBackClicked() {
  ISceneFlow::goScene(sceneid::RESDOWN, static_cast<int>(uiResDown::ms_nFromScene), 0);
}

const std::vector<std::string>& SceneResDown::ResTypeKeys() {
  static const std::vector<std::string> keys = {"NULL", "ANIMATE", "SOUND", "EMOTION", "SKIN"};
  return keys;
}

bool SceneResDown::IsPackId(const std::string& id) {
  if (id.empty() || id.size() > PACK_ID_MAX) return false;
  // The allowed set leaves out the comma that separates stored lists, and the dot and slash that
  // could alter a path.
  for (const char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void SceneResDown::InitResDown() {
  const std::vector<std::string>& types = ResTypeKeys();
  // Starts at 1 to skip "NULL", which has no download folder. Each path goes in front of the
  // earlier ones, so the group folders added next take precedence over these.
  for (std::size_t i = 1; i < types.size(); ++i) _addSearchPath(DOWNLOADS_FOLDER + types[i]);
  RestoreGroups();
  // Runs after the folders are added because LoadRes is given bare file names.
  RestoreApplied();
  for (const std::string& id : StoredList(DOWNLOADED_KEY)) {
    if (IsPackId(id))
      ms_vDownloadIDs.insert(id);
    else
      WriteLog(0, "[ResDown] stored downloaded pack dropped: bad id");
  }
}
