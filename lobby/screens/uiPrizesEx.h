#pragma once
// The ruleset's prize exchange root: when the game names an exchange page
// ("DuiHuanURL" among its extension values), a temporary session opens
// that page, its placeholders filled, in the platform's web view over the
// rectangle of "KW_WEB_SIZE"; without one the screen says there is none.
// Only web addresses open, and the filled address, which carries the
// session, is never logged. The back button closes the view and returns.
//
// The scene owns the root. Main thread only.

#include "lobby/screens/WebViewRect.h"
#include "lobby/screens/uiPrizes.h"

class uiPrizesEx : public uiPrizes {
 public:
  BOOL OnCreate(LONG w, LONG h) override;
  void OnRespTempSession(bool ok) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

  // The web view's rectangle last measured.
  const WebViewRect& GetWebRect() const { return m_webRect; }

 private:
  WebViewRect m_webRect;
};
