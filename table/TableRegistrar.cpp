#include "table/TableRegistrar.h"

#include "table/CCardsListCfg.h"
#include "table/CCfgCardsList.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgPlayCards.h"
#include "table/CDragCardsCfg.h"
#include "table/CPlayCardsCfg.h"
#include "table/CardEvents.h"
#include "table/MahViews.h"

#include "config/GuiTypeTable.h"

bool RegisterTableTypes() {
  bool ok = true;
  // One row a line: record, then binder.
  ok &= RegisterGUICfgType<CPlayCardsCfg>("PlayCard") && RegisterGuiBinderType<CCfgPlayCards>("PlayCard");
  ok &= RegisterGUICfgType<CDragCardsCfg>("DragCard") && RegisterGuiBinderType<CCfgDragCards>("DragCard");
  ok &= RegisterGUICfgType<CCardsListCfg>("CardsList") && RegisterGuiBinderType<CCfgCardsList>("CardsList");
  RegisterCardEventOperations();
  static MahViews views;
  IMahViews::Install(&views);
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterTableTypes();

}  // namespace
