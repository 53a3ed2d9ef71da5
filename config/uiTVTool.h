#pragma once
// The TV-remote focus tool of a configured screen. So far it holds the
// TV-mode switch, which every load of a screen root sets from its
// document's "TVMode" (0 when absent; 1 is TV mode), the registry of the
// widgets that may take the focus with their TV weights, and the two
// focus links that the binders forward to; moving the focus with the
// D-pad belongs to the navigator that derives from it.
//
//   tool->AppendTVGui(okButton, 1101);   // layer 1, row 1, priority 1
//   binder->SetTVKeyFocus(okButton);      // through the tree's tool

#include "GUI/Source/GUI.h"

#include <map>

class uiTVTool : public GUI {
 public:
  // The switch's value on a TV box.
  static constexpr int TV_MODE_ON = 1;

  static int ms_nTVMode;

  // Registers the widget with the weight, replacing an earlier one.
  void AppendTVGui(GUI* widget, long weight);
  // Forgets the widget and drops it as a focus.
  void RemoveTVGui(GUI* widget);
  // The weight of a registered widget; 0 when it is not registered.
  long GetTVWeight(const GUI* widget) const;
  void SetCircleFocusGui(GUI* widget) { m_lpCircleFocus = widget; }
  GUI* GetCircleFocusGui() const { return m_lpCircleFocus; }
  void SetKeyFocusGui(GUI* widget) { m_lpKeyFocus = widget; }
  GUI* GetKeyFocusGui() const { return m_lpKeyFocus; }
  // on: the tool handles the keys; mode 3 or 4 also says the focus goes on
  // upwards or downwards.
  void EnableTVKey(signed char on, long mode) {
    m_bKeyEnabled = on;
    m_nKeyMode = mode;
  }
  signed char IsTVKeyEnabled() const { return m_bKeyEnabled; }
  long GetTVKeyMode() const { return m_nKeyMode; }

 private:
  std::map<const GUI*, long> m_mapWeight;
  GUI* m_lpCircleFocus = nullptr;
  GUI* m_lpKeyFocus = nullptr;
  signed char m_bKeyEnabled = 1;
  long m_nKeyMode = 0;
};
