/*
 * Ties each element name of the layouts to two classes, the record that holds its attributes and
 * the binder that makes its widget. The same call adds the UI-event operations and installs the
 * objects through which other folders reach the table. It runs during static initialisation, from
 * the constant at the end, so the names are known before a layout is loaded.
 */
#include "table/TableRegistrar.h"

#include "table/cards/CCardsListCfg.h"
#include "table/cards/CCfgCardsList.h"
#include "table/tiles/CCfgCombMahListUI.h"
#include "table/tiles/CCfgCombMahUI.h"
#include "table/cards/CCfgDragCards.h"
#include "table/tiles/CCfgHandMahUI.h"
#include "table/tiles/CCfgMahUI.h"
#include "table/tiles/CCfgOutMahUI.h"
#include "table/cards/CCfgPlayCards.h"
#include "table/tiles/CCfgPlayerMahUI.h"
#include "table/tiles/CCfgShowingMahUI.h"
#include "table/tiles/CCfgWallMahUI.h"
#include "table/tiles/CCombMahListUICfg.h"
#include "table/tiles/CCombMahUICfg.h"
#include "table/cards/CDragCardsCfg.h"
#include "table/tiles/CHandMahUICfg.h"
#include "table/tiles/CMahUICfg.h"
#include "table/tiles/COutMahUICfg.h"
#include "table/cards/CPlayCardsCfg.h"
#include "table/tiles/CPlayerMahUICfg.h"
#include "table/tiles/CShowingMahUICfg.h"
#include "table/tiles/CWallMahUICfg.h"
#include "table/cards/CardEvents.h"
#include "table/tiles/MahEvents.h"
#include "table/tiles/MahViews.h"
#include "table/scene/SceneMainView.h"
#include "table/area/uiGameArea.h"

#include "app/flow/ITableScreen.h"

#include "config/GuiTypeTable.h"

namespace {

// The scene flow's hooks of the table scene's statics.
class TableScreen final : public ITableScreen {
 public:
  // Both hooks only pass on to statics, so the object has no state and one instance serves the
  // whole program.
  void setConsole(bool console) override { SceneMainView::setConsole(console); }
  void startOnLine() override { SceneMainView::startOnLine(); }
};

}  // namespace

bool RegisterTableTypes() {
  // Each row joins its two steps with &&, so a record that fails to register leaves its binder
  // out. The &= between rows does not stop early: one failed row turns the result false and the
  // later rows still register.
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
  // From here on the steps run whatever the rows answered; ok reports on the rows alone.
  RegisterCardEventOperations();
  RegisterMahEventOperations();
  // Static because Install is given its address, which must stay good after this function returns;
  // a later call installs the same object again.
  static MahViews views;
  IMahViews::Install(&views);
  // Hands over the factory function, so the code that creates the table area needs no knowledge of
  // uiGameArea.
  GCFW::uiGameInterface::SetCreator(&uiGameArea::Make);
  static TableScreen screen;
  ITableScreen::Install(&screen);
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterTableTypes();

}  // namespace
