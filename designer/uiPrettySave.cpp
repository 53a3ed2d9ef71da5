// uiPretty: turning board edits into layout attributes, and the three saves
// into writable copies of the layout and animation files.
#include "designer/uiPretty.h"

#include "config/CCfg.h"
#include "config/uiTVTool.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GUIKeyframe.h"
#include "GUI/Source/GUISequenceProperty.h"
#include "GUI/Source/GuiHelpers.h"

#include <tinyxml.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace designer {

namespace {

constexpr const char* kResourceDir = "Resource";
constexpr const char* kAnimationFile = "GUIAnimation.xml";

// Attribute names of the keyframe values, by sequence type.
constexpr std::array<const char*, 10> kSequenceNames = {
    "None", "Pos", "DeltaPos", "Scale", "Rotation", "Frame", "Alpha", "AlphaWithChild", "Color", "Sound"};

std::string TwoNumbers(FLOAT a, FLOAT b) {
  char text[96];
  std::snprintf(text, sizeof text, "%0.0f,%0.0f", a, b);
  return text;
}

// An easing option as the animation file holds it.
std::string OptionText(FLOAT option) {
  char text[64];
  std::snprintf(text, sizeof text, "%0.1f", option);
  return text;
}

// The element's key as the layout reader takes it: "Key" when present,
// else "Keyword"; empty with neither. Matching the reader keeps an edit of
// an element that carries both from landing on another.
std::string ElementKey(const TiXmlElement* element) {
  const char* key = element->Attribute("Key");
  if (!key) key = element->Attribute("Keyword");
  return key ? key : "";
}

// The "Time" of a keyframe element in frames; false without one.
bool KeyframeTime(const TiXmlElement* element, long& frame) {
  const char* time = element->Attribute("Time");
  if (!time) return false;
  frame = std::strtol(time, nullptr, 10);
  return true;
}

// The writable copy of a resource file, and where its first copy comes from.
struct CopyPaths {
  std::string copy;
  std::string resource;
};

CopyPaths PathsOf(const std::string& file) {
  return {GetWritablePath((std::string(kResourceDir) + "/" + file).c_str()), GetFullPath(file.c_str())};
}

// Loads the writable copy; failing that, the resource file, once the
// copy's directory can be made.
void LoadCopy(TiXmlDocument& document, const CopyPaths& paths) {
  if (document.LoadFile(paths.copy.c_str())) return;
  document = TiXmlDocument();
  const std::string directory = GetWritablePath(kResourceDir);
  if (!uiPretty::CreateDirectory(directory.c_str())) {
    WriteLog(0, "[uiPretty] cannot make %s", directory.c_str());
    return;
  }
  if (!document.LoadFile(paths.resource.c_str())) {
    WriteLog(0, "[uiPretty] cannot read %s", paths.resource.c_str());
    document = TiXmlDocument();
  }
}

// Prints the document to a temporary file beside the copy and renames it
// over the copy; on any failure the copy stays as it was.
bool WriteCopy(const TiXmlDocument& document, const std::string& path) {
  TiXmlPrinter printer;
  document.Accept(&printer);
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    WriteLog(0, "[uiPretty] cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  bool written = std::fwrite(printer.CStr(), 1, printer.Size(), file) == printer.Size();
  written = std::fclose(file) == 0 && written;
  if (written) written = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    WriteLog(0, "[uiPretty] cannot write %s: %s", path.c_str(), std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
  }
  WriteLog(0, "[uiPretty] saved %s", path.c_str());
  return true;
}

// Applies a base-block edit: "TV" belongs to overlays, "FixSize" "F" drops
// the fixed size, anything else is set.
void ApplyBaseEdit(TiXmlElement* element, const std::string& name, const std::string& value) {
  if (name == "TV") return;
  if (name == "FixSize" && value == "F") {
    element->RemoveAttribute("Size");
    return;
  }
  element->SetAttribute(name, value);
}

// Applies an edit to an overlay entry; a new entry leaves out what would
// only remove something.
void ApplyOverlayEdit(TiXmlElement* entry, bool made, const std::string& name, const std::string& value) {
  if (name == "TV" && value == "0") {
    if (!made) entry->RemoveAttribute("TV");
    return;
  }
  if (!made && name == "FixSize" && value == "F") {
    entry->RemoveAttribute("Size");
    return;
  }
  entry->SetAttribute(name, value);
}

TiXmlElement* FindChildByKey(TiXmlElement* parent, const char* name, const std::string& key) {
  for (TiXmlElement* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name))
    if (ElementKey(child) == key) return child;
  return nullptr;
}

// The screen's base block among the root's "GUI" children.
TiXmlElement* FindScreenBlock(TiXmlElement* root) { return FindChildByKey(root, "GUI", uiPretty::ms_XMLKey); }

TiXmlElement* FindOverlayBlock(TiXmlElement* root, const std::string& id) {
  for (TiXmlElement* block = root->FirstChildElement("UUI"); block; block = block->NextSiblingElement("UUI")) {
    const char* variant = block->Attribute("ID");
    if (ElementKey(block) == uiPretty::ms_XMLKey && variant && id == variant) return block;
  }
  return nullptr;
}

TiXmlElement* SearchGUIElem(TiXmlElement* element, const std::string& composed, const std::string& key) {
  if (composed == key) return element;
  const std::string own = ElementKey(element);
  int index = 0;
  for (TiXmlElement* child = element->FirstChildElement("GUI"); child;
       child = child->NextSiblingElement("GUI"), ++index) {
    if (TiXmlElement* found = SearchGUIElem(child, ElementKey(child) + own + std::to_string(index), key))
      return found;
  }
  return nullptr;
}

// True, with the log line, when there is nothing to save.
bool NothingRecorded(bool empty, const char* save) {
  if (empty) WriteLog(0, "[uiPretty] %s: nothing recorded, nothing saved", save);
  return empty;
}

}  // namespace

bool uiPretty::TransCfgBoardAttsMap(AttrMap& out, const AttrMap& edits, CCfg* node) {
  if (!node) return false;
  const bool fixed = node->GetFixSize();
  bool offset = false;
  bool size = false;
  bool startOffset = false;
  bool endOffset = false;
  AttrMap result;
  for (const auto& [name, value] : edits) {
    if (name == "OffsetX" || name == "OffsetY" || name == "Offset") {
      offset = true;
    } else if (name == "StartOffsetX" || name == "StartOffsetY" || name == "StartOffset") {
      startOffset = true;
    } else if (name == "EndOffsetX" || name == "EndOffsetY" || name == "EndOffset") {
      endOffset = true;
    } else if (name == "SizeW" || name == "SizeH" || name == "Size" || (name == "FixSize" && fixed)) {
      size = true;
    } else {
      result[name] = value;
    }
  }
  if (offset) result["Offset"] = TwoNumbers(node->GetOffsetX(), node->GetOffsetY());
  if (fixed) {
    if (size) result["Size"] = TwoNumbers(node->GetSizeCX(), node->GetSizeCY());
  } else {
    if (startOffset) result["StartOffset"] = TwoNumbers(node->GetStartOffsetX(), node->GetStartOffsetY());
    if (endOffset) result["EndOffset"] = TwoNumbers(node->GetEndOffsetX(), node->GetEndOffsetY());
  }
  out = std::move(result);
  return true;
}

bool uiPretty::GetAttOffset(GUI* widget, tagPoint& offset) {
  if (!widget) return false;
  const int hor = static_cast<int>(widget->GetHorAlign());
  const int ver = static_cast<int>(widget->GetVerAlign());
  const GUI* parent = widget->GetParent();
  const FLOAT pw = parent ? parent->GetGuiW() : 0;
  const FLOAT ph = parent ? parent->GetGuiH() : 0;
  // The alignment is 3 x parent edge + own edge, each 0, 1 or 2 halves of
  // the length from the leading side.
  const auto along = [](int align, FLOAT start, FLOAT own, FLOAT whole) {
    return start + (align % 3) * own / 2 - (align / 3) * whole / 2;
  };
  if (hor < 0 || hor > 8) return false;
  offset.x = along(hor, widget->GetStartPosX(), widget->GetGuiW(), pw);
  if (ver < 0 || ver > 8) return false;
  offset.y = along(ver, widget->GetStartPosY(), widget->GetGuiH(), ph);
  return true;
}

bool uiPretty::GetAttribute(TiXmlElement* element, const std::string& name, std::string& value) {
  value.clear();
  if (!element) return false;
  if (const char* text = element->Attribute(name.c_str())) value = text;
  return true;
}

TiXmlElement* uiPretty::FindSubGUIElem(TiXmlNode* element, const std::string& key) {
  TiXmlElement* start = element ? element->ToElement() : nullptr;
  return start ? SearchGUIElem(start, ElementKey(start), key) : nullptr;
}

bool uiPretty::CreateDirectory(const char* path) {
  if (!path) return false;
  if (::mkdir(path, 0755) != 0 && errno != EEXIST) return false;
  struct stat status {};
  return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool uiPretty::SaveXMLToGUI() {
  if (NothingRecorded(ms_mapNodeAttrs.empty(), "SaveXMLToGUI")) return false;
  const CopyPaths paths = PathsOf(ms_XMLFile);
  TiXmlDocument document;
  LoadCopy(document, paths);
  TiXmlElement* root = document.RootElement();
  TiXmlElement* screen = root ? FindScreenBlock(root) : nullptr;
  if (!screen) {
    WriteLog(0, "[uiPretty] %s: no screen \"%s\", nothing saved", paths.copy.c_str(), ms_XMLKey.c_str());
    return false;
  }
  for (const auto& [nodeKey, attributes] : ms_mapNodeAttrs) {
    TiXmlElement* element = FindSubGUIElem(screen, nodeKey);
    if (!element) continue;
    for (const auto& [name, value] : attributes) ApplyBaseEdit(element, name, value);
  }
  return WriteCopy(document, paths.copy);
}

bool uiPretty::SaveXMLToUUI(const std::string& id) {
  if (NothingRecorded(ms_mapNodeAttrs.empty(), "SaveXMLToUUI")) return false;
  const CopyPaths paths = PathsOf(ms_XMLFile);
  TiXmlDocument document;
  LoadCopy(document, paths);
  TiXmlElement* root = document.RootElement();
  if (!root) {
    WriteLog(0, "[uiPretty] %s: no layout to read, nothing saved", paths.copy.c_str());
    return false;
  }
  if (id == "TV") {
    if (uiTVTool::ms_nTVMode != 0)
      root->SetAttribute("TVMode", uiTVTool::ms_nTVMode);
    else
      root->RemoveAttribute("TVMode");
  }
  TiXmlElement* block = FindOverlayBlock(root, id);
  if (!block) {
    TiXmlElement made("UUI");
    made.SetAttribute("Keyword", ms_XMLKey);
    made.SetAttribute("ID", id);
    root->InsertEndChild(made);
    block = FindOverlayBlock(root, id);
  }
  // The reader names overlay entries by the widget's own key; the screen's
  // base block tells which widget a node key is.
  TiXmlElement* screen = FindScreenBlock(root);
  for (const auto& [nodeKey, attributes] : ms_mapNodeAttrs) {
    const TiXmlElement* widget = screen ? FindSubGUIElem(screen, nodeKey) : nullptr;
    if (!widget) {
      WriteLog(0, "[uiPretty] no widget of node \"%s\" in \"%s\", its overlay skipped", nodeKey.c_str(),
               ms_XMLKey.c_str());
      continue;
    }
    const std::string own = ElementKey(widget);
    TiXmlElement* entry = FindChildByKey(block, "UUI", own);
    const bool made = entry == nullptr;
    if (made) {
      TiXmlElement fresh("UUI");
      fresh.SetAttribute("Keyword", own);
      entry = block->InsertEndChild(fresh)->ToElement();
    }
    for (const auto& [name, value] : attributes) ApplyOverlayEdit(entry, made, name, value);
  }
  return WriteCopy(document, paths.copy);
}

bool uiPretty::SaveXMLToANI() {
  if (NothingRecorded(ms_vAniID.empty(), "SaveXMLToANI")) return false;
  const CopyPaths paths = PathsOf(kAnimationFile);
  TiXmlDocument document;
  LoadCopy(document, paths);
  if (!document.FirstChildElement()) {
    WriteLog(0, "[uiPretty] %s: no animations to read, nothing saved", paths.copy.c_str());
    return false;
  }
  for (TiXmlElement* element = document.FirstChildElement(); element; element = element->NextSiblingElement()) {
    const char* number = element->Attribute("ID");
    if (!number) continue;
    const unsigned long entryId = std::strtoul(number, nullptr, 10);
    for (const UINT id : ms_vAniID)
      if (entryId == id) SaveXMLNodeFromAni(element, GUIAnimation::GetAnimationByID(id));
  }
  return WriteCopy(document, paths.copy);
}

bool uiPretty::SaveXMLNodeFromAni(TiXmlElement* animation, GUIAnimation* source) {
  if (!animation || !source) return false;
  while (TiXmlElement* child = animation->FirstChildElement()) animation->RemoveChild(child);
  for (std::size_t t = 0; t < kSequenceNames.size(); ++t) {
    const auto type = static_cast<GUISequenceType>(t);
    const GUISequenceProperty* sequence = source->GetSequence(type);
    if (!sequence) continue;
    std::vector<GUIKeyframe*> keyframes;
    sequence->getKeyframes(keyframes);
    for (GUIKeyframe* keyframe : keyframes) SaveXMLNodeWithKeyframe(animation, type, keyframe);
  }
  return true;
}

void uiPretty::SaveXMLNodeWithKeyframe(TiXmlElement* animation, GUISequenceType type, GUIKeyframe* keyframe) {
  const auto t = static_cast<std::size_t>(type);
  if (!animation || !keyframe || t >= kSequenceNames.size()) return;
  const long frame = GUIKeyframe::frameOfTime(keyframe->getTime());
  TiXmlElement* same = nullptr;
  TiXmlElement* next = nullptr;
  for (TiXmlElement* child = animation->FirstChildElement(); child; child = child->NextSiblingElement()) {
    long time = 0;
    if (!KeyframeTime(child, time)) continue;
    if (time == frame) same = child;
    if (time > frame && !next) next = child;
  }
  if (same) {
    int easingType = 1;
    double easingOpt = 0;
    same->QueryIntAttribute("EasingType", &easingType);
    same->QueryDoubleAttribute("EasingOpt", &easingOpt);
    // The option is compared as it is written, so that an option the file
    // rounds still finds the element it was written into.
    if (easingType == keyframe->getEasingType() &&
        OptionText(static_cast<FLOAT>(easingOpt)) == OptionText(keyframe->getEasingOpt())) {
      same->SetAttribute(kSequenceNames[t], keyframe->getValue());
      return;
    }
  }
  TiXmlElement made("KeyFrame");
  made.SetAttribute("Time", std::to_string(frame));
  made.SetAttribute(kSequenceNames[t], keyframe->getValue());
  if (keyframe->getEasingType() != 1) {
    made.SetAttribute("EasingType", keyframe->getEasingType());
    made.SetAttribute("EasingOpt", OptionText(keyframe->getEasingOpt()).c_str());
  }
  if (next)
    animation->InsertBeforeChild(next, made);
  else
    animation->InsertEndChild(made);
}

}  // namespace designer
