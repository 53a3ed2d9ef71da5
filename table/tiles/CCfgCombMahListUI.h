#pragma once
// The configured claim choice list ("CombMahList"): a CombMahListUI on the
// node's nine-slice "Res" (a plain one without), its gaps, margins, tile
// set, gather and press sound at creation and live, its cancel button
// ("KW_BTN_COMB_LIST_CANCEL") found among its children once they are
// built, and the remote control's keys: left and right walk a focus over
// the melds and, one past the last, the cancel button (wrapping), OK
// presses the focused widget as a tap would, up and down hand the keys
// back to the TV tool.

#include "table/tiles/CCombMahListUICfg.h"
#include "table/tiles/CombMahListUI.h"

#include "config/CCfgBinder.h"

#include <string>

class CCfgCombMahListUI : public CCfgBinder<CombMahListUI, CCombMahListUICfg> {
 public:
  static constexpr const char* kCancelKey = "KW_BTN_COMB_LIST_CANCEL";

  void OnKeyDown(UINT key, UINT value) override;
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  void OnArrange() override;

  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

  // The meld at the focus index, or the cancel button one past the last
  // meld; null when there is none.
  HGUI GetFocusGui() const;
  std::size_t GetTVFocusIndex() const { return m_nTVFocus; }

 protected:
  void ApplyOwnAttributes(CCombMahListUICfg& cfg) override;

 private:
  // False for a name that is not one of the list's own attributes.
  bool ApplyAttribute(const std::string& name, const CCombMahListUICfg& cfg);
  // The melds, and the cancel button when there is one.
  std::size_t FocusCount() const;
  void PressFocusGui();

  std::size_t m_nTVFocus = 0;
};
