/*
 * Turns the phrase XML into a sorted list and picks the label and voice of a phrase. LoadList
 * reads the file and hands its text to ParseList. Paths are kept as read and checked only in
 * Voice, so a phrase with a refused path stays in the list and can still be shown.
 */
#include "table/frame/Talk.h"

#include "GUI/Source/GuiHelpers.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

bool IsPlayablePath(const std::string& path) {
  // Refuses ".." anywhere, even inside a name such as "a..b.ogg".
  if (path.empty() || path.find("..") != std::string::npos) return false;
  if (path.front() == '/' || path.front() == '\\') return false;
  // A drive letter ("C:") is absolute too.
  return path.find(':') == std::string::npos;
}

}  // namespace

const std::string& Talk::Label() const { return strShortText.empty() ? strText : strShortText; }

std::string Talk::Voice(bool male) const {
  const std::string& path = male ? strTalkM : strTalkW;
  return IsPlayablePath(path) ? path : std::string();
}

std::vector<Talk> Talk::ParseList(const std::string& xml) {
  std::vector<Talk> phrases;
  TiXmlDocument document;
  const TiXmlElement* root = engine::ParseXml(document, xml) ? document.RootElement() : nullptr;
  if (!root) {
    WriteLog(0, "[TALK_LOG]Load Talk Error : the phrase list does not parse ! ");
    return phrases;
  }
  for (const TiXmlElement* element = root->FirstChildElement("talklist"); element;
       element = element->NextSiblingElement("talklist")) {
    const char* text = element->Attribute("Text");
    const char* male = element->Attribute("talkm");
    const char* female = element->Attribute("talkw");
    // Stays 0 when "indexid" is missing or not a number, so such a phrase sorts before those with
    // positive indices.
    int index = 0;
    element->QueryIntAttribute("indexid", &index);
    if (!text || !male || !female) {
      WriteLog(0, "[TALK_LOG]Load Talk Error : phrase %d lacks Text, talkm or talkw ! ", index);
      continue;
    }
    const char* shortText = element->Attribute("ShortText");
    phrases.push_back({index, shortText ? shortText : "", text, male, female});
  }
  // The stable sort keeps phrases of equal index in file order, so positions do not shift between
  // loads.
  std::stable_sort(phrases.begin(), phrases.end(),
                   [](const Talk& a, const Talk& b) { return a.nIndex < b.nIndex; });
  return phrases;
}

std::vector<Talk> Talk::LoadList(const std::string& file) {
  std::string text;
  if (!engine::Files::instance().readFile(file, text)) return {};
  return ParseList(text);
}
