#pragma once
// The D-pad navigator of a configured screen on a TV box: an invisible
// widget on top of the screen's root widget that keeps the widgets which
// may take the focus, each with its TV weight (layer x 1000 + row x 100 +
// priority), moves the key focus and the focus frame among them with the
// arrow keys and replays a tap on the focused widget on OK.
//
//   uiTVTool* tool = uiTVTool::CreateOneTVTool(rootBinder);  // null on failure
//   tool->AppendTVGui(okButton, 1101);   // layer 1, row 11, priority 1
//   tool->AutoChooseFocus();             // the best widget of the top layer
//
// The registry, the visibility cache and both focuses hold widget handles
// (HandleRegistry), ordered by handle: ties fall to construction order, and
// a widget destroyed while registered simply drops out of every scan. The
// tool is a child of the root widget and dies with it; the focus frame is
// its own child. Main thread only.

#include "GUI/Source/GUI.h"

#include <map>
#include <vector>

class CBinder;

class uiTVTool : public GUI {
  GUI_DECLARE_CLASS(uiTVTool)

 public:
  // The switch's value on a TV box.
  static constexpr int TV_MODE_ON = 1;

  // Set by every load of a screen root from its document's "TVMode" (0
  // when absent).
  static int ms_nTVMode;

  using GuiList = std::vector<GUI*>;

  // A tool on top of the root binder's widget, shown and passing touches
  // through; null without root widget or when a creation step fails.
  static uiTVTool* CreateOneTVTool(CBinder* root);

  void SetRoot(CBinder* root) { m_lpRoot = root; }
  CBinder* GetRoot() const { return m_lpRoot; }

  // Registers (or re-weights) the widget and caches its visibility; null
  // is ignored.
  void AppendTVGui(GUI* widget, long weight);
  void RemoveTVGui(GUI* widget);
  // The registered weight; 0 for null or an unregistered widget.
  long GetTVWeight(const GUI* widget) const;

  // Focus (each does nothing while the tool is disabled) -------------------

  // Command 1023 (0, 1) to the old key focus, then (0, 0) to the new one.
  void SetKeyFocusGui(GUI* widget);
  GUI* GetKeyFocusGui() const { return FromHandle(m_nKeyFocus); }
  // Frames the widget, or hides the frame for null.
  void SetCircleFocusGui(GUI* widget);
  GUI* GetCircleFocusGui() const { return FromHandle(m_nCircleFocus); }
  // Sizes the tool and the frame to the circle focus's world rectangle.
  void ArrangeCircleFocus();
  GUI* GetFocusFrame() const { return FromHandle(m_nFrame); }

  // Takes the scene's key focus and focuses the face layer's default.
  void AutoChooseFocus();
  void EnableTVTool(signed char on);
  signed char IsTVToolEnabled() const { return m_bEnable; }
  // The tool takes keys (on) or not; on also takes the scene's key focus,
  // then move 3 runs the up move and 4 the down move.
  void EnableTVKey(signed char on, long move);

  // Moves ---------------------------------------------------------------------

  void OnKeyLeft();
  void OnKeyRight();
  void OnKeyUp();
  void OnKeyDown();
  // Press, release and click at the circle focus's centre, each followed
  // by the matching command 36 to its owners.
  void OnKeyOK();

  // Searches ------------------------------------------------------------------

  GUI* FindLeftGui();
  GUI* FindRightGui();
  GUI* FindUpGui();
  GUI* FindDownGui();
  void FindFaceLayerGuis(GuiList& out);
  GUI* FindFaceLayerFocus();
  GUI* FindFocus(const GuiList& list);
  void FindMaxTVGuis(const GuiList& in, GuiList& out);
  void FindSameRowGuis(GUI* widget, GuiList& out);
  void FindUpRowGuis(GUI* widget, GuiList& out, bool wrap);
  void FindDownRowGuis(GUI* widget, GuiList& out, bool wrap);
  void FindMinRowGuis(GuiList& out);
  void FindMaxRowGuis(GuiList& out);
  GUI* FindLeftNearGui(GUI* from, const GuiList& list, bool wrap);
  GUI* FindRightNearGui(GUI* from, const GuiList& list, bool wrap);
  GUI* FindUpNearGui(GUI* from, const GuiList& list, bool wrap);
  GUI* FindDownNearGui(GUI* from, const GuiList& list, bool wrap);

  // Tests ---------------------------------------------------------------------

  bool IsVisibleGUI(GUI* widget) const;
  bool IsCaptureGUI(GUI* widget) const;
  bool IsVisibleChanged(GUI* widget) const;

  // Toolkit hooks ---------------------------------------------------------------

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnKeyDown(UINT key, UINT value) override;

 private:
  // One axis and sense of the nearest-widget search.
  struct Direction;
  struct Entry {
    GUI* widget;
    long weight;
  };

  // Visible and capturing, in one walk up to the root.
  bool IsEligible(GUI* widget) const;
  bool ParentsLeadToRoot(const GUI* widget) const;
  // The live eligible widgets with their weights, in registry order.
  template <typename Visit>
  void ForEachEligible(Visit visit);
  // The nearest row above (up) or below the widget's in its layer.
  void FindNextRowGuis(GUI* widget, GuiList& out, bool wrap, bool up);
  // The face layer's widget whose weight beats every other's.
  template <typename Better>
  GUI* FindBestInFaceLayer(Better better);
  GUI* FindNearGui(GUI* from, const GuiList& list, bool wrap, const Direction& direction);
  GUI* FindSidewaysGui(bool left);
  GUI* FindVerticalGui(bool up);
  // The eligible widgets into m_vctEligible, in registry order.
  void CollectEligible();
  // The layer of the largest weight there.
  long FaceLayerOfEligible() const;
  // The circle focus, else the key focus: where a search starts.
  GUI* StartOfSearch() const;
  void MoveTo(GUI* widget);
  // Refreshes the visibility cache and drops the widgets destroyed since.
  void RefreshRegistry();
  void SendFocus(GUI* widget, DWORD taken);

  CBinder* m_lpRoot = nullptr;
  UINT m_nFrame = 0;
  std::map<UINT, long> m_mapWeight;
  std::map<UINT, signed char> m_mapVisible;
  UINT m_nKeyFocus = 0;
  UINT m_nCircleFocus = 0;
  signed char m_bEnable = 1;
  // Scratch of the scans, kept to spare an allocation every frame.
  std::vector<Entry> m_vctEligible;
};
