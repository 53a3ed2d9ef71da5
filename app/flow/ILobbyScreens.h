#pragma once
// The statics of the lobby's screens that the scene flow sets on its way
// to them: where each screen was entered from (its back button goes
// there), the loading screen's next scene, and the start-up preparation of
// the downloaded resource packs. The lobby installs its hooks at start-up;
// until then every call does nothing.
//
//   ILobbyScreens::Get().setFromScene(ILobbyScreens::SITE, 6);   // never null

class ILobbyScreens {
 public:
  // The screens that keep a from or back scene.
  enum Screen : int {
    HELP = 0,      // SceneHelp::setBackScene
    SET,           // SceneSet::setBackScene
    ACTIVITY,      // SceneActivity::setFromScene
    PRIZES,        // ScenePrizes::setFromScene
    STORE,         // SceneStore::setFromScene
    USERINFO,      // SceneUserInfo::setFromScene
    BANKINFO,      // SceneBankInfo::setFromScene
    RESDOWN,       // SceneResDown::setFromScene
    SITE,          // SceneSite::setFromScene
    SETSOUND,      // SceneSetSound::setFromScene
  };

  virtual ~ILobbyScreens() = default;

  // The screen was entered from (or goes back to) scene `from`.
  virtual void setFromScene(Screen screen, int from) = 0;
  // SceneLoading::setGoScene: the scene the loading screen continues to.
  virtual void setGoScene(int id) = 0;
  // SceneResDown::InitResDown: prepares the downloaded resource packs.
  virtual void InitResDown() = 0;

  // Installs the hooks (not owned; null uninstalls).
  static void Install(ILobbyScreens* screens);
  // The installed hooks, or the quiet ones.
  static ILobbyScreens& Get();
};
