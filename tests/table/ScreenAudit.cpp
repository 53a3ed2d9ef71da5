/*
 * Audits the layout of a widget tree against a picture of its rendered frame. The constructor
 * walks the tree once, recording shown texts with the rectangle of their glyphs and shown panels
 * that have a picture, then marks the texts which a crop or a later panel hides. The query methods
 * read those records, or walk the tree again from the root, and return one sentence per fault, so
 * an empty list means nothing was found. Widgets are kept as plain pointers and must outlive the
 * audit. Rectangles are in widget units; the scale converts them to pixels.
 */
#include "tests/table/ScreenAudit.h"

#include "GUI/Source/CBMTextSprite.h"
#include "GUI/Source/TrueTypeLabel.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include "platform/engine/render/TextRenderer.h"

#include "table/widgets/uiCrop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace {

// A widget can be visible itself yet sit in a hidden parent, so the whole chain up to the root has
// to agree. Null counts as not shown.
bool Shown(const GUI* widget) {
  for (const GUI* w = widget; w; w = w->GetParent())
    if (!w->IsVisible()) return false;
  return widget != nullptr;
}

// An empty string is blank too, since all_of holds for an empty range.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
}

// Relative luminance of an sRGB colour, as the readability guidelines define it.
double Luminance(int r, int g, int b) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 21 for
// black on white: 1.05 / 0.05.
double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::string Name(const ScreenAudit::Text& t) { return (t.key.empty() ? "" : t.key + " ") + "\"" + t.text + "\""; }

// The glyphs' place inside a box of size box for a text of size ink.
float Aligned(int alignment, float start, float box, float ink) {
  // With start 10, box 100 and ink 40, alignment 1 centres at 40, alignment 2 ends flush at 70 and
  // anything else stays at 10.
  if (alignment == 1) return start + (box - ink) / 2;
  if (alignment == 2) return start + box - ink;
  return start;
}

// The nearest panel with a picture of its own above the widget.
const GUI* PanelOf(const GUI* widget) {
  for (const GUI* w = widget->GetParent(); w; w = w->GetParent()) {
    const auto* style = dynamic_cast<const uiStyleCtrl*>(w);
    if (style && *w->GetResName() != '\0') return w;
  }
  return nullptr;
}

// True when a crop above the text cuts all of it away (a row scrolled out
// of its list).
bool CroppedAway(const ScreenAudit::Text& t) {
  // One crop that misses the text is enough, and merely touching edges count as a miss. A partly
  // cropped text is not hidden and keeps its full rectangle.
  for (const GUI* w = t.widget->GetParent(); w; w = w->GetParent()) {
    if (!dynamic_cast<const uiCrop*>(w)) continue;
    Rect crop;
    w->GetWorldRectInScale(crop);
    if (t.right <= crop.left || t.left >= crop.right || t.bottom <= crop.top || t.top >= crop.bottom) return true;
  }
  return false;
}

// A widget contains itself.
bool Contains(const GUI* ancestor, const GUI* widget) {
  for (const GUI* w = widget; w; w = w->GetParent())
    if (w == ancestor) return true;
  return false;
}

}  // namespace

ScreenAudit::ScreenAudit(const GUI* root, engine::Image pixels, float scale)
    : m_root(root), m_pixels(std::move(pixels)), m_scale(scale) {
  Collect(root);
  // Needs the finished walk, because a text can be covered by a panel that is collected after it.
  for (std::size_t i = 0; i < m_texts.size(); ++i)
    m_texts[i].hidden = CroppedAway(m_texts[i]) || Covered(m_texts[i], m_orders[i]);
}

bool ScreenAudit::Covered(const Text& text, int order) const {
  // A single panel must enclose the whole text; two that cover it only jointly do not hide it.
  return std::any_of(m_panels.begin(), m_panels.end(), [&](const Panel& p) {
    return p.order > order && !Contains(p.widget, text.widget) && p.left <= text.left && p.top <= text.top &&
           p.right >= text.right && p.bottom >= text.bottom;
  });
}

void ScreenAudit::Collect(const GUI* widget) {
  if (!widget || !widget->IsVisible()) return;
  // Taken before the children are visited, so a parent numbers lower than its children and an
  // earlier sibling's subtree lower than a later one's. Covered treats a higher number as drawn on
  // top.
  const int order = m_next++;
  Rect drawn;
  widget->GetWorldRectInScale(drawn);
  if (dynamic_cast<const uiStyleCtrl*>(widget) && *widget->GetResName() != '\0' && Shown(widget))
    m_panels.push_back({widget, order, drawn.left, drawn.top, drawn.right, drawn.bottom});
  for (GUI* child = widget->GetNextChild(nullptr); child; child = widget->GetNextChild(child)) Collect(child);
  if (!Shown(widget)) return;
  Text text;
  text.widget = widget;
  text.key = widget->GetCaption();
  if (auto* label = dynamic_cast<uiTextCtrl*>(const_cast<GUI*>(widget))) {
    text.text = label->GetText() ? label->GetText() : "";
    text.colour = label->GetTextColor();
    auto* node = dynamic_cast<engine::TTFLabel*>(widget->GetNode());
    if (!node || Blank(text.text)) return;
    engine::TextRenderer::Request request = node->getRequest();
    const float boxW = request.boxWidth, boxH = request.boxHeight;
    // The box size was saved above because the request is now changed: without a height the text
    // wraps to its full length, and without a width as well it measures as a single line.
    request.boxHeight = 0;
    const engine::TextRenderer::Size wrapped = engine::TextRenderer::measure(request);
    request.boxWidth = 0;
    const engine::TextRenderer::Size line = engine::TextRenderer::measure(request);
    // A 300 wide line in a 200 wide box wraps, so its glyphs are taken to fill 200.
    const float w = boxW > 0 ? std::min<float>(line.width, boxW) : line.width;
    const float h = boxH > 0 ? std::min<float>(wrapped.height, boxH) : wrapped.height;
    // One unit of excess is tolerated: in a box 40 high, 41 passes and 42 is cut.
    text.cut = boxH > 0 && wrapped.height > boxH + 1;
    // Converts label units to drawn ones: a box 200 wide drawn 100 wide gives 0.5.
    const float sx = boxW > 0 ? (drawn.right - drawn.left) / boxW : 1;
    const float sy = boxH > 0 ? (drawn.bottom - drawn.top) / boxH : 1;
    text.left = Aligned(request.horizontalAlignment, drawn.left, boxW * sx, w * sx);
    text.top = Aligned(request.verticalAlignment, drawn.top, boxH * sy, h * sy);
    text.right = text.left + w * sx;
    text.bottom = text.top + h * sy;
  } else if (auto* bitmap = dynamic_cast<uiBMText*>(const_cast<GUI*>(widget))) {
    text.text = bitmap->GetText() ? bitmap->GetText() : "";
    text.colour = bitmap->GetTextColor();
    if (Blank(text.text)) return;
    text.left = drawn.left, text.top = drawn.top, text.right = drawn.right, text.bottom = drawn.bottom;
    // The glyphs run out of the box when wider (a text that cannot wrap)
    // or taller (wrapped onto more lines than the box holds).
    if (auto* box = dynamic_cast<CBMTextSprite*>(widget->GetNode()); box && box->getBMFont()) {
      const engine::Node* glyphs = box->getBMFont();
      text.cut = glyphs->getContentSize().width * glyphs->getScaleX() > widget->GetGuiW() + 1 ||
                 glyphs->getContentSize().height * glyphs->getScaleY() > widget->GetGuiH() + 1;
    }
  } else {
    return;
  }
  // The two lists share their index, so both must grow together. Children were pushed first, so
  // the lists do not run in ascending order.
  m_texts.push_back(text);
  m_orders.push_back(order);
}

std::vector<std::string> ScreenAudit::Overlaps() const {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < m_texts.size(); ++i)
    for (std::size_t j = i + 1; j < m_texts.size(); ++j) {
      const Text& a = m_texts[i];
      const Text& b = m_texts[j];
      if (a.hidden || b.hidden) continue;
      const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      // Rectangles sharing at most one unit are let through, such as 0 to 50 beside 49 to 90.
      if (w <= 1 || h <= 1) continue;
      const GUI* panelA = PanelOf(a.widget);
      const GUI* panelB = PanelOf(b.widget);
      // A pair counts only if each text's nearest panel also holds the other, so a text on a popup
      // may lie over one on the page behind it.
      if (panelA && !Contains(panelA, b.widget)) continue;
      if (panelB && !Contains(panelB, a.widget)) continue;
      faults.push_back(Name(a) + " over " + Name(b));
    }
  return faults;
}

std::vector<std::string> ScreenAudit::Cut() const {
  std::vector<std::string> faults;
  // Hidden texts are reported here as well.
  for (const Text& t : m_texts)
    if (t.cut) faults.push_back(Name(t) + " needs more room than its box");
  return faults;
}

std::vector<std::string> ScreenAudit::OffScreen() const {
  std::vector<std::string> faults;
  const float width = m_pixels.width() / m_scale, height = m_pixels.height() / m_scale;
  constexpr float kSlack = 0.5f;  // rounding of the frame's scale
  for (const Text& t : m_texts) {
    if (t.hidden) continue;
    const bool inside = t.left >= -kSlack && t.top >= -kSlack && t.right <= width + kSlack && t.bottom <= height + kSlack;
    // A text wholly outside the frame is accepted; only one that straddles an edge is a fault.
    const bool away = t.right <= 0 || t.bottom <= 0 || t.left >= width || t.top >= height;
    if (!inside && !away) faults.push_back(Name(t) + " is cut by the screen's edge");
  }
  return faults;
}

std::vector<std::string> ScreenAudit::Hollow(const std::vector<std::string>& pictures) const {
  std::vector<std::string> faults;
  // Looks at direct children only; one visible child is enough, whatever it holds.
  const auto anyShown = [](const GUI* panel) {
    for (GUI* child = panel->GetNextChild(nullptr); child; child = panel->GetNextChild(child))
      if (child->IsVisible()) return true;
    return false;
  };
  std::vector<const GUI*> open{m_root};
  while (!open.empty()) {
    const GUI* widget = open.back();
    open.pop_back();
    // Skipping a hidden widget skips its whole subtree, as its children are never pushed.
    if (!widget || !widget->IsVisible()) continue;
    const std::string picture = widget->GetResName();
    if (std::find(pictures.begin(), pictures.end(), picture) != pictures.end() && !anyShown(widget)) {
      Rect drawn;
      widget->GetWorldRectInScale(drawn);
      char place[64];
      std::snprintf(place, sizeof place, " at (%.0f, %.0f)", drawn.left, drawn.top);
      faults.push_back(picture + place + " shows nothing inside");
    }
    for (GUI* child = widget->GetNextChild(nullptr); child; child = widget->GetNextChild(child)) open.push_back(child);
  }
  return faults;
}

std::vector<std::string> ScreenAudit::Under(const GUI* cover) const {
  std::vector<std::string> faults;
  if (!Shown(cover)) return faults;
  Rect over;
  cover->GetWorldRectInScale(over);
  std::vector<const GUI*> open{m_root};
  while (!open.empty()) {
    const GUI* widget = open.back();
    open.pop_back();
    if (!widget || !widget->IsVisible() || Contains(cover, widget)) continue;
    // Children are queued before the tests below, so they are still checked when their parent is
    // passed over.
    for (GUI* child = widget->GetNextChild(nullptr); child; child = widget->GetNextChild(child)) open.push_back(child);
    if (*widget->GetResName() == '\0' || Contains(widget, cover)) continue;
    Rect drawn;
    widget->GetWorldRectInScale(drawn);
    const bool apart = drawn.right <= over.left || over.right <= drawn.left || drawn.bottom <= over.top ||
                       over.bottom <= drawn.top;
    // A widget enclosing the cover serves as its background and is fine. For a cover from 10 to 50
    // across, one from 0 to 100 passes if it also encloses it vertically, while one from 40 to 90
    // that meets it vertically is reported.
    if (apart || (drawn.left <= over.left && drawn.top <= over.top && over.right <= drawn.right &&
                  over.bottom <= drawn.bottom))
      continue;
    faults.push_back(std::string(widget->GetCaption()) + " (" + widget->GetResName() + ") under " +
                     cover->GetCaption());
  }
  return faults;
}

double ScreenAudit::Contrast(const Text& text) const {
  // What lies behind the glyphs is the colour most of the box shows.
  std::map<int, int> votes;
  int best = -1, bestVotes = 0;
  // Clamped to the image so that no pixel outside it is read.
  const int x0 = std::max(0, static_cast<int>(text.left * m_scale));
  const int y0 = std::max(0, static_cast<int>(text.top * m_scale));
  const int x1 = std::min(m_pixels.width(), static_cast<int>(text.right * m_scale));
  const int y1 = std::min(m_pixels.height(), static_cast<int>(text.bottom * m_scale));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const engine::Image::Color c = m_pixels.pixel(x, y);
      // Keeps the top five bits of each channel so that near shades vote together: (200, 100, 50)
      // becomes 25, 12, 6.
      const int bucket = (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
      if (++votes[bucket] > bestVotes) bestVotes = votes[bucket], best = bucket;
    }
  // No pixel of the text lies in the frame, so the highest possible ratio keeps it from counting
  // as faint.
  if (best < 0) return 21;
  // Returns to the middle of the bucket: 25 becomes 204, standing for 200 to 207.
  const auto spread = [](int five) { return five << 3 | 4; };
  const double back = Luminance(spread(best >> 10 & 31), spread(best >> 5 & 31), spread(best & 31));
  const double ink = Luminance(text.colour >> 16 & 0xFF, text.colour >> 8 & 0xFF, text.colour & 0xFF);
  return Ratio(back, ink);
}

std::vector<std::string> ScreenAudit::Faint() const {
  std::vector<std::string> faults;
  for (const Text& t : m_texts) {
    // The pixels at a hidden text's place belong to something else, so its contrast would mean
    // nothing.
    if (t.hidden) continue;
    const double ratio = Contrast(t);
    if (ratio >= 3) continue;
    char line[64];
    std::snprintf(line, sizeof line, " stands out only %.2f : 1", ratio);
    faults.push_back(Name(t) + line);
  }
  return faults;
}
