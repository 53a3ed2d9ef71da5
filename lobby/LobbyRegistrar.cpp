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
#include "lobby/panels/CCfgChatPanel.h"
#include "lobby/panels/CCfgEmotionPanel.h"
#include "lobby/panels/CCfgPanel.h"

#include "table/scene/SceneMainView.h"

#include "app/flow/IFlowStep.h"
#include "app/start/IDefend.h"
#include "app/flow/SceneIds.h"
#include "config/GuiTypeTable.h"

bool RegisterLobbyTypes() {
  bool ok = RegisterGUICfgType<CButtonCfg>("Button");
  ok &= RegisterGuiBinderType<CCfgButton>("Button");
  ok &= RegisterGuiBinderType<CCfgPushButton>("PushButton");
  ok &= RegisterGuiBinderType<CCfgListBox>("ListBox");
  ok &= RegisterGUICfgType<CPanelCfg>("Panel");
  ok &= RegisterGuiBinderType<CCfgPanel>("Panel");
  ok &= RegisterGUICfgType<CChatPanelCfg>("ChatPanel");
  ok &= RegisterGuiBinderType<CCfgChatPanel>("ChatPanel");
  ok &= RegisterGUICfgType<CEmotionPanelCfg>("EmotionPanel");
  ok &= RegisterGuiBinderType<CCfgEmotionPanel>("EmotionPanel");
  InstalledCheckControlFinder() = &PushButtonCheck::Find;
  InstalledChatPanelFinder() = &ChatPanelLines::Find;
  SceneFactory::RegisterScene(sceneid::ONLINE_TABLE, &SceneMainView::scene);
  SceneFactory::RegisterScene(sceneid::CONSOLE_TABLE, &SceneMainView::scene);
  SceneFactory::RegisterScene(sceneid::SPLASH, &SceneTempEx::scene);
  SceneFactory::RegisterLayer<SceneHelp>(sceneid::HELP);
  ILobbyScreens::Install(&LobbyScreens::instance());
  IFlowStep::Install(&CFlowStep::Seam());
  IDefend::Install(&CDefend::Seam());
  HttpManager::SetFactory(&HttpManagerEx::Create);
  // A factory installed before (a test's) is kept.
  if (!ISceneFactory::Get()) ISceneFactory::Install(&SceneFactory::instance());
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterLobbyTypes();

}  // namespace
