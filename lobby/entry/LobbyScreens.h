#pragma once
// The lobby's hooks behind ILobbyScreens: each row hands the scene flow's
// value to its screen's static. A screen not built yet keeps nothing.
//
//   ILobbyScreens::Install(&LobbyScreens::instance());   // the registrar does it

#include "app/flow/ILobbyScreens.h"

class LobbyScreens final : public ILobbyScreens {
 public:
  static LobbyScreens& instance();

  void setFromScene(Screen screen, int from) override;
  void setGoScene(int id) override;
  void InitResDown() override;
};
