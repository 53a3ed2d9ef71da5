#include "lobby/entry/LobbyScreens.h"

#include "lobby/entry/SceneHelp.h"
#include "lobby/screens/SceneResDown.h"
#include "lobby/screens/SceneStore.h"
#include "lobby/screens/SceneUserInfo.h"

LobbyScreens& LobbyScreens::instance() {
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
    default:
      break;
  }
}

void LobbyScreens::setGoScene(int /*id*/) {}

void LobbyScreens::InitResDown() { SceneResDown::InitResDown(); }
