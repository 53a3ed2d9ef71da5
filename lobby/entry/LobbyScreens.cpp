#include "lobby/entry/LobbyScreens.h"

LobbyScreens& LobbyScreens::instance() {
  static LobbyScreens screens;
  return screens;
}

void LobbyScreens::setFromScene(Screen /*screen*/, int /*from*/) {}

void LobbyScreens::setGoScene(int /*id*/) {}

void LobbyScreens::InitResDown() {}
