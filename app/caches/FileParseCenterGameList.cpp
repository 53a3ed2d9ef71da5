// FileParseCenter: the game list the lobby server sends.
#include "app/caches/FileParseCenter.h"

#include "GUI/Source/GuiHelpers.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/InflateText.h"
#include "app/caches/LobbyDataCache.h"
#include "app/caches/RelayStoreKeys.h"
#include "app/bridge/SysFunc.h"
#include "platform/engine/core/XmlInput.h"
#include "rules/CBaseFunc.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// A list that unpacks to more than this is dropped.
constexpr std::size_t UNPACK_CAP = 16u << 20;

// A section with this version fits whichever client version is running.
constexpr const char* VERSION_ANY = "0.0.0";

using TextMap = GameDataCache::TextMap;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }

std::optional<std::string> unpack(const unsigned char* data, int length) {
  // The sign is tested before the cast below, which would turn a negative length into a huge size.
  if (!data || length <= 0) {
    WriteLog(0, "FileParseCenter: empty game list");
    return std::nullopt;
  }
  std::string xml;
  std::string error;
  if (!InflateText(data, static_cast<std::size_t>(length), UNPACK_CAP, xml, error)) {
    WriteLog(0, "FileParseCenter: game list %s, dropped", error.c_str());
    return std::nullopt;
  }
  return xml;
}

// A missing attribute and an empty one both give ""; code that must tell them apart calls
// Attribute itself.
std::string text(const TiXmlElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? value : "";
}

// The fallback stands in only for a missing attribute. One that is present but empty still goes
// through CBaseFunc::ston.
int number(const TiXmlElement& element, const char* name, int fallback = 0) {
  const char* value = element.Attribute(name);
  return value ? CBaseFunc::ston(value) : fallback;
}

// The list is parsed with the legacy encoding, so attribute bytes arrive unconverted. Captions,
// group names and infos are converted here; values read with text keep the bytes of the list.
std::string utf8(const TiXmlElement& element, const char* name) {
  std::string converted;
  SysFunc::GB_18030_2000ToUTF_8(text(element, name).c_str(), converted);
  return converted;
}

// An "ext" child: key and value, a missing attribute giving the empty text.
void readExt(const TiXmlElement& ext, TextMap& map) { map[text(ext, "key")] = text(ext, "value"); }

// A return inside visit ends that child only; the walk goes on with the next sibling of the same
// name.
template <typename Visit>
void eachChild(const TiXmlElement& parent, const char* name, Visit visit) {
  for (const TiXmlElement* child = parent.FirstChildElement(name); child;
       child = child->NextSiblingElement(name)) {
    visit(*child);
  }
}

// The state of one walk over the game list.
class GameListWalk {
 public:
  // Only a reference to the root is kept, so the document must outlive the walk.
  explicit GameListWalk(const TiXmlElement& root) : root_(root) {}

  // Applies every section of this keyword and version; answers 1 when the
  // three sections applied.
  int run() {
    // Sections are applied in document order, and rooms look up their groups in the cache while
    // they are read. A game section ahead of its site section therefore finds none of the list's
    // groups, and its rooms join only the overall room list.
    const std::string keyword = game().getKeyword();
    SysFunc::GetBundleVersion(bundleVersion_);
    for (const TiXmlElement* element = root_.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
      const char* elementKeyword = element->Attribute("keyword");
      const char* version = element->Attribute("version");
      // The keyword must match to the letter. The null test on version has to come before apply,
      // which takes a std::string built from it.
      if (!elementKeyword || !*elementKeyword || keyword != elementKeyword || !version) continue;
      apply(*element, version);
    }
    // These steps follow the walk even when a section is missing, so an answer of 0 does not mean
    // the caches were left alone.
    lobby().setComRooms(comRooms_);
    game().parseActivitiesList();
    game().setHideGui();
    game().setHideSign();
    game().setStoreActivityHintInfo();
    game().setStoreProductPrizes();
    return srsApplied_ && siteApplied_ && gameApplied_ ? 1 : 0;
  }

 private:
  bool versionFits(const std::string& version) const {
    // The texts are compared whole: with bundle version "3.2.1", sections marked "3.2.1" or
    // "0.0.0" fit and "3.2" does not. An empty version is refused first, so it cannot match a
    // bundle version that is empty too.
    return !version.empty() && (version == bundleVersion_ || version == VERSION_ANY);
  }

  void apply(const TiXmlElement& element, const std::string& version) {
    const std::string name = element.Value();
    // The address of the flag also serves as the section's kind in the comparisons below; null
    // stands for an element name that is not handled.
    bool* applied = name == "srs"    ? &srsApplied_
                    : name == "site" ? &siteApplied_
                    : name == "game" ? &gameApplied_
                                     : nullptr;
    // The first fitting section of each kind wins and later ones are ignored. One with the wrong
    // version does not set the flag, so a fitting section after it still gets its turn.
    if (!applied || *applied || !versionFits(version)) return;
    *applied = true;
    if (applied == &srsApplied_) applySrs(element);
    if (applied == &siteApplied_) applySite(element);
    if (applied == &gameApplied_) applyGame(element);
  }

  // The servers land in the store for the next start, after a server of a
  // good link kept under index 0.
  static void applySrs(const TiXmlElement& srs) {
    std::string ip;
    std::string port;
    // The two texts are read only to see whether index 0 holds a complete pair. If it does, two
    // new servers go to 1 and 2, otherwise to 0 and 1.
    int index = SysFunc::LoadStringData(relayIpKey(0).c_str(), ip) &&
                        SysFunc::LoadStringData(relayPortKey(0).c_str(), port)
                    ? 1
                    : 0;
    eachChild(srs, "server", [&](const TiXmlElement& server) {
      const char* serverIp = server.Attribute("ip");
      const char* serverPort = server.Attribute("port");
      // Leaving before the index moves keeps the numbers consecutive; takeStoredRelays would stop
      // at a gap.
      if (!serverIp || !serverPort) return;
      SysFunc::SaveStringData(relayIpKey(index).c_str(), serverIp);
      SysFunc::SaveStringData(relayPortKey(index).c_str(), serverPort);
      ++index;
    });
  }

  static void applySite(const TiXmlElement& site) {
    game().setAutoID(number(site, "autoid"));
    game().setIsautostart(site.Attribute("autochanel"));
    eachChild(site, "group", [](const TiXmlElement& element) {
      GroupInfoX group;
      group.caption = utf8(element, "caption");
      group.groupName = utf8(element, "groupname");
      group.base = text(element, "base");
      group.info = utf8(element, "info");
      group.limit = number(element, "limit");
      // A group without a kind is of kind 1, the same default as in GroupInfoX.
      group.kind = number(element, "kind", 1);
      group.showSite = number(element, "showsite");
      group.groupId = number(element, "groupid");
      game().addGroupInfo(group);
      // Handed over for each group, even when empty, and right after the group itself, so both
      // calls come in the same order.
      TextMap exts;
      eachChild(element, "ext", [&](const TiXmlElement& ext) { readExt(ext, exts); });
      game().addGroupExs(exts);
    });
  }

  void applyGame(const TiXmlElement& element) {
    // The configured game id stays when the attribute is missing, whereas the tree and node ids
    // below become empty in that case.
    if (const char* gameId = element.Attribute("gameid")) lobby().setGameID(gameId);
    game().setTreeID(text(element, "treeid"));
    game().setNodeID(text(element, "nodeid"));
    const std::string keyword = text(element, "keyword");
    // Gathers the ext children of the whole section, wherever they stand among the rooms. When a
    // key repeats, the later value replaces the earlier one.
    TextMap gameExts;
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
      const std::string name = child->Value();
      if (name == "ext") readGameExt(*child, gameExts);
      if (name == "room") readRoom(*child, keyword);
    }
    game().addGameExts(gameExts);
  }

  // The bank's com room joins the com-room map once both of its keys are
  // known, in either order.
  void readGameExt(const TiXmlElement& ext, TextMap& gameExts) {
    readExt(ext, gameExts);
    const std::string key = text(ext, "key");
    if (key == "bankid") bankId_ = text(ext, "value");
    if (key == "bankcomroom") bankComRoom_ = text(ext, "value");
    // The optionals tell "not seen yet" from an empty value. With bankid "900" and bankcomroom
    // "55", whichever comes second adds the entry "900" to "55".
    if ((key == "bankid" || key == "bankcomroom") && bankId_ && bankComRoom_) {
      comRooms_[*bankId_] = *bankComRoom_;
    }
  }

  void readRoom(const TiXmlElement& element, const std::string& keyword) {
    RoomInfoX room;
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      // The caption is left out of the raw attributes because it is kept converted, as the room's
      // name.
      if (std::strcmp(attribute->Name(), "caption") != 0) {
        room.attributes[attribute->Name()] = attribute->Value();
      }
    }
    room.name = utf8(element, "caption");
    room.id = number(element, "id");
    room.roomId = number(element, "roomid");
    if (const char* comRoom = element.Attribute("comroom")) {
      room.comRoom = comRoom;
      // Keyed by the id attribute as text, the same map that takes the bank's entry.
      comRooms_[text(element, "id")] = comRoom;
    }
    room.maxPlayers = number(element, "maxplayers");
    room.minScore = number(element, "minscore");
    room.roomMode = number(element, "roommode");
    room.group = number(element, "group");
    room.keyword = keyword;
    // Set only when present, so a room without the attribute does not reset the play type to 0.
    if (element.Attribute("playtype")) lobby().setPlayType(number(element, "playtype"));

    const int groupIndex = groupIndexOf(room.group);
    // Has to run before addRoomInfo: the current room count is the index this room is about to
    // get. With four rooms already listed, the group notes index 4.
    if (groupIndex >= 0) game().addRoomInfoToGroupInfo(groupIndex, game().getRoomCount(), room);
    game().addRoomInfo(room);

    TextMap exts;
    eachChild(element, "ext", [&](const TiXmlElement& ext) {
      readExt(ext, exts);
      const std::string key = text(ext, "key");
      const std::string value = text(ext, "value");
      if (key == "matchsigntesturl") game().addRoomConfig(value);
      // An empty value is skipped here, as for matchappid, so that no number is added for it.
      if (key == "matchid" && !value.empty()) lobby().addZQMatchId(CBaseFunc::ston(value));
      if (key == "matchappid" && !value.empty()) lobby().addZQMatchAppId(CBaseFunc::ston(value));
    });
    // Passed on for each room, even without ext children; a room with a known group hands the same
    // map to its group as well.
    game().addRoomExts(exts);
    if (groupIndex >= 0) game().addRoomExtOfGroup(groupIndex, exts);
  }

  // Gives the position in the group list, not the group id, and -1 when no group matches. A room
  // without a group attribute looks for id 0, which is also what a group without a groupid has.
  static int groupIndexOf(int groupId) {
    std::vector<GroupInfoX> groups;
    game().getGroupInfos(groups);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].groupId == groupId) return static_cast<int>(i);
    }
    return -1;
  }

  const TiXmlElement& root_;
  std::string bundleVersion_;
  bool srsApplied_ = false;
  bool siteApplied_ = false;
  bool gameApplied_ = false;
  std::optional<std::string> bankId_;
  std::optional<std::string> bankComRoom_;
  std::map<std::string, std::string> comRooms_;
};

}  // namespace

int FileParseCenter::parseMobileGameListFile(const unsigned char* data, int length) {
  const std::optional<std::string> xml = unpack(data, length);
  game().clearMobileGameListInfo();
  lobby().cleanZQMatchInfo();
  if (!xml) return 0;
  TiXmlDocument document;
  // The legacy encoding stops TinyXML from reading the bytes as UTF-8, which would misjudge the
  // multi-byte characters that utf8 converts later.
  const TiXmlElement* root =
      engine::ParseXml(document, *xml, TIXML_ENCODING_LEGACY) ? document.RootElement() : nullptr;
  if (!root || !root->FirstChildElement()) {
    WriteLog(0, "FileParseCenter: game list is not a list document");
    return 0;
  }
  return GameListWalk(*root).run();
}
