#include "table/TableRegistrar.h"

#include "table/CCardsListCfg.h"
#include "table/CCfgCardsList.h"
#include "table/CCfgCombMahListUI.h"
#include "table/CCfgDragCards.h"
#include "table/CCfgOutMahUI.h"
#include "table/CCfgPlayCards.h"
#include "table/CCfgShowingMahUI.h"
#include "table/CCombMahListUICfg.h"
#include "table/CDragCardsCfg.h"
#include "table/COutMahUICfg.h"
#include "table/CPlayCardsCfg.h"
#include "table/CShowingMahUICfg.h"
#include "table/CardEvents.h"

#include "config/GuiTypeTable.h"

bool RegisterTableTypes() {
  bool ok = true;
  // One row a line: record, then binder.
  ok &= RegisterGUICfgType<CPlayCardsCfg>("PlayCard") && RegisterGuiBinderType<CCfgPlayCards>("PlayCard");
  ok &= RegisterGUICfgType<CDragCardsCfg>("DragCard") && RegisterGuiBinderType<CCfgDragCards>("DragCard");
  ok &= RegisterGUICfgType<CCardsListCfg>("CardsList") && RegisterGuiBinderType<CCfgCardsList>("CardsList");
  ok &= RegisterGUICfgType<COutMahUICfg>("OutMah") && RegisterGuiBinderType<CCfgOutMahUI>("OutMah");
  ok &= RegisterGUICfgType<CShowingMahUICfg>("ShowingMah") && RegisterGuiBinderType<CCfgShowingMahUI>("ShowingMah");
  ok &= RegisterGUICfgType<CCombMahListUICfg>("CombMahList") && RegisterGuiBinderType<CCfgCombMahListUI>("CombMahList");
  RegisterCardEventOperations();
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterTableTypes();

}  // namespace
