// MahUI: the tile-face tables of "MahjongConfig.xml" and their look-ups.
#include "table/tiles/MahUI.h"

#include "config/CPXML.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/ResAniInfo.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <cstdlib>

std::vector<tagMahFace> MahUI::ms_tMahFaces;
// GetmahGroupConfig and GetMahGatherConfig hand out addresses inside this map. Map nodes do not
// move when others are added, so those pointers hold until the map is cleared.
std::map<BYTE, tagMahGroupConfig> MahUI::ms_tMahGroupConfigs;
bool MahUI::ms_bMahConfigLoaded = false;

namespace {

constexpr const char* kMahjongConfig = "MahjongConfig.xml";
constexpr const char* kUnknownName = "错误";

// A colour is "0x" and hexadecimal digits, else a decimal number; an
// absent or empty text keeps the default.
std::uint32_t ReadColor(const TiXmlElement* element, const char* name, std::uint32_t def) {
  const char* text = element->Attribute(name);
  if (!text || !*text) return def;
  const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  // The base is given explicitly, so a leading 0 does not mean octal: "010" is 10 and "0x10" is
  // 16. Parsing stops at the first character that is no digit of the base, and a text without
  // digits gives 0, not the default.
  return static_cast<std::uint32_t>(std::strtoul(hex ? text + 2 : text, nullptr, hex ? 16 : 10));
}

// A point attribute "x, y"; when it is absent, its X and Y attributes,
// each keeping the default's part when absent itself.
void ReadPoint(const TiXmlElement* element, const char* name, const char* xName, const char* yName,
               tagPoint& out, const tagPoint& def) {
  const CPXML xml;
  // out and def may be the same object: ReadGather passes the inherited point as both, so that an
  // absent attribute keeps it.
  if (xml.GetAttribute(element, name, out, def)) return;
  xml.GetAttribute(element, xName, out.x, def.x);
  xml.GetAttribute(element, yName, out.y, def.y);
}

// Logs and answers false in one expression, so that a reader can stop with a single return.
bool Fail(const char* message) {
  WriteLog(0, "%s", message);
  return false;
}

bool ReadGroupAttributes(const TiXmlElement* element, tagMahGroupConfig& group) {
  const CPXML xml;
  // GroupID and Keyword are the two required attributes; without either the load ends. The others
  // fall back to an empty name, the point (0, 0) or a default colour.
  if (!element || !element->Attribute("GroupID")) return Fail("[MAH_LOG]Load Mah Face Error : No GroupID ! ");
  xml.GetAttribute(element, "GroupID", group.GroupID, 0);
  if (!xml.GetAttribute(element, "Keyword", group.Keyword, "")) {
    return Fail("[MAH_LOG]Load Mah Face Error : No KEYWORK ! ");
  }
  xml.GetAttribute(element, "ResShadowShowingMah", group.ResShadowShowingMah, "");
  ReadPoint(element, "ShadowShowingMahOffset", "ShadowShowingMahStartX", "ShadowShowingMahStartY",
            group.ShadowShowingMahOffset, {0, 0});
  const std::pair<const char*, std::string*> texts[] = {
      {"ResCombListTop", &group.ResCombListTop},
      {"ResCombListBack", &group.ResCombListBack},
      {"ResCombListBottom", &group.ResCombListBottom},
      {"ResCombListSelect", &group.ResCombListSelect},
      {"ResCombListThreeMahCircle", &group.ResCombListThreeMahCircle},
      {"ResCombListFourMahCircle", &group.ResCombListFourMahCircle},
      {"ResCombListClose", &group.ResCombListClose},
      {"ResCombFrom", &group.ResCombFrom}};
  for (const auto& [name, out] : texts) xml.GetAttribute(element, name, *out, "");
  group.ColorDisable = ReadColor(element, "ColorDisable", kDefaultColorDisable);
  group.ColorExist = ReadColor(element, "ColorExist", kDefaultColorExist);
  group.ColorAlready4 = ReadColor(element, "ColorAlready4", kDefaultColorAlready4);
  return true;
}

// Reads one gather over `gather`, whose tile body carries the previous
// gather's values into the attributes this one leaves out.
bool ReadGather(const TiXmlNode* node, tagMahGatherConfig& gather) {
  const CPXML xml;
  const TiXmlElement* element = node->ToElement();
  // Everything but tMahConfig is reset, because the caller passes the same record for gather after
  // gather. A field added to the record and not reset here would carry over into the next gather,
  // which is meant for the tile body alone.
  gather.GatherID = 0;
  gather.Keyword.clear();
  gather.ResShadow.clear();
  gather.MahDisWidth = gather.MahDisHeight = gather.MahDisOverlap = 0;
  gather.ShadowStartOffset = gather.ShadowEndOffset = gather.FromOffset = {0, 0};
  gather.PopOffset = kDefaultPopOffset;
  if (!element || !element->Attribute("GatherID")) {
    return Fail("[MAH_LOG]Load Mah Face Error : No GatherID ! ");
  }
  xml.GetAttribute(element, "GatherID", gather.GatherID, 0);
  xml.GetAttribute(element, "Keyword", gather.Keyword, "");
  tagMahConfig& body = gather.tMahConfig;
  const std::pair<const char*, std::string*> texts[] = {{"ResMahBlock", &body.ResMahBlock},
                                                        {"ResMahFace", &body.ResMahFace},
                                                        {"ResJoker", &body.ResJoker},
                                                        {"ResMarkBack", &body.ResMarkBack}};
  for (const auto& [name, out] : texts) {
    // An attribute that is present but empty clears the inherited name; an absent one keeps it.
    if (const char* text = element->Attribute(name)) *out = text;
  }
  ReadPoint(element, "FaceOffset", "FaceX", "FaceY", body.FaceOffset, body.FaceOffset);
  ReadPoint(element, "JokerOffset", "JokerX", "JokerY", body.JokerOffset, body.JokerOffset);
  ReadPoint(element, "DisableOffset", "DisableX", "DisableY", body.DisableOffset, body.DisableOffset);
  xml.GetAttribute(element, "SetCount", body.SetCount, body.SetCount);
  xml.GetAttribute(element, "PieceCount", body.PieceCount, body.PieceCount);
  // The block size is measured on the animation, not read from the file. Without a name, or with
  // an unknown one, the size of the gather before stays. A frame 300 pixels wide is stored as 44.
  if (const ResAniInfo* block = body.ResMahBlock.empty() ? nullptr : AnimateByResname(body.ResMahBlock.c_str())) {
    // The block size is an 8-bit field: wider frames wrap.
    body.cBlockWidth = static_cast<std::uint8_t>(block->GetAniSizeW());
    body.cBlockHeight = static_cast<std::uint8_t>(block->GetAniSizeH());
  }
  // From here on nothing is inherited: an absent attribute gives the default named in the call,
  // not the value of the gather before.
  xml.GetAttribute(element, "ResShadow", gather.ResShadow, "");
  xml.GetAttribute(element, "MahDisWidth", gather.MahDisWidth, 0);
  xml.GetAttribute(element, "MahDisHeight", gather.MahDisHeight, 0);
  xml.GetAttribute(element, "MahDisOverlap", gather.MahDisOverlap, 0);
  ReadPoint(element, "ShadowStartOffset", "ShadowStartX", "ShadowStartY", gather.ShadowStartOffset, {0, 0});
  ReadPoint(element, "ShadowEndOffset", "ShadowEndX", "ShadowEndY", gather.ShadowEndOffset, {0, 0});
  xml.GetAttribute(element, "PopOffset", gather.PopOffset, kDefaultPopOffset);
  xml.GetAttribute(element, "FromOffset", gather.FromOffset, {0, 0});
  return true;
}

// All four attributes are required. The first missing one is logged and ends the load before its
// face is stored.
bool ReadFace(const TiXmlNode* node, tagMahFace& face) {
  const CPXML xml;
  const TiXmlElement* element = node->ToElement();
  if (!xml.GetAttribute(element, "ID", face.ID, 0)) return Fail("[MAH_LOG]Load Mah Face Error : No ID ! ");
  if (!xml.GetAttribute(element, "Key", face.Key, "")) return Fail("[MAH_LOG]Load Mah Face Error : No Key ! ");
  if (!xml.GetAttribute(element, "Val", face.Val, 0)) return Fail("[MAH_LOG]Load Mah Face Error : No Val ! ");
  if (!xml.GetAttribute(element, "Name", face.Name, "")) return Fail("[MAH_LOG]Load Mah Face Error : No Name ! ");
  return true;
}

const tagMahFace* FaceOfValue(const TMAH_C& tile) {
  // mah is signed and Val unsigned: without the cast a tile byte of -1 would not equal Val 255.
  // When two faces share a Val, the first in file order wins.
  const auto value = static_cast<std::uint8_t>(tile.mah);
  for (const tagMahFace& face : MahUI::ms_tMahFaces) {
    if (face.Val == value) return &face;
  }
  return nullptr;
}

}  // namespace

bool MahUI::LoadMahjongConfig() {
  // The constructors of MahUI and OutMahUI call this each time, so later calls must cost next to
  // nothing. True means here that a load was tried, not that it succeeded.
  if (ms_bMahConfigLoaded) return true;
  // Set before reading: a failed load is not tried again.
  ms_bMahConfigLoaded = true;
  ms_tMahGroupConfigs.clear();
  std::string text;
  if (!engine::Files::instance().readFile(kMahjongConfig, text)) return false;
  TiXmlDocument document;
  const TiXmlElement* root = engine::ParseXml(document, text) ? document.RootElement() : nullptr;
  if (!root) return Fail("[MAH_LOG]MahjongConfig.xml does not parse");
  // Declared outside both loops on purpose of the inheritance: the tile body carries over from
  // gather to gather, and also from the last gather of one group to the first of the next.
  tagMahGatherConfig gather;
  for (const TiXmlNode* node = root->FirstChild("MahGroup"); node; node = node->NextSibling()) {
    tagMahGroupConfig group;
    if (!ReadGroupAttributes(node->ToElement(), group)) return false;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
      // Leaving here drops the whole group being read, since a group is stored only after its last
      // gather; the groups stored before it remain.
      if (!ReadGather(child, gather)) return false;
      // emplace keeps the first entry when an id repeats, here and for the groups below. A
      // repeated gather is not stored, but the next one still inherits its tile body.
      group.mapGathers.emplace(gather.GatherID, gather);
    }
    ms_tMahGroupConfigs.emplace(group.GroupID, std::move(group));
  }
  const TiXmlNode* faces = root->FirstChild("MahFaces");
  // Without a MahFaces element the groups stay usable while the load counts as failed.
  if (!faces) return false;
  for (const TiXmlNode* node = faces->FirstChild("MahFace"); node; node = node->NextSibling()) {
    tagMahFace face;
    if (!ReadFace(node, face)) return false;
    ms_tMahFaces.push_back(std::move(face));
  }
  return true;
}

// Destroys the records that pointers from GetmahGroupConfig and GetMahGatherConfig refer to, so
// none of these may be used afterwards. Clearing the flag is what makes the next load read the
// file again.
void MahUI::ResetMahjongConfig() {
  ms_tMahFaces.clear();
  ms_tMahGroupConfigs.clear();
  ms_bMahConfigLoaded = false;
}

const tagMahGroupConfig* MahUI::GetmahGroupConfig(BYTE group) {
  const auto found = ms_tMahGroupConfigs.find(group);
  return found == ms_tMahGroupConfigs.end() ? nullptr : &found->second;
}

const tagMahGatherConfig* MahUI::GetMahGatherConfig(BYTE group, BYTE gather) {
  const tagMahGroupConfig* config = GetmahGroupConfig(group);
  // Gathers are kept per group, so the same gather id can stand for different art in two groups.
  if (!config) return nullptr;
  const auto found = config->mapGathers.find(gather);
  return found == config->mapGathers.end() ? nullptr : &found->second;
}

// The ID of a face doubles as its frame number in the face animation. SetMah and UpdateMahUI take
// a negative answer as no face and leave the layers' frames alone.
int MahUI::MahUIAniFrame(const TMAH_C& tile) {
  const tagMahFace* face = FaceOfValue(tile);
  return face ? face->ID : -1;
}

std::string MahUI::MahUIName(const TMAH_C& tile) {
  const tagMahFace* face = FaceOfValue(tile);
  return face ? face->Name : kUnknownName;
}

// 0 doubles as the answer for a missing key, so a caller cannot tell that case from a face whose
// Val is 0.
BYTE MahUI::GetMahVal(const std::string& key) {
  for (const tagMahFace& face : ms_tMahFaces) {
    if (face.Key == key) return face.Val;
  }
  return 0;
}

BYTE MahUI::MahUIWidth(BYTE group, BYTE gather) {
  const tagMahGatherConfig* config = GetMahGatherConfig(group, gather);
  return config ? config->tMahConfig.cBlockWidth : 0;
}

BYTE MahUI::MahUIHeight(BYTE group, BYTE gather) {
  const tagMahGatherConfig* config = GetMahGatherConfig(group, gather);
  return config ? config->tMahConfig.cBlockHeight : 0;
}

tagPoint MahUI::MahUIPopOffset(BYTE group, BYTE gather) {
  const tagMahGatherConfig* config = GetMahGatherConfig(group, gather);
  return config ? config->PopOffset : tagPoint{0, 0};
}
