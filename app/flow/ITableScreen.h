#pragma once
// The table scene's statics that the scene flow sets before it enters the
// table (SceneMainView): the single-player flag and the online start. The
// table installs its hooks at start-up; until then every call does
// nothing.
//
//   ITableScreen::Get().setConsole(true);    // never null

class ITableScreen {
 public:
  virtual ~ITableScreen() = default;

  // SceneMainView::setConsole: the next table scene is single-player.
  virtual void setConsole(bool console) = 0;
  // SceneMainView::startOnLine: the next table scene starts the online game.
  virtual void startOnLine() = 0;

  // Installs the hooks (not owned; null uninstalls).
  static void Install(ITableScreen* table);
  // The installed hooks, or the quiet ones.
  static ITableScreen& Get();
};
