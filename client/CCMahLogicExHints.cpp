// CCMahLogicEx: the guides of the waiting-tile hints, an arrow and a
// bubble that point at a marked tile and glide toward it while their
// counter in the settings store is at most 4.

#include "client/CCMahLogicEx.h"

#include "client/IMahViews.h"

#include "app/bridge/SysFunc.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kGuidedGlides = 4;
// Serves both as the gap between arrow and tile centre and as the length of the glide, so a glide
// ends with the arrow's tip at the centre.
constexpr float kLift = 20;
constexpr UINT kGlideFrames = 80;

// The counter's value: 0 when it is missing or no number. With save, a
// missing counter is stored as "0".
int LoadCounter(const char* key, bool save) {
  std::string text;
  if (!SysFunc::LoadStringData(key, text)) {
    if (save) SysFunc::SaveStringData(key, "0");
    return 0;
  }
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // No digits at the start means 0, while trailing text is ignored: "abc" gives 0 and "3x" gives
  // 3.
  return end == text.c_str() ? 0 : static_cast<int>(value);
}

struct Centre {
  int x, y;
};

// The tile's centre in world coordinates, cut toward zero.
Centre CentreOf(const GUI& tile) {
  const Size size = tile.GetSize();
  return {static_cast<int>(tile.GetWorldPosX() + size.cx * 0.5F),
          static_cast<int>(tile.GetWorldPosY() + size.cy * 0.5F)};
}

}  // namespace

// The last two are references to members of the logic object, so a Guide can be a short-lived,
// even const, value and still update the running glide and its direction.
struct CCMahLogicEx::Guide {
  const char* arrow;
  const char* bubble;
  const char* counter;
  int& movement;
  unsigned char& flipped;
};

// Any key other than the first one tested gets the other guide, so callers must pass one of the
// two arrow keys.
CCMahLogicEx::Guide CCMahLogicEx::GuideOf(const std::string& arrow) {
  if (arrow == "GuiderArrowAlready4")
    return {"GuiderArrowAlready4", "GuiderHintMahAlready4", "KW_DATA_HINT_MAH_ALREADY4",
            m_nHintAlready4Move, m_bHintAlready4Flipped};
  return {"GuiderArrowExist", "GuiderHintMahExist", "KW_DATA_HINT_MAH_EXIST", m_nHintExistMove,
          m_bHintExistFlipped};
}

bool CCMahLogicEx::SetHintMahExist(const std::string& key, unsigned char mah, signed char show,
                                   unsigned char area) {
  const bool result = CCMahLogic::SetHintMahExist(key, mah, show, area);
  // Loaded with save on, so the counter exists in the store from the first hint on, even if no
  // glide ever finishes.
  const int count = LoadCounter("KW_DATA_HINT_MAH_EXIST", true);
  if (show == 0) {
    if (count <= kGuidedGlides) ShowHintExist(0, 0, 0);
    return result;
  }
  GUI* tile = IMahViews::Get().GetOneExist(FindGui("", key), mah);
  if (tile != nullptr && count <= kGuidedGlides) {
    const Centre centre = CentreOf(*tile);
    ShowHintExist(1, centre.x, centre.y);
  }
  return result;
}

bool CCMahLogicEx::SetHintMahAlready4(const std::string& key, const ALREADY4DATA& data,
                                      unsigned char show) {
  const bool result = CCMahLogic::SetHintMahAlready4(key, data, show);
  // Once the counter is past the limit the guide stays away, and only the base class's hint is
  // left.
  if (LoadCounter("KW_DATA_HINT_MAH_ALREADY4", true) > kGuidedGlides) return result;
  // The arrow goes to the tile whatever show says: the records that reach
  // here are the ones to point at.
  if (GUI* tile = IMahViews::Get().GetAlready4(FindGui("", key), data)) {
    const Centre centre = CentreOf(*tile);
    ShowHintAlready4(1, centre.x, centre.y);
  }
  return result;
}

void CCMahLogicEx::ShowHintExist(signed char show, int x, int y) {
  PlaceGuide(GuideOf("GuiderArrowExist"), show, x, y);
}

void CCMahLogicEx::ShowHintAlready4(signed char show, int x, int y) {
  PlaceGuide(GuideOf("GuiderArrowAlready4"), show, x, y);
}

// Does nothing unless both widgets exist. The point is the tile's centre; hiding ignores it.
void CCMahLogicEx::PlaceGuide(const Guide& guide, signed char show, int x, int y) {
  GUI* arrow = FindGui("", guide.arrow);
  GUI* bubble = FindGui("", guide.bubble);
  if (arrow == nullptr || bubble == nullptr) return;
  // -1 means no glide is known. An old glide has to stop first, or it would go on moving the arrow
  // away from its new place.
  if (guide.movement != -1) arrow->StopAction(static_cast<UINT>(guide.movement));
  if (show == 0) {
    arrow->SetRender(0);
    bubble->SetRender(0);
    guide.movement = -1;
    return;
  }
  arrow->SetRender(1);
  bubble->SetRender(1);
  arrow->SetRotation(0);
  const Size a = arrow->GetSize();
  const Size b = bubble->GetSize();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  // The arrow ends 20 above the centre, and the bubble is centred on the arrow's top edge. For a
  // centre at (400, 300), an arrow of 40 by 60 and a bubble of 120 by 80, the arrow goes to (380,
  // 220) and the bubble to (340, 180).
  arrow->SetWorldPos(fx - a.cx * 0.5f, fy - a.cy - kLift);
  bubble->SetWorldPos(fx - b.cx * 0.5f, fy - a.cy - b.cy * 0.5f - kLift);
  guide.flipped = 0;
  // The bubble reaches higher than the arrow, so its top decides. With the sizes above and a
  // centre at y 100 it would stand at -20, so the pair flips: arrow at 120, bubble at 140.
  if (bubble->GetWorldPosY() < 0) {
    // No room above the tile: the arrow stands below it, pointing up.
    guide.flipped = 1;
    arrow->SetRotation(180);
    arrow->SetWorldPos(fx - a.cx * 0.5f, fy + kLift);
    bubble->SetWorldPos(fx - b.cx * 0.5f, fy + a.cy - b.cy * 0.5f + kLift);
  }
  // Read after the placing above, because the glide runs in start coordinates and goes 20 from
  // there toward the tile.
  const Point start = arrow->GetStartPos();
  guide.movement = static_cast<int>(arrow->AutoSlowDownMoveTo(
      start.x, guide.flipped != 0 ? start.y - kLift : start.y + kLift, kGlideFrames, 0));
  // Only the bubble is pushed back into the window; moving the arrow would make it point beside
  // the tile.
  CheckGUIInScene(bubble);
}

// Counts the finished glide and either repeats it or ends the guide. From a stored 0, the first
// four ends store 1 to 4 and glide again; the fifth stores 5, hides both widgets and keeps the
// guide from coming back.
void CCMahLogicEx::OnHintGlideEnd(const std::string& key) {
  const Guide guide = GuideOf(key);
  const int count = LoadCounter(guide.counter, false) + 1;
  SysFunc::SaveStringData(guide.counter, std::to_string(count).c_str());
  GUI* arrow = FindGui("", guide.arrow);
  if (arrow != nullptr && count <= kGuidedGlides) {
    const Point end = arrow->GetStartPos();
    // The arrow now stands at the glide's end, so it goes back 20 against the direction of travel
    // and runs to the same end again.
    arrow->SetStartPos(end.x, guide.flipped != 0 ? end.y + kLift : end.y - kLift);
    guide.movement = static_cast<int>(arrow->AutoSlowDownMoveTo(end.x, end.y, kGlideFrames, 0));
    return;
  }
  if (GUI* bubble = FindGui("", guide.bubble)) bubble->SetRender(0);
  if (arrow != nullptr) arrow->SetRender(0);
  guide.movement = -1;
}

bool CCMahLogicEx::CheckGUIInScene(GUI* widget) {
  if (widget == nullptr || getfw() == nullptr) return false;
  const Size window = getfw()->GetSize();
  const Size size = widget->GetSize();
  Point at = widget->GetWorldPos();
  if (at.x < 0) at.x = 0;
  if (at.y < 0) at.y = 0;
  // Checked after the left and top edges, so it has the last word. In a window 800 wide, a widget
  // 120 wide at x 750 moves to 680.
  if (at.x > window.cx - size.cx) at.x = window.cx - size.cx;
  if (at.y > window.cy - size.cy) at.y = window.cy - size.cy;
  widget->SetWorldPos(at);
  return true;
}
