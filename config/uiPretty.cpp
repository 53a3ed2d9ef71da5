/*
 * Holds the designer's shared strings and passes a root binder on to whichever hook is installed.
 */
#include "config/uiPretty.h"

std::string uiPretty::ms_XMLFile;
std::string uiPretty::ms_XMLKey;
std::string uiPretty::ms_XMLID;
uiPretty::StartHook uiPretty::ms_lpStartHook = nullptr;
uiPretty::ReleaseHook uiPretty::ms_lpReleaseHook = nullptr;

void uiPretty::StartPretty(CBinder* root) {
  if (ms_lpStartHook) ms_lpStartHook(root);
}

uiPretty::StartHook uiPretty::SetStartHook(StartHook hook) {
  // Handing back the old hook lets a caller put it back later; the release hook works the same
  // way.
  const StartHook previous = ms_lpStartHook;
  ms_lpStartHook = hook;
  return previous;
}

void uiPretty::ReleasePretty(CBinder* root) {
  if (ms_lpReleaseHook) ms_lpReleaseHook(root);
}

uiPretty::ReleaseHook uiPretty::SetReleaseHook(ReleaseHook hook) {
  const ReleaseHook previous = ms_lpReleaseHook;
  ms_lpReleaseHook = hook;
  return previous;
}
