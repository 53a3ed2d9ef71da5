// uiTVTool: the visibility tests and the searches for the next focus.
#include "config/uiTVTool.h"

#include "config/CBinder.h"

#include "GUI/Source/Saturate.h"

#include <cstdlib>

namespace {

// A weight packs three parts: thousands for the layer, hundreds for the row and the last two
// digits for the priority. For example 2345 is layer 2, row 3, priority 45.
constexpr long kLayerUnit = 1000;
constexpr long kRowUnit = 100;

long LayerOf(long weight) { return weight / kLayerUnit; }
// Keeps the layer digits, so 2345 gives 23 and 1345 gives 13: equal results mean the same row of
// the same layer.
long RowOf(long weight) { return weight / kRowUnit; }
long PriorityOf(long weight) { return weight % kRowUnit; }

struct Centre {
  int x;
  int y;
};

Centre CentreOf(const GUI* widget) {
  const Point at = widget->GetWorldPos();
  return {TruncateToLong(at.x + widget->GetGuiW() / 2), TruncateToLong(at.y + widget->GetGuiH() / 2)};
}

}  // namespace

// The axis the search runs along, and its sense: -1 looks towards smaller
// coordinates (left, up), +1 towards larger ones (right, down).
struct uiTVTool::Direction {
  bool vertical;
  int sense;

  // The coordinate along the search, signed so that "nearer" is smaller.
  int Along(const Centre& c) const { return sense * (vertical ? c.y : c.x); }
  int Across(const Centre& c) const { return vertical ? c.x : c.y; }
};

namespace {

constexpr int kTowardsSmaller = -1;
constexpr int kTowardsLarger = 1;

}  // namespace

// Tests ---------------------------------------------------------------------------

bool uiTVTool::ParentsLeadToRoot(const GUI* widget) const {
  const GUI* rootGui = m_lpRoot->GetGui();
  // The walk starts at the parent, so callers must test the widget's own flags, and the root
  // widget itself fails unless it has the root above it.
  for (const GUI* up = widget->GetParent(); up; up = up->GetParent()) {
    // The root is matched before any flags are read, so its own render and capture state does not
    // count.
    if (up == rootGui) return true;
    if (!up->IsRender() || !up->IsCapture()) return false;
  }
  return false;
}

// Asks only for rendering from the widget itself, but ParentsLeadToRoot wants both flags from each
// ancestor below the root. A drawn widget inside a parent without capture therefore counts as not
// visible.
bool uiTVTool::IsVisibleGUI(GUI* widget) const {
  if (!widget || !m_lpRoot || !m_lpRoot->GetGui() || !widget->IsRender()) return false;
  return ParentsLeadToRoot(widget);
}

bool uiTVTool::IsCaptureGUI(GUI* widget) const {
  if (!widget || !m_lpRoot || !m_lpRoot->GetGui() || !widget->IsCapture()) return false;
  return ParentsLeadToRoot(widget);
}

bool uiTVTool::IsEligible(GUI* widget) const {
  if (!widget || !m_lpRoot || !m_lpRoot->GetGui() || !widget->IsRender() || !widget->IsCapture()) {
    return false;
  }
  return ParentsLeadToRoot(widget);
}

bool uiTVTool::IsVisibleChanged(GUI* widget) const {
  if (!widget) return false;
  const auto found = m_mapVisible.find(widget->GetHandle());
  // A widget with no recorded state has nothing to differ from and counts as unchanged.
  if (found == m_mapVisible.end()) return false;
  return (found->second != 0) != IsVisibleGUI(widget);
}

// Layers and rows -------------------------------------------------------------------

template <typename Visit>
void uiTVTool::ForEachEligible(Visit visit) {
  for (const auto& [handle, weight] : m_mapWeight) {
    // An entry whose handle yields no widget is passed over. visit must not add or remove entries
    // of m_mapWeight during this loop.
    GUI* widget = FromHandle(handle);
    if (widget && IsEligible(widget)) visit(widget, weight);
  }
}

void uiTVTool::CollectEligible() {
  // The list is shared scratch, refilled on each call. FaceLayerOfEligible reads it, so this has
  // to run first.
  m_vctEligible.clear();
  ForEachEligible([&](GUI* widget, long weight) { m_vctEligible.push_back({widget, weight}); });
}

long uiTVTool::FaceLayerOfEligible() const {
  // With nothing eligible this stays 0 and layer 0 is reported.
  long top = 0;
  for (const Entry& e : m_vctEligible) {
    if (e.weight > top) top = e.weight;
  }
  return LayerOf(top);
}

void uiTVTool::FindFaceLayerGuis(GuiList& out) {
  out.clear();
  CollectEligible();
  const long layer = FaceLayerOfEligible();
  for (const Entry& e : m_vctEligible) {
    if (LayerOf(e.weight) == layer) out.push_back(e.widget);
  }
}

GUI* uiTVTool::FindFocus(const GuiList& list) {
  GUI* best = nullptr;
  // Starting at 0 with a strict comparison means that priority 0 never takes the focus, and that
  // the earlier widget wins a tie.
  long bestPriority = 0;
  for (GUI* widget : list) {
    if (!IsEligible(widget)) continue;
    const long priority = PriorityOf(GetTVWeight(widget));
    if (priority > bestPriority) {
      bestPriority = priority;
      best = widget;
    }
  }
  return best;
}

// FindFocus(FindFaceLayerGuis()) in one scan: it runs every frame.
GUI* uiTVTool::FindFaceLayerFocus() {
  CollectEligible();
  const long layer = FaceLayerOfEligible();
  GUI* best = nullptr;
  long bestPriority = 0;
  for (const Entry& e : m_vctEligible) {
    // For example weights 1150, 2105 and 2230 give layer 2, so 1150 is out despite its priority of
    // 50, and 2230 wins with 30 against 5.
    if (LayerOf(e.weight) == layer && PriorityOf(e.weight) > bestPriority) {
      bestPriority = PriorityOf(e.weight);
      best = e.widget;
    }
  }
  return best;
}

void uiTVTool::FindMaxTVGuis(const GuiList& in, GuiList& out) {
  // Cleared before the input is read, so both arguments must not be the same list.
  out.clear();
  long top = 0;
  for (GUI* widget : in) {
    if (IsEligible(widget) && PriorityOf(GetTVWeight(widget)) > top) {
      top = PriorityOf(GetTVWeight(widget));
    }
  }
  for (GUI* widget : in) {
    // Unlike FindFocus this accepts priority 0: when no eligible widget has more, all the eligible
    // ones are put out.
    if (IsEligible(widget) && PriorityOf(GetTVWeight(widget)) == top) out.push_back(widget);
  }
}

void uiTVTool::FindSameRowGuis(GUI* widget, GuiList& out) {
  out.clear();
  if (!widget) return;
  const long row = RowOf(GetTVWeight(widget));
  ForEachEligible([&](GUI* candidate, long weight) {
    if (RowOf(weight) == row) out.push_back(candidate);
  });
}

void uiTVTool::FindNextRowGuis(GUI* widget, GuiList& out, bool wrap, bool up) {
  out.clear();
  if (!widget) return;
  // Say this is 2230, with 2110, 2150 and 2340 eligible. Upwards 2150 is nearest and the result is
  // its whole row, 2110 and 2150; downwards it is 2340 alone.
  const long own = GetTVWeight(widget);
  GUI* nearest = nullptr;
  long best = 0;
  ForEachEligible([&](GUI* candidate, long weight) {
    if (LayerOf(weight) != LayerOf(own)) return;
    if (up ? RowOf(weight) >= RowOf(own) : RowOf(weight) <= RowOf(own)) return;
    // Above: the largest weight, from 0; below: the smallest, the first
    // candidate starting the search.
    if (up ? weight > best : (!nearest || weight < best)) {
      best = weight;
      nearest = candidate;
    }
  });
  if (nearest) {
    FindSameRowGuis(nearest, out);
  } else if (wrap && up) {
    // Going up from the first row wraps to the last. The wrap looks in the face layer, while the
    // scan above stays in the widget's own layer.
    FindMaxRowGuis(out);
  } else if (wrap) {
    FindMinRowGuis(out);
  }
}

void uiTVTool::FindUpRowGuis(GUI* widget, GuiList& out, bool wrap) {
  FindNextRowGuis(widget, out, wrap, true);
}

void uiTVTool::FindDownRowGuis(GUI* widget, GuiList& out, bool wrap) {
  FindNextRowGuis(widget, out, wrap, false);
}

template <typename Better>
GUI* uiTVTool::FindBestInFaceLayer(Better better) {
  GuiList face;
  FindFaceLayerGuis(face);
  GUI* best = nullptr;
  for (GUI* widget : face) {
    if (!best || better(GetTVWeight(widget), GetTVWeight(best))) best = widget;
  }
  return best;
}

void uiTVTool::FindMaxRowGuis(GuiList& out) {
  GUI* bottom = FindBestInFaceLayer([](long a, long b) { return a > b; });
  FindSameRowGuis(bottom, out);
}

void uiTVTool::FindMinRowGuis(GuiList& out) {
  GUI* top = FindBestInFaceLayer([](long a, long b) { return a < b; });
  FindSameRowGuis(top, out);
}

// Nearest widget in a direction -------------------------------------------------------

GUI* uiTVTool::FindNearGui(GUI* from, const GuiList& list, bool wrap, const Direction& direction) {
  if (!from) return nullptr;
  const Centre start = CentreOf(from);
  const GUI* keyFocus = GetKeyFocusGui();
  // The smallest signed coordinate wins, and the offset across only breaks ties. The first pass
  // admits only centres strictly beyond the start; the wrapping pass admits the others too and so
  // lands at the opposite end. Looking right from x 300 over 100 and 200 finds nothing, then wraps
  // to 100.
  const auto pass = [&](bool beyondOnly) -> GUI* {
    GUI* best = nullptr;
    int bestAlong = 0;
    int bestAcross = 0;
    for (GUI* widget : list) {
      // The key focus is never an answer, even when the search starts from the circle focus.
      if (widget == keyFocus) continue;
      const Centre c = CentreOf(widget);
      const int along = direction.Along(c);
      if (beyondOnly && along <= direction.Along(start)) continue;
      const int across = std::abs(direction.Across(c) - direction.Across(start));
      if (!best || along < bestAlong || (along == bestAlong && across < bestAcross)) {
        best = widget;
        bestAlong = along;
        bestAcross = across;
      }
    }
    return best;
  };
  if (GUI* found = pass(true)) return found;
  return wrap ? pass(false) : nullptr;
}

GUI* uiTVTool::FindLeftNearGui(GUI* from, const GuiList& list, bool wrap) {
  return FindNearGui(from, list, wrap, {false, kTowardsSmaller});
}

GUI* uiTVTool::FindRightNearGui(GUI* from, const GuiList& list, bool wrap) {
  return FindNearGui(from, list, wrap, {false, kTowardsLarger});
}

GUI* uiTVTool::FindUpNearGui(GUI* from, const GuiList& list, bool wrap) {
  return FindNearGui(from, list, wrap, {true, kTowardsSmaller});
}

GUI* uiTVTool::FindDownNearGui(GUI* from, const GuiList& list, bool wrap) {
  return FindNearGui(from, list, wrap, {true, kTowardsLarger});
}

// Direction searches --------------------------------------------------------------------

GUI* uiTVTool::StartOfSearch() const {
  GUI* circle = GetCircleFocusGui();
  return circle ? circle : GetKeyFocusGui();
}

GUI* uiTVTool::FindSidewaysGui(bool left) {
  GUI* key = GetKeyFocusGui();
  if (!key) return nullptr;
  GuiList row;
  FindSameRowGuis(key, row);
  return left ? FindLeftNearGui(StartOfSearch(), row, true)
              : FindRightNearGui(StartOfSearch(), row, true);
}

GUI* uiTVTool::FindVerticalGui(bool up) {
  GUI* key = GetKeyFocusGui();
  if (!key) return nullptr;
  GUI* from = StartOfSearch();
  GuiList row;
  FindSameRowGuis(key, row);
  // Rows come from weights, not positions, so widgets of one row can stand at different heights.
  // Those are tried first, without wrapping, before the row is left.
  if (GUI* inRow = up ? FindUpNearGui(from, row, false) : FindDownNearGui(from, row, false)) {
    return inRow;
  }
  GuiList next;
  if (up) {
    FindUpRowGuis(key, next, true);
  } else {
    FindDownRowGuis(key, next, true);
  }
  GuiList best;
  FindMaxTVGuis(next, best);
  // The next row need not lie on the searched side, above all after a wrap, so this search wraps
  // as well. Going down from y 400 to a row at y 50 finds nothing beyond and settles on y 50.
  return up ? FindUpNearGui(from, best, true) : FindDownNearGui(from, best, true);
}

GUI* uiTVTool::FindLeftGui() { return FindSidewaysGui(true); }
GUI* uiTVTool::FindRightGui() { return FindSidewaysGui(false); }
GUI* uiTVTool::FindUpGui() { return FindVerticalGui(true); }
GUI* uiTVTool::FindDownGui() { return FindVerticalGui(false); }
