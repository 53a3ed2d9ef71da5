/*
 * Gives the client logic the installed tile views, or a quiet object that draws nothing and finds
 * nothing. Only the two drawing calls log.
 */
#include "client/IMahViews.h"

#include "GUI/Source/GuiHelpers.h"

namespace {

class NoMahViews final : public IMahViews {
 public:
  bool ShowWallStrip(GUI*, const TMAHS_C&) override {
    WriteLog(0, "[MAH_LOG] no tile views installed: the wall strip is not drawn");
    return false;
  }
  bool SetNumber(GUI*, int, bool) override {
    WriteLog(0, "[MAH_LOG] no tile views installed: the wall count is not drawn");
    return false;
  }
  GUI* GetOneExist(GUI*, unsigned char) override { return nullptr; }
  GUI* GetAlready4(GUI*, const ALREADY4DATA&) override { return nullptr; }
  GUI* GetRowMah(GUI*, Row, unsigned) override { return nullptr; }
  int GetMahWidth(GUI*) override { return 0; }
};

NoMahViews g_none;
IMahViews* g_pViews = nullptr;

}  // namespace

// The pointer is not owned, so the views must outlive their installation or be uninstalled with
// null first.
void IMahViews::Install(IMahViews* views) { g_pViews = views; }

IMahViews& IMahViews::Get() { return g_pViews != nullptr ? *g_pViews : g_none; }
