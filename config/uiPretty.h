#pragma once
// The layout designer's side of the configured layer: the layout built or
// updated last (file, screen key, variant id), which the binders write and
// the designer saves into, and the way into the designer. The designer
// installs its opener, and a release hook that hears of a screen before
// its binders go; with none installed both calls do nothing.
//
//   uiPretty::SetStartHook(&OpenDesigner);
//   CBinder::SetPrettyCanInit(1);
//   CBinder::StartPretty(root);   // OpenDesigner(root)
//
// Main thread only.

#include <string>

class CBinder;

class uiPretty {
 public:
  using StartHook = void (*)(CBinder* root);
  using ReleaseHook = void (*)(CBinder* root);

  static std::string ms_XMLFile;
  static std::string ms_XMLKey;
  static std::string ms_XMLID;

  // Opens the designer on the tree through the installed opener.
  static void StartPretty(CBinder* root);
  // Installs the opener (null: none); answers the one before.
  static StartHook SetStartHook(StartHook hook);
  // Tells the designer that the screen of the root binder is going.
  static void ReleasePretty(CBinder* root);
  // Installs the release hook (null: none); answers the one before.
  static ReleaseHook SetReleaseHook(ReleaseHook hook);

 private:
  static StartHook ms_lpStartHook;
  static ReleaseHook ms_lpReleaseHook;
};
