#pragma once
// The ruleset's main lobby on the test bed: its root over the layout
// tests/fixtures/lobby/mainex, recording the base operations that leave the
// screen (login panel, announcements, match information, joins, message
// boxes), and a game list of groups and rooms (match rooms with their
// records in the lobby cache) written straight into the caches.
//
//   ExMain* main = runEx();
//   addGroup(1, 1, {{"三百", 72, 1, 300}});
//   showGroup(*main);
//   main->click("KW_SITE_PANEL2", 1, 0);

#include "tests/lobby/MainFixture.h"

#include "lobby/mainex/SceneMainMenuEx.h"
#include "lobby/mainex/uiMainEx.h"

#include "app/bridge/SysFunc.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

inline constexpr const char* MAIN_EX_LAYOUT = LOBBY_FIXTURES "mainex/FrameworkConfig.xml";

class ExMain : public uiMainEx {
 public:
  std::vector<std::string> calls;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = MAIN_EX_LAYOUT;
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void PlayBackGroundMusic(LPCSTR, BOOL) override {}
  void ShowLoginPanel(signed char show) override { calls.push_back("ShowLoginPanel " + std::to_string(show)); }
  void ShowAnnoucement(signed char show) override {
    calls.push_back("ShowAnnoucement " + std::to_string(show));
    uiMainEx::ShowAnnoucement(show);
  }
  void ShowZQMatchInfo(signed char show) override { calls.push_back("ShowZQMatchInfo " + std::to_string(show)); }
  void JoinRoom(unsigned index) override { calls.push_back("JoinRoom " + std::to_string(index)); }
  bool ShowMessageBox(const std::string& title, const std::string& text, signed char, int) override {
    calls.push_back("box " + title + "/" + text);
    return true;
  }

  int command(UINT code, const char* key, std::uint32_t first, std::uint32_t second) {
    ClientInterface::EVENT::BASIC::EventChildCmd cmd;
    cmd.SetKey(key);
    cmd.command = code;
    cmd.wparam = first;
    cmd.lparam = second;
    return OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&cmd), sizeof cmd);
  }
  int click(const char* key, std::uint32_t first = 0, std::uint32_t second = 0) {
    return command(WidgetCodes::kClick, key, first, second);
  }
  bool shown(const char* key) {
    GUI* widget = GetCfgGui(key);
    return widget && widget->IsRender();
  }
  std::string text(GUI* widget) const { return WidgetText(widget); }

  using uiMain::m_bZQMatchCountdown;
  using uiMain::m_bPendingAnnounceNew;
  using uiMain::m_mapZQMatchSecondsToStart;
  using uiMain::m_nCurGroupIndex;
  using uiMain::m_nCurRoomIndex;
  using uiMain::m_strPendingAnnounce;
  using uiMain::m_lstAnnounce;
  using uiMainEx::m_vecMatchRoomOrder;
  using uiMainEx::m_nFrameCount;
};

class ExScene : public SceneMainMenuEx {
 public:
  HGUI CreateRootGui() override { return new ExMain(); }
  ExMain* main() { return static_cast<ExMain*>(GetFlowRoot()); }
};

struct ExRoom {
  std::string name;
  int matchId = 0;  // 0: an ordinary room
  int state = 0;
  long long start = 0;
  int players = 0;
  int maxPlayers = 4;
  bool known = true;  // the lobby cache holds the match's record
};

class MainExTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setGroupInfos({});
    LobbyDataCache::sharedCache()->cleanZQMatchInfo();
    LobbyDataCache::sharedCache()->setNumericID(1001);
    LobbyDataCache::sharedCache()->setBrandID(7);
  }
  void TearDown() override {
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    LobbyDataCache::sharedCache()->cleanZQMatchInfo();
    MainTest::TearDown();
  }

  ExMain* runEx() {
    scene = runLayer<ExScene>();
    return scene->main();
  }

  // A group of the game list with its rooms; a match room has mode 300,
  // its match's record in the lobby cache and the ids in its extensions.
  static void addGroup(int kind, int showSite, const std::vector<ExRoom>& rooms, const std::string& name = "组") {
    GameDataCache& game = *GameDataCache::sharedCache();
    std::vector<GroupInfoX> groups;
    game.getGroupInfos(groups);
    const int index = static_cast<int>(groups.size());
    GroupInfoX group;
    group.kind = kind;
    group.groupId = 10 + index;
    group.showSite = showSite;
    group.groupName = name;
    game.addGroupInfo(group);
    for (const ExRoom& r : rooms) {
      RoomInfoX room;
      room.name = r.name;
      room.roomId = game.getRoomCount() + 100;
      room.group = group.groupId;
      room.playerCount = r.players;
      room.maxPlayers = r.maxPlayers;
      room.roomMode = r.matchId ? 300 : 0;
      room.attributes["id"] = std::to_string(room.roomId);
      GameDataCache::TextMap ext = room.attributes;
      if (r.matchId) {
        ext["matchid"] = std::to_string(r.matchId);
        ext["matchappid"] = std::to_string(r.matchId * 10);
        // The game list keeps these texts GB18030.
        SysFunc::UTF_8ToGB_18030_2000(("奖" + r.name).c_str(), ext["priseinfo"]);
        ZQMatchInfo match;
        match.matchId = r.matchId;
        match.state = r.state;
        match.signupEnd = r.start;
        LobbyDataCache::sharedCache()->addZQMatchId(r.matchId);
        if (r.known) LobbyDataCache::sharedCache()->setZQMatchInfo(r.matchId, match);
        LobbyDataCache::sharedCache()->setZQMatchSubid(r.matchId, 0);
      }
      game.addRoomInfo(room);
      game.addRoomInfoToGroupInfo(index, game.getRoomCount() - 1, room);
      game.addRoomExtOfGroup(index, ext);
    }
  }

  // The rooms of group 0 shown as the list shows them after a tap.
  void showGroup(ExMain& main) {
    std::vector<RoomInfoX> rooms;
    std::vector<int> indexes;
    GameDataCache::sharedCache()->getRoomInfoByGroupIndex(0, rooms, indexes);
    main.m_nCurGroupIndex = 0;
    main.ShowRoomsPanel(std::list<RoomInfoX>(rooms.begin(), rooms.end()), true);
  }

  ExScene* scene = nullptr;
};
