#include "table/TableRegistrar.h"

#include "table/CCardsListCfg.h"
#include "table/CCfgCardsList.h"
#include "table/CCfgCombMahListUI.h"
#include "table/CCfgCombMahUI.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgHandMahUI.h"
#include "table/CCfgMahUI.h"
#include "table/CCfgOutMahUI.h"
#include "table/CCfgPlayCards.h"
#include "table/CCfgPlayerMahUI.h"
#include "table/CCfgShowingMahUI.h"
#include "table/CCfgWallMahUI.h"
#include "table/CCombMahListUICfg.h"
#include "table/CCombMahUICfg.h"
#include "table/CDragCardsCfg.h"
#include "table/CHandMahUICfg.h"
#include "table/CMahUICfg.h"
#include "table/COutMahUICfg.h"
#include "table/CPlayCardsCfg.h"
#include "table/CPlayerMahUICfg.h"
#include "table/CShowingMahUICfg.h"
#include "table/CWallMahUICfg.h"
#include "table/CardEvents.h"
#include "table/MahEvents.h"
#include "table/MahViews.h"
#include "table/SceneMainView.h"
#include "table/uiGameArea.h"

#include "app/ITableScreen.h"

#include "config/GuiTypeTable.h"

namespace {

// The scene flow's hooks of the table scene's statics.
class TableScreen final : public ITableScreen {
 public:
  void setConsole(bool console) override { SceneMainView::setConsole(console); }
  void startOnLine() override { SceneMainView::startOnLine(); }
};

}  // namespace

bool RegisterTableTypes() {
  bool ok = true;
  // One row a line: record, then binder.
  ok &= RegisterGUICfgType<CPlayCardsCfg>("PlayCard") && RegisterGuiBinderType<CCfgPlayCards>("PlayCard");
  ok &= RegisterGUICfgType<CDragCardsCfg>("DragCard") && RegisterGuiBinderType<CCfgDragCards>("DragCard");
  ok &= RegisterGUICfgType<CCardsListCfg>("CardsList") && RegisterGuiBinderType<CCfgCardsList>("CardsList");
  ok &= RegisterGUICfgType<CMahUICfg>("Mah") && RegisterGuiBinderType<CCfgMahUI>("Mah");
  ok &= RegisterGUICfgType<CHandMahUICfg>("HandMah") && RegisterGuiBinderType<CCfgHandMahUI>("HandMah");
  ok &= RegisterGUICfgType<CCombMahUICfg>("CombMah") && RegisterGuiBinderType<CCfgCombMahUI>("CombMah");
  ok &= RegisterGUICfgType<CPlayerMahUICfg>("PlayerMah") && RegisterGuiBinderType<CCfgPlayerMahUI>("PlayerMah");
  ok &= RegisterGUICfgType<CWallMahUICfg>("WallMah") && RegisterGuiBinderType<CCfgWallMahUI>("WallMah");
  ok &= RegisterGUICfgType<COutMahUICfg>("OutMah") && RegisterGuiBinderType<CCfgOutMahUI>("OutMah");
  ok &= RegisterGUICfgType<CShowingMahUICfg>("ShowingMah") && RegisterGuiBinderType<CCfgShowingMahUI>("ShowingMah");
  ok &= RegisterGUICfgType<CCombMahListUICfg>("CombMahList") && RegisterGuiBinderType<CCfgCombMahListUI>("CombMahList");
  RegisterCardEventOperations();
  RegisterMahEventOperations();
  static MahViews views;
  IMahViews::Install(&views);
  static TableScreen screen;
  ITableScreen::Install(&screen);
  GCFW::uiGameInterface::SetCreator(&uiGameArea::Make);
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterTableTypes();

}  // namespace
