/*
 * Draws tile bodies and faces, collects them in one atlas per gather and finally copies everything
 * into a single shared texture. The constructor does this drawing once, and tile and write
 * afterwards only read the stored pictures. Within a gather's atlas the order is fixed: four
 * bodies, the faces in faceValues() order, the same faces darkened, four joker frames and, for one
 * gather, a veil. Only the first index of each run is kept, and every other picture is found by
 * adding an offset. A change of that order must therefore be made in the constructor, in tile and
 * in write together.
 */
#include "assets/gen/TileSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr Color kIvory = Color::rgb(0xFBF6E6);
constexpr Color kIvoryEdge = Color::rgb(0xD8CBA8);
constexpr Color kIvoryLine = Color::rgb(0xB9AA85);
constexpr Color kGreen = Color::rgb(0x2F8F5B);
constexpr Color kGreenDark = Color::rgb(0x1B5E3A);
constexpr Color kGreenLight = Color::rgb(0x4DAF77);
constexpr Color kInk = Color::rgb(0x1B2459);
constexpr Color kRed = Color::rgb(0xC62A1F);
constexpr Color kDotGreen = Color::rgb(0x1F8A4C);
constexpr Color kDotBlue = Color::rgb(0x1F4FA3);
constexpr Color kGold = Color::rgb(0xF2B632);
// Disabled tiles and faces are this much darker.
constexpr float kDark = 0.6f;

// Each numeral is three UTF-8 bytes and a closing zero, which is why the inner size is 4. The
// index is the rank less one.
constexpr char kNumerals[][4] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// A position as a fraction of the face's width and height, measured from the top left.
struct Spot {
  float x, y;
};

// The classic placements of dots and sticks, in the face's unit square.
const std::vector<Spot>& spots(int count) {
  static const std::vector<std::vector<Spot>> table = {
      {{0.5f, 0.5f}},
      {{0.5f, 0.27f}, {0.5f, 0.73f}},
      {{0.24f, 0.2f}, {0.5f, 0.5f}, {0.76f, 0.8f}},
      {{0.28f, 0.27f}, {0.72f, 0.27f}, {0.28f, 0.73f}, {0.72f, 0.73f}},
      {{0.26f, 0.22f}, {0.74f, 0.22f}, {0.5f, 0.5f}, {0.26f, 0.78f}, {0.74f, 0.78f}},
      {{0.3f, 0.17f}, {0.7f, 0.17f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.83f}, {0.7f, 0.83f}},
      {{0.22f, 0.12f}, {0.5f, 0.24f}, {0.78f, 0.36f}, {0.3f, 0.6f}, {0.7f, 0.6f}, {0.3f, 0.87f}, {0.7f, 0.87f}},
      {{0.3f, 0.12f},
       {0.7f, 0.12f},
       {0.3f, 0.37f},
       {0.7f, 0.37f},
       {0.3f, 0.63f},
       {0.7f, 0.63f},
       {0.3f, 0.88f},
       {0.7f, 0.88f}},
      {{0.2f, 0.17f},
       {0.5f, 0.17f},
       {0.8f, 0.17f},
       {0.2f, 0.5f},
       {0.5f, 0.5f},
       {0.8f, 0.5f},
       {0.2f, 0.83f},
       {0.5f, 0.83f},
       {0.8f, 0.83f}}};
  // Row count - 1 holds count places. A count of 0 or above 9 makes at() throw std::out_of_range.
  return table.at(static_cast<std::size_t>(count - 1));
}

// The index follows the order of the places in spots(), so reordering a row there also moves the
// colours.
Color dotColour(int count, int index) {
  switch (count) {
    case 1:
      return kRed;
    case 2:
      return index == 0 ? kDotGreen : kDotBlue;
    case 3:
      return index == 0 ? kDotBlue : index == 1 ? kRed : kDotGreen;
    case 4:
      // Places 0 and 3 are opposite corners, so the two colours lie on the diagonals.
      return index == 0 || index == 3 ? kDotBlue : kDotGreen;
    case 5:
      // Gives blue, green, red, green, blue: a red centre with like colours in opposite corners.
      return index == 2 ? kRed : index % 2 ? kDotGreen : kDotBlue;
    case 6:
      return index < 2 ? kDotGreen : kRed;
    case 7:
      return index < 3 ? kDotGreen : kRed;
    case 8:
      return kDotBlue;
    default:
      // Nine dots: rows of three in blue, red and green.
      return index < 3 ? kDotBlue : index < 6 ? kRed : kDotGreen;
  }
}

void arrow(Canvas& c, float cx, float cy, float size, int direction, Color colour) {
  // Pointing left, then turned: 0 left, 1 down, 2 right, 3 up.
  const float s = size / 2;
  std::vector<std::pair<float, float>> points = {{-s, 0},       {0, -s},       {0, -s / 2.5f}, {s, -s / 2.5f},
                                                 {s, s / 2.5f}, {0, s / 2.5f}, {0, s}};
  // The angle is negative because y grows downwards: one quarter turn takes the tip from (-s, 0)
  // to (0, s), which is down.
  const float angle = static_cast<float>(direction) * -1.5707963f;
  for (auto& [x, y] : points) {
    // x and y are references into the list, so both turned values are computed before either is
    // overwritten.
    const float rx = x * std::cos(angle) - y * std::sin(angle);
    const float ry = x * std::sin(angle) + y * std::cos(angle);
    x = cx + rx, y = cy + ry;
  }
  c.polygon(points, colour);
}

}  // namespace

// The position in this list is the face's frame number. 27 suited tiles, 4 winds, 3 dragons, 8
// flowers and 2 special values make 44, so 0x11 is frame 0, 0x21 frame 9 and 0x41 frame 27.
const std::vector<std::uint8_t>& TileSet::faceValues() {
  static const std::vector<std::uint8_t> values = [] {
    std::vector<std::uint8_t> v;
    for (int suit : {0x10, 0x20, 0x30})
      for (int rank = 1; rank <= 9; ++rank) v.push_back(static_cast<std::uint8_t>(suit + rank));
    for (int rank = 1; rank <= 4; ++rank) v.push_back(static_cast<std::uint8_t>(0x40 + rank));
    for (int rank = 1; rank <= 3; ++rank) v.push_back(static_cast<std::uint8_t>(0x50 + rank));
    for (int rank = 1; rank <= 8; ++rank) v.push_back(static_cast<std::uint8_t>(0x60 + rank));
    v.push_back(0x76);  // "MV_FACE": a blank face
    v.push_back(0x72);  // "MV_BACK": the hidden tile
    return v;
  }();
  return values;
}

const std::vector<GatherSpec>& TileSet::gathers() {
  // The ids skip 14, so an id is not an index into this list; gather() searches for it. faceW and
  // faceH give the size after turning: gather 6 has a 36 by 22 face with one quarter turn, so its
  // picture is drawn 22 wide and 36 high first.
  static const std::vector<GatherSpec> specs = {
      {1, TileView::Standing, 46, 66, 3, 10, 40, 52, 0, false},
      {2, TileView::Lying, 38, 52, 3, 3, 32, 38, 0, false},
      {3, TileView::Lying, 30, 42, 2, 2, 26, 30, 0, false},
      {4, TileView::Lying, 24, 32, 2, 2, 20, 20, 0, false},
      {5, TileView::SideStanding, 28, 40, 2, 6, 24, 18, 1, false},
      {6, TileView::Lying, 40, 34, 2, 2, 36, 22, 1, false},
      {7, TileView::Lying, 32, 22, 2, 1, 28, 12, 1, false},
      {8, TileView::SideStanding, 28, 40, 2, 6, 24, 18, 3, true},
      {9, TileView::Lying, 40, 34, 2, 2, 36, 22, 3, false},
      {10, TileView::Lying, 32, 22, 2, 1, 28, 12, 3, false},
      {11, TileView::BackStanding, 30, 42, 2, 2, 26, 30, 2, false},
      {12, TileView::Lying, 30, 42, 2, 2, 26, 30, 2, false},
      {13, TileView::Lying, 24, 32, 2, 2, 20, 20, 2, false},
      {15, TileView::Lying, 43, 47, 2, 3, 38, 32, 3, false},
      {16, TileView::Lying, 43, 47, 2, 3, 38, 32, 1, false},
  };
  return specs;
}

const GatherSpec& TileSet::gather(int id) {
  for (const GatherSpec& spec : gathers())
    if (spec.id == id) return spec;
  throw std::out_of_range("no gather " + std::to_string(id));
}

// The font is kept by reference and used again by face(), so it must outlive this object.
TileSet::TileSet(FontFace& font) : font_(font) {
  for (const GatherSpec& spec : gathers()) {
    char key[16], path[32];
    std::snprintf(key, sizeof key, "Mah.G%02d", spec.id);
    std::snprintf(path, sizeof path, "Mah/g%02d.png", spec.id);
    GatherArt art{Atlas(key, path, 1024)};
    const Canvas up = body(spec, false), back = body(spec, true);
    // The offsets used later rest on this order: face up, back, face up dark, back dark.
    art.body = art.atlas.add(up);
    art.atlas.add(back);
    art.atlas.add(up.darkened(kDark));
    art.atlas.add(back.darkened(kDark));
    const bool turned = spec.quarters % 2 == 1;
    // An odd number of quarter turns swaps width and height, so the face is drawn with the sides
    // swapped and fits its place once turned.
    const int uprightW = turned ? spec.faceH : spec.faceW, uprightH = turned ? spec.faceW : spec.faceH;
    std::vector<Canvas> faces;
    for (const std::uint8_t value : faceValues())
      faces.push_back(face(value, uprightW, uprightH).turned(spec.quarters));
    // The index of the first face is kept. The other faces, and then all the darkened ones, must
    // follow without anything in between.
    art.face = art.atlas.add(faces.front());
    for (std::size_t i = 1; i < faces.size(); ++i) art.atlas.add(faces[i]);
    for (const Canvas& f : faces) art.atlas.add(f.darkened(kDark));
    // Half the shorter face side, but at least 10 pixels: gather 1 gets 20, while gather 7, with a
    // face 12 high, gets 10 instead of 6.
    const int j = std::max(10, static_cast<int>(std::min(spec.faceW, spec.faceH) * 0.5f));
    for (int frame = 0; frame < 4; ++frame) {
      Canvas mark(j, j);
      // Only the gold disc fades over the frames, with alpha 255, 215, 175 and 135. The ring and
      // the character keep full strength.
      mark.circle(j / 2.0f, j / 2.0f, j / 2.0f, kGold.withAlpha(static_cast<std::uint8_t>(255 - frame * 40)));
      mark.ring(j / 2.0f, j / 2.0f, j / 2.0f, std::max(1.0f, j / 10.0f), kRed);
      font_.drawCentred(mark, "财", j / 2.0f, j / 2.0f, std::max(8, j * 3 / 4), kRed, true);
      const int index = art.atlas.add(mark);
      if (frame == 0) art.joker = index;
    }
    // Only gather 1 gets the veil. The others keep mark at -1, which write() tests before it
    // declares the animation.
    if (spec.id == 1) {
      Canvas veil(spec.faceW, spec.faceH);
      veil.roundRect(0, 0, static_cast<float>(spec.faceW), static_cast<float>(spec.faceH), 3,
                     Color::rgb(0x202020, 130));
      art.mark = art.atlas.add(veil);
    }
    // The art is moved into the map, so nothing may use the local one after this.
    art_.emplace(spec.id, std::move(art));
  }
  rowShadow_ = Canvas(32, 16);
  rowShadow_.roundRect(1, 1, 30, 14, 6, Color::rgb(0x000000, 80));
  showingShadow_ = Canvas(56, 72);
  showingShadow_.glow(28, 36, 34, Color::rgb(0x000000, 150));
  combListBack_ = Canvas(140, 76);
  combListBack_.roundRect(0, 0, 140, 76, 10, Color::rgb(0x10301F, 210));
  combListBack_.roundFrame(0, 0, 140, 76, 10, 3, kGold);
  for (int seat = 0; seat < 4; ++seat) {
    Canvas sign(24, 24);
    sign.circle(12, 12, 11.5f, Color::rgb(0xE8731A));
    sign.ring(12, 12, 11.5f, 1.5f, Color::rgb(0xFFFFFF));
    // The seat number serves as the arrow's direction: 0 left, 1 down, 2 right, 3 up.
    arrow(sign, 12, 12, 15, seat, Color::rgb(0xFFFFFF));
    fromSigns_.push_back(sign);
  }
}

// Shapes are laid over one another from back to front, and what a later, smaller shape leaves
// uncovered becomes an edge. Changing the order of the calls hides those edges.
Canvas TileSet::body(const GatherSpec& spec, bool back) const {
  const float w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
  const float r = std::max(3.0f, std::min(w, h) / 9);
  Canvas c(spec.width, spec.height);
  if (spec.view == TileView::Standing) {
    c.roundRect(0, 0, w, h, r, back ? kGreenDark : kGreen);
    if (back) {
      c.roundRect(1, 1, w - 2, h - 4, r, kGreen);
    } else {
      c.roundRect(0, 5, w, h - 5, r, kIvoryEdge);
      c.roundRect(1, 5, w - 2, h - 8, r, kIvory);
      c.roundFrame(1, 5, w - 2, h - 8, r, 1, kIvoryLine);
    }
    return c;
  }
  // The thickness seen below a lying tile. Gather 2 is 52 high and gets 9, which leaves a top
  // surface 43 high; its face ends at 41.
  const float t = h >= 50 ? 9 : 8;
  // The side and far views differ from a lying tile only when the back is asked for. Face up, they
  // fall through to the lying picture at the end.
  const bool standingBack = back && spec.view != TileView::Lying;
  if (standingBack && spec.view == TileView::SideStanding) {
    c.roundRect(0, 0, w, h, r, kGreenDark);
    c.roundRect(0, 0, w, h - t, r, kGreen);
    const float edge = 9;
    c.roundRect(spec.mirrored ? w - edge : 0, 0, edge, h - 2, r, kIvoryEdge);
    c.line(spec.mirrored ? w - edge : edge, 2, spec.mirrored ? w - edge : edge, h - 3, 1, kGreenDark);
    // In a column each tile covers the one above but its top edge, which
    // keeps the tiles apart.
    c.line(2, 1, w - 2, 1, 1.5f, kGreenDark);
    return c;
  }
  // Only BackStanding gets here, as the other two standing views have returned by now.
  if (standingBack) {
    c.roundRect(0, 0, w, h, r, kGreenDark);
    c.roundRect(0, 0, w, h - 3, r, kGreen);
    c.roundRect(0, 0, w, 7, r, kIvoryEdge);
    c.roundRect(2, 9, w - 4, h - 14, r, kGreenLight.withAlpha(90));
    return c;
  }
  // Face down, the ivory half of the thickness is at the bottom and the green above it, the
  // reverse of the face-up tile.
  if (back) {
    c.roundRect(0, 0, w, h, r, kIvoryEdge);
    c.roundRect(0, 0, w, h - t / 2, r, kGreenDark);
    c.roundRect(0, 0, w, h - t, r, kGreen);
    c.roundRect(2, 2, w - 4, h - t - 4, r, kGreenLight.withAlpha(90));
    return c;
  }
  c.roundRect(0, 0, w, h, r, kGreen);
  // For a height of 42 the ivory top ends at 34, its edge at 38 and the green back at 42.
  c.roundRect(0, 0, w, h - t / 2, r, kIvoryEdge);
  c.roundRect(0, 0, w, h - t, r, kIvory);
  c.roundFrame(0, 0, w, h - t, r, 1, kIvoryLine);
  return c;
}

// The high four bits choose the suit and the low four the rank: 0x25 is suit 2, rank 5. A value
// that matches no branch, such as 0x76 or 0x72, returns the canvas with nothing drawn on it.
Canvas TileSet::face(std::uint8_t value, int width, int height) const {
  Canvas c(width, height);
  const int suit = value >> 4, rank = value & 0x0F;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const auto glyph = [&](const char* text, float cy, float size, Color colour) {
    font_.drawCentred(c, text, w / 2, cy, std::max(6, static_cast<int>(size)), colour, true);
  };
  if (suit == 1) {
    drawNumbered(c, value);
  } else if (suit == 2) {
    drawSticks(c, rank);
  } else if (suit == 3) {
    drawDots(c, rank);
  } else if (suit == 4) {
    static const char* winds[] = {"东", "南", "西", "北"};
    glyph(winds[rank - 1], h / 2, std::min(w * 0.95f, h * 0.7f), kInk);
  } else if (value == 0x51) {
    glyph("中", h / 2, std::min(w * 0.95f, h * 0.7f), kRed);
  } else if (value == 0x52) {
    glyph("发", h / 2, std::min(w * 0.95f, h * 0.7f), kDotGreen);
  } else if (value == 0x53) {
    const float fw = w * 0.7f, fh = h * 0.74f, line = std::max(1.5f, w / 14);
    c.roundFrame((w - fw) / 2, (h - fh) / 2, fw, fh, line, line, kDotBlue);
    // The inner frame is set in by two line widths on every side, so its width and height shrink
    // by four.
    c.roundFrame((w - fw) / 2 + line * 2, (h - fh) / 2 + line * 2, fw - line * 4, fh - line * 4, line, line / 2,
                 kDotBlue);
  } else if (suit == 6) {
    static const char* flowers[] = {"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"};
    const Color colour = rank <= 4 ? kDotGreen : kRed;
    glyph(flowers[rank - 1], h * 0.6f, std::min(w * 0.85f, h * 0.56f), colour);
    // The number starts again for the second four flowers: rank 5 gives (5 - 1) % 4 + 1 = 1.
    const char number[2] = {static_cast<char>('0' + (rank - 1) % 4 + 1), 0};
    font_.drawCentred(c, number, w * 0.2f, h * 0.14f, std::max(6, static_cast<int>(h * 0.24f)),
                      rank <= 4 ? kRed : kDotBlue, true);
  }
  return c;
}

void TileSet::drawNumbered(Canvas& c, std::uint8_t value) const {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float size = std::min(w * 0.92f, h * 0.46f);
  font_.drawCentred(c, kNumerals[(value & 0x0F) - 1], w / 2, h * 0.27f, std::max(6, static_cast<int>(size)), kInk,
                    true);
  font_.drawCentred(c, "万", w / 2, h * 0.73f, std::max(6, static_cast<int>(size)), kRed, true);
}

void TileSet::drawDots(Canvas& c, int count) const {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  static const float radius[] = {0.4f, 0.23f, 0.17f, 0.19f, 0.16f, 0.15f, 0.13f, 0.13f, 0.13f};
  // Measured against the smaller of the width and 85 percent of the height, so dots stay round on
  // any face. On a 40 by 52 face the single dot gets 0.4 * 40 = 16.
  const float r = radius[count - 1] * std::min(w, h * 0.85f);
  const auto& places = spots(count);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const float x = places[i].x * w, y = places[i].y * h;
    const Color colour = dotColour(count, static_cast<int>(i));
    c.circle(x, y, r, colour);
    c.ring(x, y, r * 0.62f, std::max(0.8f, r * 0.16f), Color::rgb(0xFFFFFF));
    c.circle(x, y, r * 0.25f, Color::rgb(0xFFFFFF));
  }
}

void TileSet::drawSticks(Canvas& c, int count) const {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const auto stick = [&](float x, float y, float length, float thick, Color colour) {
    c.line(x, y - length / 2, x, y + length / 2, thick, colour);
    c.line(x - thick * 0.55f, y, x + thick * 0.55f, y, std::max(1.0f, thick * 0.3f), Color::rgb(0xFFFFFF));
    // The pale highlight stops 0.6 of the thickness short of both ends, so it stays inside the
    // coloured bar.
    c.line(x, y - length / 2 + thick * 0.6f, x, y + length / 2 - thick * 0.6f, std::max(0.8f, thick * 0.22f),
           Color::rgb(0xFFFFFF, 140));
  };
  // One is a single thick stick with a red knob. It returns before the table below, whose first
  // row is empty just to keep the index at count - 1.
  if (count == 1) {
    stick(w / 2, h / 2, h * 0.8f, w * 0.28f, kDotGreen);
    c.circle(w / 2, h * 0.14f, w * 0.14f, kRed);
    return;
  }
  static const std::vector<std::vector<Spot>> places = {
      {},
      {{0.5f, 0.27f}, {0.5f, 0.73f}},
      {{0.5f, 0.27f}, {0.3f, 0.73f}, {0.7f, 0.73f}},
      {{0.3f, 0.27f}, {0.7f, 0.27f}, {0.3f, 0.73f}, {0.7f, 0.73f}},
      {{0.24f, 0.27f}, {0.76f, 0.27f}, {0.5f, 0.5f}, {0.24f, 0.73f}, {0.76f, 0.73f}},
      {{0.2f, 0.27f}, {0.5f, 0.27f}, {0.8f, 0.27f}, {0.2f, 0.73f}, {0.5f, 0.73f}, {0.8f, 0.73f}},
      {{0.5f, 0.16f}, {0.2f, 0.5f}, {0.5f, 0.5f}, {0.8f, 0.5f}, {0.2f, 0.83f}, {0.5f, 0.83f}, {0.8f, 0.83f}},
      {{0.14f, 0.27f},
       {0.38f, 0.27f},
       {0.62f, 0.27f},
       {0.86f, 0.27f},
       {0.14f, 0.73f},
       {0.38f, 0.73f},
       {0.62f, 0.73f},
       {0.86f, 0.73f}},
      {{0.2f, 0.17f},
       {0.5f, 0.17f},
       {0.8f, 0.17f},
       {0.2f, 0.5f},
       {0.5f, 0.5f},
       {0.8f, 0.5f},
       {0.2f, 0.83f},
       {0.5f, 0.83f},
       {0.8f, 0.83f}}};
  const bool threeRows = count == 7 || count == 9;
  // With three rows the centres lie about 0.33 of the height apart, so sticks of 0.27 leave a gap.
  // Two rows are 0.46 apart and have room for 0.4.
  const float length = h * (threeRows ? 0.27f : 0.4f);
  const float thick = std::max(1.5f, w * (count >= 8 ? 0.13f : 0.17f));
  const auto& spotsOf = places[static_cast<std::size_t>(count - 1)];
  for (std::size_t i = 0; i < spotsOf.size(); ++i) {
    // Red marks the centre stick of five, the top one of seven and the middle column of nine, at
    // indexes 1, 4 and 7.
    const bool red = (count == 5 && i == 2) || (count == 7 && i == 0) || (count == 9 && i % 3 == 1);
    stick(spotsOf[i].x * w, spotsOf[i].y * h, length, thick, red ? kRed : kDotGreen);
  }
}

Canvas TileSet::tile(int gather, std::uint8_t value, bool back, bool disabled) const {
  const GatherArt& art = art_.at(gather);
  const GatherSpec& spec = TileSet::gather(gather);
  // Adds 1 for the back and 2 for disabled, matching the order in which the constructor stored the
  // bodies. An unknown gather has already thrown in at().
  Canvas c = art.atlas.picture(art.body + (back ? 1 : 0) + (disabled ? 2 : 0));
  if (back) return c;
  const auto& values = faceValues();
  const auto found = std::find(values.begin(), values.end(), value);
  // A value outside faceValues() is not an error: the bare body is returned.
  if (found == values.end()) return c;
  // The darkened faces start one full list later: 0x21 disabled is 9 + 44 = 53.
  const int index = static_cast<int>(found - values.begin()) + (disabled ? static_cast<int>(values.size()) : 0);
  c.draw(art.atlas.picture(art.face + index), spec.faceX, spec.faceY);
  return c;
}

void TileSet::write(Output& output) const {
  ResourceSet& set = output.resources("Res/Mah.xml");
  // Every tile picture and the extras drawn with them share one texture,
  // so that a table's tiles, their shadows and marks draw in few calls.
  // Each gather keeps the layout of its own atlas on shelves of its own.
  Atlas tiles("Mah.Tiles", "Mah/tiles.png", 1024);
  // Copies the pictures in order and returns where they start, so picture i of the source is
  // picture base + i here and the stored first indexes stay usable.
  const auto copy = [&tiles](const Atlas& from) {
    tiles.newShelf();
    const int base = tiles.size();
    for (int i = 0; i < from.size(); ++i) tiles.add(from.picture(i));
    return base;
  };
  Atlas extras("Mah.Extras", "Mah/extras.png", 512);
  const int shadow = extras.add(rowShadow_);
  const int showing = extras.add(showingShadow_);
  const int back = extras.add(combListBack_);
  const int from = extras.add(fromSigns_[0]);
  // The other three signs must follow the first directly, as CombFrom is declared as a run of
  // four.
  for (std::size_t i = 1; i < fromSigns_.size(); ++i) extras.add(fromSigns_[i]);
  const int extrasBase = copy(extras);
  set.animation("Mah", "RowShadow", tiles.animation(extrasBase + shadow, 1));
  set.animation("Mah", "ShowingShadow", tiles.animation(extrasBase + showing, 1));
  set.animation("Mah", "CombListBack", tiles.animation(extrasBase + back, 1));
  set.animation("Mah", "CombFrom", tiles.animation(extrasBase + from, 4));
  const int faces = static_cast<int>(faceValues().size());
  // The map is walked in order of id, so the layout and the declarations come out the same on
  // every run.
  for (const auto& [id, art] : art_) {
    const int base = copy(art.atlas);
    char name[16];
    std::snprintf(name, sizeof name, "Body%02d", id);
    set.animation("Mah", name, tiles.animation(base + art.body, 4));
    std::snprintf(name, sizeof name, "Face%02d", id);
    // Twice the list: 44 normal faces and 44 darkened ones, in one run of 88 frames.
    set.animation("Mah", name, tiles.animation(base + art.face, 2 * faces));
    std::snprintf(name, sizeof name, "Joker%02d", id);
    AnimationSpec joker = tiles.animation(base + art.joker, 4);
    for (AniFrameSpec& frame : joker.frames) frame.waittime = 8;
    set.animation("Mah", name, joker);
    if (art.mark >= 0) {
      std::snprintf(name, sizeof name, "Mark%02d", id);
      set.animation("Mah", name, tiles.animation(base + art.mark, 1));
    }
  }
  // Written once, after all pictures are in. The atlases of the single gathers only serve as
  // sources for the copies.
  output.writeAtlas(set, tiles);
}

}  // namespace assetgen
