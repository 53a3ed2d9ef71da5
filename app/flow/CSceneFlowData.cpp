// The scene flow: the reader of "SceneData.xml" and the record's getters.
#include "app/flow/CSceneFlow.h"

#include "app/caches/LobbyDataCache.h"
#include "app/bridge/MsgBoxInvoke.h"

#include "GUI/Source/GuiHelpers.h"
#include "rules/CBaseFunc.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Record = CSceneFlow::SceneData;

// Only the exact text "T" counts as on: a missing attribute, "t", "1" or "true" all read as off.
bool isOn(const TiXmlElement& element) {
  const char* value = element.Attribute("value");
  return value && std::string(value) == "T";
}

// Sets `out` from the attribute when the element has it.
bool take(const TiXmlElement& element, const char* name, std::string& out) {
  const char* value = element.Attribute(name);
  if (!value) return false;
  out = value;
  return true;
}

// Follows the same rule for numbers: an absent attribute leaves `out` alone. One that is present
// always writes, and std::atoi turns text without a leading number into 0, so "abc" stores 0 and
// still answers true.
bool take(const TiXmlElement& element, const char* name, int& out) {
  const char* value = element.Attribute(name);
  if (!value) return false;
  out = std::atoi(value);
  return true;
}

// Visits the direct child elements in document order. Deeper levels are not entered, and text or
// XML comments between the children are passed over.
template <typename Visit>
void eachChild(const TiXmlElement& element, Visit visit) {
  for (const TiXmlElement* child = element.FirstChildElement(); child;
       child = child->NextSiblingElement())
    visit(*child);
}

// Each child overwrites only the fields it names, so a child without an
// attribute inherits the value of the child before it.
void readGroups(const TiXmlElement& element, Record& record) {
  // An element without the attribute keeps the switch as it was instead of turning it off.
  if (element.Attribute("value")) record.mainGroup = isOn(element);
  record.groups.clear();
  // Lives outside the visit so that values carry over: with a first child of limit="5" and a
  // second without limit, both records hold 5.
  ISceneFlow::SFGroupInfo group;
  eachChild(element, [&](const TiXmlElement& child) {
    take(child, "kind", group.kind);
    take(child, "limit", group.limit);
    take(child, "onlinecnt", group.onlinecnt);
    take(child, "base", group.base);
    take(child, "info", group.info);
    take(child, "name", group.name);
    take(child, "base", group.caption);
    record.groups.push_back(group);
  });
}

// The list is emptied before the switch is checked, so an element that is off leaves no signs at
// all, even if its children name some.
void readHideSigns(const TiXmlElement& element, Record& record) {
  record.hideSigns.clear();
  if (!isOn(element)) return;
  eachChild(element, [&](const TiXmlElement& child) {
    std::string sign;
    if (take(child, "hideSign", sign)) record.hideSigns.push_back(sign);
  });
}

// Both numbers may sit on one child or on separate ones; if several children name the same number,
// the last wins.
void readBank(const TiXmlElement& element, Record& record) {
  eachChild(element, [&](const TiXmlElement& child) {
    take(child, "minimum", record.bankMinimum);
    take(child, "fineTuneNumber", record.bankFineTuneNumber);
  });
}

// Appends without clearing, so the texts of repeated elements add up in document order. Children
// without a value are skipped and take no position in the list.
void readValues(const TiXmlElement& element, std::list<std::string>& out) {
  eachChild(element, [&](const TiXmlElement& child) {
    std::string value;
    if (take(child, "value", value)) out.push_back(value);
  });
}

// The element holds the whole list: every child's files in order (each
// child adds its own, none replaces the one before).
void readResNames(const TiXmlElement& element, Record& record) {
  record.resNames.clear();
  eachChild(element, [&](const TiXmlElement& child) {
    std::string value;
    if (!take(child, "value", value)) return;
    std::vector<std::string> files;
    // One child may name several files: "a.xml,b.xml" adds two entries. Their order matters
    // because start-up loads them in list order.
    CBaseFunc::stovs(value, ",", files);
    record.resNames.insert(record.resNames.end(), files.begin(), files.end());
  });
}

// Only reports the gap; the reader carries on and the area is still added to the record.
void missingAreaAttribute(const char* text) {
  MsgBoxInvoke::SysMessageBox("", text, nullptr, "确定", 0);
}

void readExtraAreas(const TiXmlElement& element, Record& record,
                    std::map<int, std::string>& areaIds) {
  // Numbers the areas from 101 by position, counting incomplete ones too. With three children of
  // which the second lacks AreaID, the record holds 101, 102 and 103 while `areaIds` holds only
  // 101 and 103.
  int index = 101;
  eachChild(element, [&](const TiXmlElement& child) {
    ISceneFlow::ExtraAreaInfo area;
    area.index = std::to_string(index);
    if (take(child, "AreaID", area.areaId)) {
      areaIds[index] = area.areaId;
    } else {
      missingAreaAttribute("添加平台错误:没有areaID");
    }
    if (take(child, "AreaKey", area.areaKey)) {
      // The three resource keys are built from the area's key: "AB" gives "KW_GUI_AB_LOGO",
      // "KW_BTN_AB" and "KW_GUI_REG_AB".
      area.logoKey = "KW_GUI_" + area.areaKey + "_LOGO";
      area.btnKey = "KW_BTN_" + area.areaKey;
      area.regKey = "KW_GUI_REG_" + area.areaKey;
    } else {
      missingAreaAttribute("添加平台错误:没有AreaKey");
    }
    if (!take(child, "HintText", area.hintText)) missingAreaAttribute("添加平台错误:没有HintText");
    record.extraAreas.push_back(area);
    ++index;
  });
}

}  // namespace

bool CSceneFlow::loadSceneData(const std::string& file) {
  std::string text;
  if (!engine::Files::instance().readFile(file, text)) return false;
  TiXmlDocument document;
  // Parsing finishes before the record is touched, so a broken file changes neither the record nor
  // the lobby cache.
  if (!engine::ParseXml(document, text)) {
    WriteLog(0, "[SceneFlow] %s does not parse: %s", file.c_str(), document.ErrorDesc());
    return false;
  }
  Record& record = ms_sceneData;
  std::map<int, std::string> areaIds;
  // The keyed elements are read at the document's top level, not below a common root.
  for (const TiXmlElement* element = document.FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    const char* key = element->Attribute("key");
    // Elements without a key, like those with an unknown one further down, are skipped silently.
    if (!key) continue;
    const std::string which = key;
    if (which == "IS_MAINGROUP") {
      readGroups(*element, record);
    } else if (which == "IS_HIDESIGN") {
      readHideSigns(*element, record);
    } else if (which == "BANKINFO") {
      readBank(*element, record);
    } else if (which == "IS_MUTICONSOLE") {
      record.mutiConsole = isOn(*element);
    } else if (which == "HELP_TEXT") {
      readValues(*element, record.helpTexts);
    } else if (which == "TIP_TEXT") {
      readValues(*element, record.tipTexts);
    } else if (which == "RES_NAME") {
      readResNames(*element, record);
    } else if (which == "EXTRA_AREA_INFO") {
      readExtraAreas(*element, record, areaIds);
    }
  }
  // Handed over once after the whole walk, and also when no area was found, in which case the map
  // is empty.
  LobbyDataCache::sharedCache()->setExtraAreaInfo(areaIds);
  return true;
}

// ISceneFlow's record ----------------------------------------------------------------------

bool ISceneFlow::isMainGroup() { return CSceneFlow::ms_sceneData.mainGroup; }

bool ISceneFlow::isMutiConsole() { return CSceneFlow::ms_sceneData.mutiConsole; }

int ISceneFlow::getBankMinimum() { return CSceneFlow::ms_sceneData.bankMinimum; }

int ISceneFlow::getBankFineTuneNumber() { return CSceneFlow::ms_sceneData.bankFineTuneNumber; }

// `n` counts from 0: with three texts, 0 to 2 succeed, while 3 or -1 answers false and leaves
// `out` untouched.
bool ISceneFlow::getHelpText(std::string& out, int n) {
  const std::list<std::string>& texts = CSceneFlow::ms_sceneData.helpTexts;
  if (n < 0 || static_cast<std::size_t>(n) >= texts.size()) return false;
  out = *std::next(texts.begin(), n);
  return true;
}

// Like the list getters below, replaces whatever `out` held with a copy, so the caller can change
// it without touching the record.
void ISceneFlow::getLoginingTips(std::list<std::string>& out) {
  out = CSceneFlow::ms_sceneData.tipTexts;
}

void ISceneFlow::getHideSign(std::list<std::string>& out) { out = CSceneFlow::ms_sceneData.hideSigns; }

void ISceneFlow::getSceneRes(std::list<std::string>& out) { out = CSceneFlow::ms_sceneData.resNames; }

void ISceneFlow::getDefaultGIX(std::list<SFGroupInfo>& out) { out = CSceneFlow::ms_sceneData.groups; }

void ISceneFlow::getExtraAreaInfo(std::list<ExtraAreaInfo>& out) {
  out = CSceneFlow::ms_sceneData.extraAreas;
}
