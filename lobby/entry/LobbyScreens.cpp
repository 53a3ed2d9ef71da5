/*
 * Passes the scene flow's calls on to static functions of the lobby's screens, so that the flow
 * can work through the ILobbyScreens interface alone. setFromScene picks the screen by its enum
 * value and hands it the id of the scene to return to; the other two calls go straight to one
 * screen. The object keeps no state of its own.
 */
#include "lobby/entry/LobbyScreens.h"

#include "lobby/entry/SceneHelp.h"
#include "lobby/main/SceneLoading.h"
#include "lobby/screens/SceneActivity.h"
#include "lobby/screens/SceneBankInfo.h"
#include "lobby/screens/ScenePrizes.h"
#include "lobby/screens/SceneResDown.h"
#include "lobby/screens/SceneSet.h"
#include "lobby/screens/SceneSetSound.h"
#include "lobby/screens/SceneSite.h"
#include "lobby/screens/SceneStore.h"
#include "lobby/screens/SceneUserInfo.h"

LobbyScreens& LobbyScreens::instance() {
  // Built on the first call and kept until the program ends, so a pointer given to Install stays
  // valid.
  static LobbyScreens screens;
  return screens;
}

void LobbyScreens::setFromScene(Screen screen, int from) {
  switch (screen) {
    case HELP:
      SceneHelp::setBackScene(static_cast<unsigned>(from));
      break;
    case STORE:
      SceneStore::setFromScene(static_cast<unsigned>(from));
      break;
    case USERINFO:
      SceneUserInfo::setFromScene(static_cast<unsigned>(from));
      break;
    case SET:
      SceneSet::setBackScene(static_cast<unsigned>(from));
      break;
    case ACTIVITY:
      SceneActivity::setFromScene(static_cast<unsigned>(from));
      break;
    case SETSOUND:
      SceneSetSound::setFromScene(static_cast<unsigned>(from));
      break;
    case PRIZES:
      ScenePrizes::setFromScene(static_cast<unsigned>(from));
      break;
    case SITE:
      SceneSite::setFromScene(static_cast<unsigned>(from));
      break;
    case BANKINFO:
      SceneBankInfo::setFromScene(static_cast<unsigned>(from));
      break;
    case RESDOWN:
      SceneResDown::setFromScene(static_cast<unsigned>(from));
      break;
    // A screen without a case is ignored silently, so a new Screen value needs its own case above.
    default:
      break;
  }
}

void LobbyScreens::setGoScene(int id) { SceneLoading::setGoScene(static_cast<unsigned>(id)); }

void LobbyScreens::InitResDown() { SceneResDown::InitResDown(); }
