#include "lobby/entry/LobbyScreens.h"

#include "lobby/entry/SceneHelp.h"
#include "lobby/main/SceneLoading.h"

LobbyScreens& LobbyScreens::instance() {
  static LobbyScreens screens;
  return screens;
}

void LobbyScreens::setFromScene(Screen screen, int from) {
  switch (screen) {
    case HELP:
      SceneHelp::setBackScene(static_cast<unsigned>(from));
      break;
    default:
      break;
  }
}

void LobbyScreens::setGoScene(int id) { SceneLoading::setGoScene(static_cast<unsigned>(id)); }

void LobbyScreens::InitResDown() {}
