/*
 * Runs the lobby's room code against recorders and a list built in memory, so a test can check
 * both the widgets and the order of calls. RoomsTest points the global lobby at a recorder and
 * empties the shared cache; addGroup then fills that cache and runRooms starts the scene whose
 * root is RoomsMain. That root hands its overrides on to uiMain, some of them after writing an
 * entry to calls, while requests sent through the global lobby land in the separate calls of
 * RoomsLobby. RoomsMenu with its scene is a second root that stubs the login and user-list
 * operations instead.
 */
#pragma once
// The main lobby's test bed for the rooms, hints and announcements: the
// recording root with the rooms' own operations run for real over the
// layout tests/fixtures/lobby/main/rooms, a lobby that records the room
// requests, a play-time service that can refuse, and a game list written
// straight into the cache.
//
//   RoomsMain* root = runRooms();
//   addGroup(1, 10, /*showSite=*/0, {{11, 3}, {12, 0}});
//   root->AutoJoinGroup(0);
//   EXPECT_THAT(rooms.calls, Contains("QuickStart needid='11,12'"));

#include "tests/lobby/MainFixture.h"

#include "lobby/main/uiMainMenu.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/flow/CSceneFlow.h"
#include "GUI/Source/uiBMText.h"
#include "app/start/IDefend.h"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <string>
#include <vector>

inline std::string RoomsFixture(const std::string& name) { return MainFixture("rooms/" + name); }

// The recording root whose room, hint and main-button operations are the
// screen's own; each still leaves its name in the record.
class RoomsMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = RoomsFixture("FrameworkConfig.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  // The qualified call goes straight to uiMain, past any override in between, and nothing is
  // pushed here; a test sees this operation by its effects.
  void AutoJoinGroup(unsigned index) override { uiMain::AutoJoinGroup(index); }
  // The entry is pushed before the call, so whatever uiMain::JoinRoom records in turn comes after
  // "JoinRoom 2" and the record reads in call order.
  void JoinRoom(unsigned index) override {
    calls.push_back("JoinRoom " + std::to_string(index));
    uiMain::JoinRoom(index);
  }
  void ShowMainBtnsGroup(signed char show) override { uiMain::ShowMainBtnsGroup(show); }
  // Only the number of rooms and the flag as 0 or 1 are recorded: two rooms to be shown give
  // "ShowRoomsPanel 2 1".
  void ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) override {
    calls.push_back("ShowRoomsPanel " + std::to_string(rooms.size()) + " " + std::to_string(show));
    uiMain::ShowRoomsPanel(rooms, show);
  }
  void LoadRoomPlayerCnt() override { uiMain::LoadRoomPlayerCnt(); }
  int OnRespRoomPlayerCnt(int count, int* ids, int* counts) override {
    return uiMain::OnRespRoomPlayerCnt(count, ids, counts);
  }
  void UpdateMainGroup() override {
    calls.push_back("UpdateMainGroup");
    uiMain::UpdateMainGroup();
  }
  void DeleteGroupInfosOfNotExistInConfig() override {
    uiMain::DeleteGroupInfosOfNotExistInConfig();
  }
  void JoinGroupByQuickStartNeedId(std::string needId) override {
    calls.push_back("JoinGroupByQuickStartNeedId " + needId);
    uiMain::JoinGroupByQuickStartNeedId(needId);
  }
  // The text is appended to a std::string, so it must not be null; the target and the animation do
  // not show in the entry.
  void ShowInfoVector(GUI* target, const char* text, const char* inAnimation) override {
    calls.push_back(std::string("ShowInfoVector ") + text);
    uiMain::ShowInfoVector(target, text, inAnimation);
  }
  // The entry has the text before the index, the reverse of the parameters: index 3 with "full"
  // gives "ShowJoinRoomVector full 3".
  void ShowJoinRoomVector(unsigned index, const char* text) override {
    calls.push_back(std::string("ShowJoinRoomVector ") + text + " " + std::to_string(index));
    uiMain::ShowJoinRoomVector(index, text);
  }
  void CheckStartVector() override { uiMain::CheckStartVector(); }
  void ShowVector(GUI* widget, const char* inAnimation, const char* outAnimation,
                  signed char show) override {
    uiMain::ShowVector(widget, inAnimation, outAnimation, show);
  }
  int OnRespRoom(int code, const std::string& text) override {
    return uiMain::OnRespRoom(code, text);
  }
  int OnGroupInfo() override { return uiMain::OnGroupInfo(); }
  int OnRoomInfo(int index) override { return uiMain::OnRoomInfo(index); }

  uiRoomGroupPanel* groupPanel() const { return m_pRoomGroupPanel; }
  GUI* leftArrow() const { return m_pGroupArrowLeft; }
  GUI* rightArrow() const { return m_pGroupArrowRight; }
  // Returned by reference, as are the room indexes: the result follows later changes of the root,
  // so copy it to compare before and after.
  const std::string& needId() const { return m_strQuickStartNeedId; }
  const std::vector<int>& roomIndexes() const { return m_vecGroupRoomIndexes; }
  bool matchInfoPending() const { return m_bMatchInfoPending; }
  int cancelWaitTime() const { return m_nCancelWaitTime; }
  using uiMain::m_nCurGroupIndex;
};

class RoomsScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RoomsMain(); }
  // The cast is unchecked and holds because CreateRootGui makes nothing but a RoomsMain.
  RoomsMain* main() { return static_cast<RoomsMain*>(GetFlowRoot()); }
};

// The room requests the screen makes, one text each.
class RoomsLobby final : public ILobby {
 public:
  std::vector<std::string> calls;
  // The ids of the latest player-count request alone, since each request replaces them; calls
  // keeps just how many there were.
  std::vector<int> countedIds;
  int EnterRoom(const std::string& id) override { return add("EnterRoom " + id); }
  int QuickStart(const std::string& text) override { return add("QuickStart " + text); }
  int LoadRoomPlayerCnt(int count, int* ids) override {
    countedIds.assign(ids, ids + count);
    return add("LoadRoomPlayerCnt " + std::to_string(count));
  }
  // Ids follow the name, each after a blank: 11 and 12 give "ReqZQMatchInfo 11 12", an empty list
  // the bare name.
  int ReqZQMatchInfo(const std::vector<int>& ids) override {
    std::string call = "ReqZQMatchInfo";
    for (const int id : ids) call += " " + std::to_string(id);
    return add(call);
  }
  int Login(const std::string&, const std::string&, int) override { return add("Login"); }
  int ReLinkSRS(const std::string&, const std::string&) override { return add("ReLinkSRS"); }
  int ReqBankInfo() override { return add("ReqBankInfo"); }

 private:
  // Each request is answered with 1 and no reply follows from here; a test that needs one calls
  // the root's response methods itself.
  int add(std::string call) {
    calls.push_back(std::move(call));
    return 1;
  }
};

// A play-time service that refuses more play when told to.
class RoomsDefend final : public IDefend {
 public:
  // Read afresh on each query, so a test may switch it while the screen is running.
  bool overTimes = false;
  bool IsDefendOverTimes() override { return overTimes; }
};

// An aggregate, so {11, 3} is room 11 with 3 players, room for 4 and no match id.
struct TestRoom {
  int id;
  int players;
  int maxPlayers = 4;
  std::string matchId = "";
};

class RoomsTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    // Set after the base SetUp so that nothing done there replaces the recorder. The global holds
    // the address of a fixture member, valid only as long as the test object.
    g_lpLobby = &rooms;
    IDefend::Install(&defend);
    GameDataCache& game = *GameDataCache::sharedCache();
    // The cache is shared by the whole process; emptying it keeps out earlier tests' groups and
    // lets the first addGroup start at index 0.
    game.clearMobileGameListInfo();
    game.setGroupInfos({});
    game.setRoomInfos({});
    game.setCurrentRoom({});
    LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
    lobby.setRoomAppID(0);
    lobby.setBrandID(1);
    lobby.setNumericID(1001);
  }

  // Sets scene, which is null until then, and returns the root the scene created.
  RoomsMain* runRooms() {
    scene = runLayer<RoomsScene>();
    return scene->main();
  }

  // A group of the game list with its rooms; room ids are the rooms'
  // "roomid" and "id", the app id "id" is the id as text.
  void addGroup(int kind, int groupId, int showSite, const std::vector<TestRoom>& roomsOf,
                const std::string& name = "组") {
    GameDataCache& game = *GameDataCache::sharedCache();
    GroupInfoX group;
    group.kind = kind;
    group.groupId = groupId;
    group.showSite = showSite;
    group.groupName = name;
    group.info = name + "说明";
    group.base = "底" + std::to_string(groupId);
    // Derived from the id so that groups can be told apart: group 10 gets the limit 100.
    group.limit = groupId * 10;
    std::vector<GroupInfoX> groups;
    game.getGroupInfos(groups);
    // Counted before the group goes in, so it is the position the new group takes at the end: 0
    // for the first, 1 for the second.
    const int index = static_cast<int>(groups.size());
    game.addGroupInfo(group);
    for (const TestRoom& r : roomsOf) {
      RoomInfoX room;
      room.name = "房间" + std::to_string(r.id);
      room.roomId = r.id;
      room.id = r.id;
      room.group = groupId;
      room.playerCount = r.players;
      room.maxPlayers = r.maxPlayers;
      room.attributes["id"] = std::to_string(r.id);
      // Copied once "id" is set, so both maps have it; "matchid" goes into the copy alone, and
      // only when the room has one.
      GameDataCache::TextMap ext = room.attributes;
      if (!r.matchId.empty()) ext["matchid"] = r.matchId;
      game.addRoomInfo(room);
      game.addRoomExts(ext);
      // The room must already be in the list, as its index is the count less one: the third room
      // added overall gets 2, whichever group it is in. The group too is given by position, not by
      // groupId.
      game.addRoomInfoToGroupInfo(index, game.getRoomCount() - 1, room);
      game.addRoomExtOfGroup(index, ext);
    }
  }

  static std::vector<GroupInfoX> groups() {
    std::vector<GroupInfoX> out;
    GameDataCache::sharedCache()->getGroupInfos(out);
    return out;
  }
  static std::string text(uiBMText* widget) {
    return widget ? RecordingMain::WidgetText(widget) : std::string("<none>");
  }

  RoomsLobby rooms;
  RoomsDefend defend;
  RoomsScene* scene = nullptr;
};

// The reduced root over the same layout: its room answer and its
// announcements its own.
class RoomsMenu : public uiMainMenu {
 public:
  std::vector<std::string> calls;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = RoomsFixture("FrameworkConfig.xml");
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void PlayBackGroundMusic(LPCSTR, BOOL) override {}
  void SetBackgroundMusicVolume(FLOAT) override {}
  int OnRespSRS(int code, const std::string&) override { return add("OnRespSRS", code); }
  int OnRespUserInfo() override { return add("OnRespUserInfo"); }
  void OnRespTempSession(bool ok) override { add("OnRespTempSession", ok); }
  void Login() override { add("Login"); }
  // Both overloads leave the same entry, the user type as a number, so the record does not tell
  // which one ran.
  void AutoLoad(ILobby::USERTYPE type, const std::string&) override { add("AutoLoad", type); }
  void AutoLoad(ILobby::USERTYPE type, unsigned) override { add("AutoLoad", type); }
  void OnBtnUserType(ILobby::USERTYPE type) override { add("OnBtnUserType", type); }
  void LoadCurUser() override { add("LoadCurUser"); }
  void LoadListName(ILobby::USERTYPE type) override { add("LoadListName", type); }
  void ShowListUser(signed char show) override { add("ShowListUser", show); }
  void ShowLoginPanel(signed char show) override { add("ShowLoginPanel", show); }
  // Fixed to false, so the menu behaves as on a day without a sign-in, whatever the stored state.
  bool IsTodaySigned() override { return false; }
  using uiMainMenu::m_lstAnnounce;
  using uiMainMenu::m_nAnnounceAni;

 private:
  // An entry ends in a number even when the operation has none to give, so a test expects "Login
  // 0" here but plain "Login" from RoomsLobby.
  int add(const std::string& name, int value = 0) {
    calls.push_back(name + " " + std::to_string(value));
    return 0;
  }
};

class RoomsMenuScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RoomsMenu(); }
  RoomsMenu* menu() { return static_cast<RoomsMenu*>(GetFlowRoot()); }
};
