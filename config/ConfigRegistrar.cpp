/*
 * Fills the widget type table with two kinds of entry under an element name: the record type that
 * holds the attributes and the binder type for the widget. A constant at namespace scope calls the
 * registration during static initialization, so the table must already be usable at that point,
 * before main runs.
 */
#include "config/ConfigRegistrar.h"

#include "config/CBMTextCfg.h"
#include "config/CBufferCfg.h"
#include "config/CCfgBMText.h"
#include "config/CCfgBuffer.h"
#include "config/CCfgClock.h"
#include "config/CCfgCrop.h"
#include "config/CCfgEditCtrl.h"
#include "config/CCfgGUI.h"
#include "config/CCfgLoadBar.h"
#include "config/CCfgMessageBox.h"
#include "config/CCfgMovingText.h"
#include "config/CCfgNumber.h"
#include "config/CCfgPlayerFace.h"
#include "config/CCfgScrollBar.h"
#include "config/CCfgStyleCtrl.h"
#include "config/CCfgTextCtrl.h"
#include "config/CCfgZoumadeng.h"
#include "config/CClockCfg.h"
#include "config/CCropCfg.h"
#include "config/CEditCtrlCfg.h"
#include "config/CGUICfg.h"
#include "config/CListBoxCfg.h"
#include "config/CLoadBarCfg.h"
#include "config/CMessageBoxCfg.h"
#include "config/CMovingTextCfg.h"
#include "config/CNumberCfg.h"
#include "config/CPlayerFaceCfg.h"
#include "config/CPushButtonCfg.h"
#include "config/CScrollBarCfg.h"
#include "config/CStyleCtrlCfg.h"
#include "config/CTextCtrlCfg.h"
#include "config/CZoumadengCfg.h"
#include "config/GuiTypeTable.h"

// The results are joined with &=, which does not short-circuit: one failed registration makes the
// answer false, but the ones after it still run. Using && here would leave the rest of the table
// unfilled.
bool RegisterConfigTypes() {
  bool ok = true;
  // The string ties a record to its binder below, so both lines must spell it the same way.
  ok &= RegisterGUICfgType<CGUICfg>("Gui");
  ok &= RegisterGUICfgType<CStyleCtrlCfg>("StyleCtrl");
  ok &= RegisterGUICfgType<CTextCtrlCfg>("TextCtrl");
  ok &= RegisterGUICfgType<CEditCtrlCfg>("EditCtrl");
  ok &= RegisterGUICfgType<CBMTextCfg>("BMText");
  // "ListBox" gets a record here but no binder in the second group; "PushButton" is the only other
  // name treated so.
  ok &= RegisterGUICfgType<CListBoxCfg>("ListBox");
  ok &= RegisterGUICfgType<CNumberCfg>("Number");
  ok &= RegisterGUICfgType<CPushButtonCfg>("PushButton");
  ok &= RegisterGUICfgType<CMovingTextCfg>("MovingText");
  ok &= RegisterGUICfgType<CClockCfg>("Clock");
  ok &= RegisterGUICfgType<CBufferCfg>("Buffer");
  ok &= RegisterGUICfgType<CMessageBoxCfg>("MessageBox");
  ok &= RegisterGUICfgType<CPlayerFaceCfg>("PlayerFace");
  ok &= RegisterGUICfgType<CScrollBarCfg>("ScrollBar");
  ok &= RegisterGUICfgType<CLoadBarCfg>("LoadBar");
  ok &= RegisterGUICfgType<CCropCfg>("Crop");
  ok &= RegisterGUICfgType<CZoumadengCfg>("Zoumadeng");
  // The binders cover fifteen of the seventeen record names. Their order differs from that of the
  // records, so compare by name, not by position, when adding a type.
  ok &= RegisterGuiBinderType<CCfgGUI>("Gui");
  ok &= RegisterGuiBinderType<CCfgStyleCtrl>("StyleCtrl");
  ok &= RegisterGuiBinderType<CCfgTextCtrl>("TextCtrl");
  ok &= RegisterGuiBinderType<CCfgBMText>("BMText");
  ok &= RegisterGuiBinderType<CCfgCrop>("Crop");
  ok &= RegisterGuiBinderType<CCfgBuffer>("Buffer");
  ok &= RegisterGuiBinderType<CCfgLoadBar>("LoadBar");
  ok &= RegisterGuiBinderType<CCfgNumber>("Number");
  ok &= RegisterGuiBinderType<CCfgZoumadeng>("Zoumadeng");
  ok &= RegisterGuiBinderType<CCfgEditCtrl>("EditCtrl");
  ok &= RegisterGuiBinderType<CCfgMovingText>("MovingText");
  ok &= RegisterGuiBinderType<CCfgScrollBar>("ScrollBar");
  ok &= RegisterGuiBinderType<CCfgClock>("Clock");
  ok &= RegisterGuiBinderType<CCfgMessageBox>("MessageBox");
  ok &= RegisterGuiBinderType<CCfgPlayerFace>("PlayerFace");
  return ok;
}

namespace {

// The shared library links this source whole, so the program's table is
// filled before anything loads a layout.
const bool registered = RegisterConfigTypes();

}  // namespace
