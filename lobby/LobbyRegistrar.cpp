/*
 * Connects the lobby's classes to the tables and hooks through which the rest of the program finds
 * them, in one function run from a static initialiser. Layout element names get their record and
 * binder types, scene ids get their makers, and the hooks for screens, login flow, play time and
 * web requests get their implementations. No scene is built here: the scene table receives
 * function pointers, called when a scene is asked for. The scene factory goes in last, and only if
 * none is installed yet.
 */
#include "lobby/LobbyRegistrar.h"

#include "lobby/CButtonCfg.h"
#include "lobby/CCfgButton.h"
#include "lobby/SceneFactory.h"
#include "lobby/controls/CCfgListBox.h"
#include "lobby/entry/CDefend.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/HttpManagerEx.h"
#include "lobby/entry/LobbyScreens.h"
#include "lobby/entry/SceneHelp.h"
#include "lobby/entry/SceneTempEx.h"
#include "lobby/controls/CCfgPushButton.h"
#include "lobby/controls/PushButtonCheck.h"
#include "lobby/lists/CCfgActivityPanel.h"
#include "lobby/main/SceneLoading.h"
#include "lobby/mainex/SceneMainMenuEx.h"
#include "lobby/lists/CCfgAnnouncePanel.h"
#include "lobby/lists/CCfgSetSoundPanel.h"
#include "lobby/lists/CCfgStorePanel.h"
#include "lobby/panels/CCfgChatPanel.h"
#include "lobby/panels/CCfgEmotionPanel.h"
#include "lobby/panels/CCfgPanel.h"
#include "lobby/register/SceneRegisterEx.h"
#include "lobby/screens/SceneActivity.h"
#include "lobby/screens/SceneBankInfo.h"
#include "lobby/screens/ScenePrizesEx.h"
#include "lobby/screens/SceneResDown.h"
#include "lobby/screens/SceneSet.h"
#include "lobby/screens/SceneSetSound.h"
#include "lobby/screens/SceneSite.h"
#include "lobby/screens/SceneStore.h"
#include "lobby/screens/SceneUserInfoEx.h"
#include "lobby/sites/CCfgRoomGroupPanel.h"
#include "lobby/sites/CCfgRoomPanel.h"
#include "lobby/sites/CCfgSitePanel.h"
#include "lobby/sites/CCfgSitePanelEx.h"

#include "table/scene/SceneMainView.h"

#include "app/flow/IFlowStep.h"
#include "app/start/IDefend.h"
#include "app/flow/SceneIds.h"
#include "config/GuiTypeTable.h"

// Runs during static initialisation, when globals of other sources may not be constructed yet.
// Whatever it reaches must therefore come into being on first use, as SceneFactory's table does
// inside its function.
bool RegisterLobbyTypes() {
  bool ok = RegisterGUICfgType<CButtonCfg>("Button");
  // The &= on bools evaluates its right side even when ok is already false, so one refused row
  // does not keep the later ones out; && would stop at the first failure.
  ok &= RegisterGuiBinderType<CCfgButton>("Button");
  // For this name and the next only a binder is added; no record type is registered for them in
  // this function.
  ok &= RegisterGuiBinderType<CCfgPushButton>("PushButton");
  ok &= RegisterGuiBinderType<CCfgListBox>("ListBox");
  ok &= RegisterGUICfgType<CPanelCfg>("Panel");
  ok &= RegisterGuiBinderType<CCfgPanel>("Panel");
  ok &= RegisterGUICfgType<CChatPanelCfg>("ChatPanel");
  ok &= RegisterGuiBinderType<CCfgChatPanel>("ChatPanel");
  ok &= RegisterGUICfgType<CEmotionPanelCfg>("EmotionPanel");
  ok &= RegisterGuiBinderType<CCfgEmotionPanel>("EmotionPanel");
  ok &= RegisterGUICfgType<CStorePanelCfg>("StorePanel");
  ok &= RegisterGuiBinderType<CCfgStorePanel>("StorePanel");
  ok &= RegisterGUICfgType<CAnnouncePanelCfg>("AnnouncePanel");
  ok &= RegisterGuiBinderType<CCfgAnnouncePanel>("AnnouncePanel");
  ok &= RegisterGUICfgType<CActivityPanelCfg>("ActivityPanel");
  ok &= RegisterGuiBinderType<CCfgActivityPanel>("ActivityPanel");
  ok &= RegisterGUICfgType<CSetSoundPanelCfg>("SetSoundPanel");
  ok &= RegisterGuiBinderType<CCfgSetSoundPanel>("SetSoundPanel");
  ok &= RegisterGUICfgType<CSitePanelCfg>("SitePanel");
  ok &= RegisterGuiBinderType<CCfgSitePanel>("SitePanel");
  ok &= RegisterGUICfgType<CRoomGroupPanelCfg>("RoomGroupPanel");
  ok &= RegisterGuiBinderType<CCfgRoomGroupPanel>("RoomGroupPanel");
  ok &= RegisterGUICfgType<CRoomPanelCfg>("RoomPanel");
  ok &= RegisterGuiBinderType<CCfgRoomPanel>("RoomPanel");
  ok &= RegisterGUICfgType<CSitePanelExCfg>("SitePanelEx");
  ok &= RegisterGuiBinderType<CCfgSitePanelEx>("SitePanelEx");
  // The call gives access to the installed pointer itself, so the assignment replaces any finder
  // set before.
  InstalledCheckControlFinder() = &PushButtonCheck::Find;
  InstalledChatPanelFinder() = &ChatPanelLines::Find;
  // Both table ids share one maker, and SceneFactory::NodeKey gives them the same layout node. A
  // repeated run logs nothing here, since RegisterScene writes its line only when a different
  // maker takes over an id.
  SceneFactory::RegisterScene(sceneid::ONLINE_TABLE, &SceneMainView::scene);
  SceneFactory::RegisterScene(sceneid::CONSOLE_TABLE, &SceneMainView::scene);
  SceneFactory::RegisterScene(sceneid::SPLASH, &SceneTempEx::scene);
  SceneFactory::RegisterLayer<SceneMainMenuEx>(sceneid::MAIN_GROUP);
  SceneFactory::RegisterLayer<SceneMainMenuEx>(sceneid::MAIN);
  SceneFactory::RegisterLayer<SceneHelp>(sceneid::HELP);
  SceneFactory::RegisterLayer<SceneUserInfoEx>(sceneid::USERINFO);
  SceneFactory::RegisterLayer<SceneRegisterEx>(sceneid::REGISTER);
  SceneFactory::RegisterLayer<SceneStore>(sceneid::STORE);
  SceneFactory::RegisterLayer<SceneBankInfo>(sceneid::BANKINFO);
  SceneFactory::RegisterLayer<SceneActivity>(sceneid::ACTIVITY);
  SceneFactory::RegisterLayer<SceneSet>(sceneid::SET);
  SceneFactory::RegisterLayer<SceneSetSound>(sceneid::SETSOUND);
  SceneFactory::RegisterLayer<SceneResDown>(sceneid::RESDOWN);
  SceneFactory::RegisterLayer<SceneLoading>(sceneid::LOADING);
  SceneFactory::RegisterLayer<SceneSite>(sceneid::SITE);
  SceneFactory::RegisterLayer<ScenePrizesEx>(sceneid::PRIZES);
  ILobbyScreens::Install(&LobbyScreens::instance());
  IFlowStep::Install(&CFlowStep::Seam());
  IDefend::Install(&CDefend::Seam());
  // Passes the function rather than a manager, so this line creates none.
  HttpManager::SetFactory(&HttpManagerEx::Create);
  // A factory installed before (a test's) is kept.
  if (!ISceneFactory::Get()) ISceneFactory::Install(&SceneFactory::instance());
  // Covers the element type rows alone; the scenes and hooks have no part in the answer.
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterLobbyTypes();

}  // namespace
