// The scene flow: start-up, the change table, preloads and the handshake
// of textures and exit animation.
#include "app/flow/CSceneFlow.h"

#include "app/http/WebServiceSettings.h"

#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/flow/IFlowScreen.h"
#include "app/start/ILobby.h"
#include "app/flow/ILobbyScreens.h"
#include "app/flow/ISceneFactory.h"
#include "app/flow/ITableScreen.h"
#include "app/flow/SceneIds.h"
#include "app/bridge/ITV.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"
#include "config/CCfg.h"
#include "config/GUIConfig.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/BitmapFont.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/TextureCache.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

int CSceneFlow::ms_nLastTarget = 0;
bool CSceneFlow::ms_bFirstConsole = true;
CSceneFlow::SceneData CSceneFlow::ms_sceneData;

namespace {

constexpr const char* LAYOUT_FILE = "FrameworkConfig.xml";
constexpr const char* SCENE_DATA_FILE = "SceneData.xml";
constexpr const char* ANIMATION_FILE = "GUIAnimation.xml";
constexpr const char* FONT_TEXTURE = "Fonts/font.png";
constexpr const char* FONT_FILE = "Fonts/font.fnt";
constexpr const char* TEMP_EXIT_SETTING = "KW_DATA_TEMP_EXIT";

using namespace sceneid;

int g_nStartScene = SPLASH;

// What a pair of the change table does besides its stack operation.
enum class Extra : unsigned char {
  NONE,
  ONLINE_TABLE,   // console flag off, replace, then startOnLine
  CONSOLE_ENTRY,  // the single-player entry
  CONSOLE_ON,     // console flag on, then replace
  LEAVE_TABLE,    // the lobby leaves the table first
  RESTART,        // 14 -> 14: a new table at once
  FROM_SPLASH,    // the TV rule of the splash
  FROM_BACK,      // the kind from the last target
};

constexpr int NO_SCREEN = -1;

// One row of the change table: the pair, the stack operation, the screen
// told where it was entered from (pushes tell after the push, the others
// before their change) and any extra step.
struct GoRow {
  int from;
  int to;
  CSceneFlow::GoSceneType kind;
  int screen;
  int told;
  Extra extra;
};

using S = ILobbyScreens;
constexpr auto R = CSceneFlow::REPLACE;
constexpr auto U = CSceneFlow::PUSH;
constexpr auto P = CSceneFlow::POP;

constexpr GoRow GO_TABLE[] = {
    {1, HELP, U, S::HELP, 1, Extra::NONE},
    {1, REGISTER, R, NO_SCREEN, 0, Extra::NONE},
    {1, ACTIVITY, R, S::ACTIVITY, 1, Extra::NONE},
    {1, SET, U, S::SET, 1, Extra::NONE},
    {1, PRIZES, R, S::PRIZES, 1, Extra::NONE},
    {1, STORE, R, S::STORE, 1, Extra::NONE},
    {1, ONLINE_TABLE, R, NO_SCREEN, 0, Extra::ONLINE_TABLE},
    {1, CONSOLE_TABLE, P, NO_SCREEN, 0, Extra::CONSOLE_ENTRY},
    {1, USERINFO, R, S::USERINFO, 1, Extra::NONE},
    {1, BANKINFO, R, S::BANKINFO, 1, Extra::NONE},
    {1, RESDOWN, R, S::RESDOWN, 1, Extra::NONE},
    {2, HELP, U, S::HELP, 2, Extra::NONE},
    {2, REGISTER, R, NO_SCREEN, 0, Extra::NONE},
    {2, SET, U, S::SET, 2, Extra::NONE},
    {2, SITE, R, S::SITE, 2, Extra::NONE},
    {2, ONLINE_TABLE, R, NO_SCREEN, 0, Extra::ONLINE_TABLE},
    {2, CONSOLE_TABLE, P, NO_SCREEN, 0, Extra::CONSOLE_ENTRY},
    {2, USERINFO, R, S::USERINFO, 2, Extra::NONE},
    {HELP, 1, P, NO_SCREEN, 0, Extra::NONE},
    {HELP, 2, P, NO_SCREEN, 0, Extra::NONE},
    {REGISTER, 1, R, NO_SCREEN, 0, Extra::NONE},
    {REGISTER, 2, R, NO_SCREEN, 0, Extra::NONE},
    {PRIZES, 1, R, NO_SCREEN, 0, Extra::NONE},
    {PRIZES, 2, R, NO_SCREEN, 0, Extra::NONE},
    {RESDOWN, 1, R, NO_SCREEN, 0, Extra::NONE},
    {RESDOWN, 2, R, NO_SCREEN, 0, Extra::NONE},
    {ACTIVITY, 1, R, NO_SCREEN, 0, Extra::NONE},
    {ACTIVITY, SITE, R, S::SITE, ACTIVITY, Extra::NONE},
    {SET, 1, P, NO_SCREEN, 0, Extra::NONE},
    {SET, 2, P, NO_SCREEN, 0, Extra::NONE},
    {SET, ONLINE_TABLE, P, NO_SCREEN, 0, Extra::NONE},
    {SET, CONSOLE_TABLE, P, NO_SCREEN, 0, Extra::NONE},
    {SET, SITE, P, S::SITE, SET, Extra::NONE},
    {SET, SETSOUND, U, S::SETSOUND, SET, Extra::NONE},
    {SITE, 2, R, NO_SCREEN, 0, Extra::NONE},
    {SITE, ACTIVITY, R, S::ACTIVITY, SITE, Extra::NONE},
    {SITE, SET, U, S::SET, SITE, Extra::NONE},
    {SITE, STORE, R, S::STORE, SITE, Extra::NONE},
    {SITE, USERINFO, R, S::USERINFO, SITE, Extra::NONE},
    {STORE, 1, R, NO_SCREEN, 0, Extra::NONE},
    {STORE, SITE, R, S::SITE, STORE, Extra::NONE},
    {LOADING, CONSOLE_TABLE, R, NO_SCREEN, 0, Extra::CONSOLE_ON},
    {ONLINE_TABLE, 1, R, NO_SCREEN, 0, Extra::NONE},
    {ONLINE_TABLE, SET, U, S::SET, ONLINE_TABLE, Extra::NONE},
    {ONLINE_TABLE, SITE, R, S::SITE, ONLINE_TABLE, Extra::LEAVE_TABLE},
    {ONLINE_TABLE, STORE, R, S::STORE, 1, Extra::NONE},
    {CONSOLE_TABLE, 1, U, NO_SCREEN, 0, Extra::NONE},
    {CONSOLE_TABLE, 2, U, NO_SCREEN, 0, Extra::NONE},
    {CONSOLE_TABLE, SET, U, S::SET, CONSOLE_TABLE, Extra::NONE},
    {CONSOLE_TABLE, SITE, R, S::SITE, CONSOLE_TABLE, Extra::NONE},
    {CONSOLE_TABLE, CONSOLE_TABLE, R, NO_SCREEN, 0, Extra::RESTART},
    {SPLASH, 1, R, NO_SCREEN, 0, Extra::FROM_SPLASH},
    {SPLASH, 2, R, NO_SCREEN, 0, Extra::FROM_SPLASH},
    {FROM_BACKGROUND, 1, R, NO_SCREEN, 0, Extra::FROM_BACK},
    {FROM_BACKGROUND, 2, R, NO_SCREEN, 0, Extra::FROM_BACK},
    {USERINFO, 1, R, NO_SCREEN, 0, Extra::NONE},
    {USERINFO, 2, R, NO_SCREEN, 0, Extra::NONE},
    {USERINFO, REGISTER, R, NO_SCREEN, 0, Extra::NONE},
    {USERINFO, SITE, R, S::SITE, USERINFO, Extra::NONE},
    {USERINFO, STORE, R, S::STORE, 1, Extra::NONE},
    {USERINFO, BANKINFO, R, S::BANKINFO, 1, Extra::NONE},
    {BANKINFO, 1, R, NO_SCREEN, 0, Extra::NONE},
    {BANKINFO, 2, R, NO_SCREEN, 0, Extra::NONE},
    {BANKINFO, USERINFO, R, NO_SCREEN, 0, Extra::NONE},
    {SETSOUND, SET, P, NO_SCREEN, 0, Extra::NONE},
};

const GoRow* findRow(int from, int to) {
  for (const GoRow& row : GO_TABLE)
    if (row.from == from && row.to == to) return &row;
  return nullptr;
}

void tell(const GoRow& row) {
  if (row.screen != NO_SCREEN)
    ILobbyScreens::Get().setFromScene(static_cast<ILobbyScreens::Screen>(row.screen), row.told);
}

engine::Director& director() { return engine::Director::getInstance(); }

// The main lobby's id by the main-group switch.
int mainLobby() { return ISceneFlow::isMainGroup() ? MAIN_GROUP : MAIN; }

// A new scene of the factory, or null with a log line.
engine::Scene* makeScene(int id) {
  engine::Scene* scene = ISceneFlow::getScenePtr(id);
  if (!scene) WriteLog(0, "[SceneFlow] no scene for id %d", id);
  return scene;
}

}  // namespace

CSceneFlow::CSceneFlow() = default;

CSceneFlow* CSceneFlow::sharedSceneFlow() {
  // Never freed: screens and callbacks reach it until the process ends.
  static CSceneFlow* const flow = new CSceneFlow();
  return flow;
}

// Start-up ---------------------------------------------------------------------------------

void CSceneFlow::init() {
  ILobby::CreateLobby();
  // Read now, with the lobby's configuration: a resource pack's folder
  // leads the search paths from the restore on and must not stand in for
  // the services' hosts and secrets.
  WebServiceSettings::load();
  FileParseCenter::CreateFileParseCenter();

  const GameDataCache* cache = GameDataCache::sharedCache();
  const std::string& talkingData = cache->getConfigText(GameConfigText::TalkingDataId);
  const std::string& qxTalkingData = cache->getConfigText(GameConfigText::QxTalkingDataId);
  IDataCollect& analytics = IDataCollect::Get();
  analytics.sharedData(talkingData, false, qxTalkingData);
  analytics.onAppStart(talkingData, qxTalkingData,
                       cache->getConfigText(GameConfigText::QxTalkingDataGroupId),
                       cache->getChannelType(), cache->getKeyword());
  analytics.pushTimePoint1("启动");
  analytics.pushSceneFlow("启动");
  analytics.TalKingDataNewPlayer("启动", "(启动成功)");

  loadSceneData(SCENE_DATA_FILE);
  GUIAnimation::InitAnimationMap(ANIMATION_FILE);

  // The font's page stays cached across the drops of unused textures.
  static std::shared_ptr<engine::Texture2D> fontPage;
  if (!fontPage) fontPage = engine::TextureCache::instance().textureForKey(FONT_TEXTURE);
  static std::shared_ptr<const engine::BitmapFont> font;
  if (!font) font = engine::BitmapFont::load(FONT_FILE);

  std::vector<std::string> keys;
  if (ISceneFactory* factory = ISceneFactory::Get()) {
    for (const int id : {mainLobby(), 4, 5, 6, 11, 17, 12, 13, 14, 9, 8, 20})
      if (std::string node = factory->sceneNodeKey(id); !node.empty()) keys.push_back(std::move(node));
  }
  // One line for the one read of the file, not one for each screen in it.
  SysFunc::PrintLog(LAYOUT_FILE);
  GUIConfigLoadFile(LAYOUT_FILE, keys);

  // Only an empty name (two commas in a row) is refused; a file that does
  // not parse is logged where it is read and the others still load.
  for (const std::string& res : ms_sceneData.resNames)
    static_cast<void>(CBaseScene::LoadRes(res.c_str()));
  ILobbyScreens::Get().InitResDown();
  director().setEndHook([] { SysFunc::SaveIntData(TEMP_EXIT_SETTING, 1); });
  runStartScene();
  analytics.pushTimePoint1("房间");
}

void CSceneFlow::runStartScene() {
  const int id = g_nStartScene;
  if (id == CONSOLE_TABLE) ITableScreen::Get().setConsole(true);
  engine::Scene* scene = makeScene(id);
  // An id without a scene shows an empty frame rather than no frame.
  director().runWithScene(scene ? scene : engine::create<engine::Scene>());
}

// Changes ----------------------------------------------------------------------------------

void CSceneFlow::goScene(int from, int to) {
  if (from != SPLASH && director().getRunningScene() && ms_nLastTarget != 0 &&
      ms_nLastTarget != to) {
    const std::vector<engine::Node*>& children = director().getRunningScene()->getChildren();
    if (!children.empty())
      if (auto* layer = dynamic_cast<engine::Layer*>(children.front())) layer->setTouchEnabled(false);
    if (from == ONLINE_TABLE && (to == 1 || to == 2 || to == SITE || to == TV_LOBBY) &&
        ITV::isTV()) {
      if (IFlowScreen* screen = getCurScene()) screen->menuCloseCallback(nullptr);
    }
  }

  if (const GoRow* row = findRow(from, to)) {
    switch (row->extra) {
      case Extra::NONE:
        if (row->kind != PUSH) tell(*row);
        initGoScene(to, row->kind);
        if (row->kind == PUSH) tell(*row);
        break;
      case Extra::ONLINE_TABLE:
        ITableScreen::Get().setConsole(false);
        initGoScene(to, REPLACE);
        ITableScreen::Get().startOnLine();
        break;
      case Extra::CONSOLE_ENTRY:
        if (ms_bFirstConsole) {
          initGoScene(LOADING, REPLACE);
          ILobbyScreens::Get().setGoScene(CONSOLE_TABLE);
          ms_bFirstConsole = false;
        } else if (director().getSceneCount() > 1) {
          initGoScene(to, POP);
        } else {
          // The table is not below the lobby (the lobby was reached through
          // the site list): a pop would end the application.
          ITableScreen::Get().setConsole(true);
          initGoScene(to, REPLACE);
        }
        break;
      case Extra::CONSOLE_ON:
        ITableScreen::Get().setConsole(true);
        initGoScene(to, REPLACE);
        break;
      case Extra::LEAVE_TABLE:
        if (g_lpLobby) g_lpLobby->LeaveGame(-1);
        tell(*row);
        initGoScene(to, REPLACE);
        break;
      case Extra::RESTART:
        ITableScreen::Get().setConsole(true);
        m_eGoSceneType = REPLACE;
        if (engine::Scene* scene = makeScene(CONSOLE_TABLE)) director().replaceScene(scene);
        break;
      case Extra::FROM_SPLASH:
        if (ITV::isTV()) {
          ILobbyScreens::Get().setFromScene(ILobbyScreens::SITE, SPLASH);
          initGoScene(SITE, REPLACE);
        } else {
          initGoScene(to, REPLACE);
        }
        break;
      case Extra::FROM_BACK:
        if (ms_nLastTarget == HELP || ms_nLastTarget == SET) {
          initGoScene(to, POP);
        } else if (ms_nLastTarget == CONSOLE_TABLE) {
          initGoScene(to, PUSH);
        } else {
          initGoScene(to, REPLACE);
        }
        break;
    }
  }

  ms_nLastTarget = to;
  if (to == MAIN) IDataCollect::Get().pushSceneFlow("房间");
}

void CSceneFlow::initGoScene(int id, GoSceneType kind) {
  if (kind == POP) {
    m_bTexturesReady = true;
  } else {
    if (id != m_nPreloadingID) preloadNode(id, *this);
    m_nTargetID = id;
  }
  m_eGoSceneType = kind;
  IFlowScreen* screen = director().getRunningScene() ? getCurScene() : nullptr;
  // Without a screen that animates (no scene yet, the splash) there is
  // nothing to wait for.
  if (!screen || !screen->StartSceneAni(0)) m_bExitDone = true;
  checkANDgoScene();
}

void CSceneFlow::checkANDgoScene() {
  if (!m_bTexturesReady || !m_bExitDone) return;
  switch (m_eGoSceneType) {
    case REPLACE:
      if (m_nTargetID != 0)
        if (engine::Scene* scene = makeScene(m_nTargetID)) director().replaceScene(scene);
      break;
    case PUSH:
      if (m_nTargetID != 0)
        if (engine::Scene* scene = makeScene(m_nTargetID)) director().pushScene(scene);
      break;
    case POP:
      director().popScene();
      break;
  }
  m_nTargetID = 0;
  m_bTexturesReady = false;
  m_bExitDone = false;
}

void CSceneFlow::textureLoadedCallback(float progress) {
  if (progress < 1.0f) return;
  m_bTexturesReady = true;
  checkANDgoScene();
}

void CSceneFlow::PreloadReport::textureLoadedCallback(float progress) {
  if (progress >= 1.0f) m_flow.preloadLoaded();
}

void CSceneFlow::preloadLoaded() {
  const int id = std::exchange(m_nPreloadingID, 0);
  if (id == 0 || id != m_nTargetID) return;
  m_bTexturesReady = true;
  checkANDgoScene();
}

void CSceneFlow::animationFinishCallback(signed char kind) {
  if (kind == 0) m_bExitDone = true;
  checkANDgoScene();
}

// Preloads ---------------------------------------------------------------------------------

void CSceneFlow::preScene(int from, int to) {
  if (m_nPreloadingID != 0) return;
  if ((from == 1 || from == SITE) && to == ONLINE_TABLE) {
    initPreScene(ONLINE_TABLE);
  } else if (from == 2 && to == SITE) {
    initPreScene(SITE);
  } else if (from == SPLASH && (to == 1 || to == 2)) {
    initPreScene(ITV::isTV() ? SITE : to);
  }
}

void CSceneFlow::initPreScene(int id) {
  preloadNode(id, m_preloadReport);
  m_nPreloadingID = id;
}

void CSceneFlow::preloadNode(int id, ILoadedTextureAsync& listener) {
  std::string file;
  std::string node;
  std::string resolution;
  getSceneNode(id, file, node, resolution);
  std::set<std::string> textures;
  CCfg::GetResSet(node, textures);
  // The screen base tells a preload with nothing to load at its next
  // update, which a running scene without that base (the splash) never
  // has; the flow tells itself at the next frame instead.
  if (!CResMgr::instance()->preloadAllTextureAsync(textures, &listener))
    director().getScheduler().performInMainThread(
        [&listener] { listener.textureLoadedCallback(1.0f); });
}

// The running screen -----------------------------------------------------------------------

IFlowScreen* CSceneFlow::getCurScene() {
  engine::Scene* running = director().getRunningScene();
  if (!running || running->getChildren().empty()) return nullptr;
  return dynamic_cast<IFlowScreen*>(running->getChildren().front());
}

uiRoot* CSceneFlow::getCurRoot() {
  IFlowScreen* screen = getCurScene();
  return screen ? screen->GetFlowRoot() : nullptr;
}

// ISceneFlow -------------------------------------------------------------------------------

void ISceneFlow::init() { CSceneFlow::sharedSceneFlow()->init(); }

void ISceneFlow::setStartScene(int id) { g_nStartScene = id; }

int ISceneFlow::getStartScene() { return g_nStartScene; }

void ISceneFlow::goScene(int from, int to, int) { CSceneFlow::sharedSceneFlow()->goScene(from, to); }

void ISceneFlow::preScene(int from, int to) { CSceneFlow::sharedSceneFlow()->preScene(from, to); }

engine::Scene* ISceneFlow::getScenePtr(int id) {
  ISceneFactory* factory = ISceneFactory::Get();
  return factory ? factory->getScenePtr(id) : nullptr;
}

bool ISceneFlow::getSceneNode(int id, std::string& file, std::string& node,
                              std::string& resolution) {
  ISceneFactory* factory = ISceneFactory::Get();
  return factory && factory->getSceneNode(id, file, node, resolution);
}
