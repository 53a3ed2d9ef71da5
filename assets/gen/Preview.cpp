/*
 * Composes two pictures from tiles, kept pictures and text, and writes each as a PNG. The contact
 * sheet collects labelled entries, flows them into rows and only then makes a canvas of the height
 * needed. The table walks the layout's widget tree, adding each offset to the parent's position,
 * and fills tile widgets from a fixed sample hand. Within the table, seat 0 is the left column, 1
 * the own row at the bottom, 2 the right column and 3 the top row. Pictures must already be kept
 * in the Output, since looking up an unknown key throws.
 */
#include "assets/gen/Preview.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

using Tiles = std::vector<std::uint8_t>;
// Marks a face-down tile in the sample hands; drawPlayer compares against it to ask for the back
// of the tile.
constexpr std::uint8_t kBack = 0x72;

// A hand in progress: the own seat holds two melds and eight tiles, the
// others show their backs and a meld or two.
struct SeatSample {
  std::vector<Tiles> melds;
  Tiles hand;
  Tiles discards;
  Tiles flowers;
  int wallTaken;  // places already drawn from the side's wall
};

// The index must be 0 to 3 and is not checked. The own seat has 6 meld tiles and 8 in hand, 14
// with the drawn one; the other seats have 13 each.
const SeatSample& sample(int seat) {
  static const SeatSample samples[4] = {
      {{{0x43, 0x43, 0x43}}, Tiles(10, kBack), {0x11, 0x29, 0x53, 0x36, 0x44, 0x17, 0x24}, {0x62}, 0},
      {{{0x35, 0x35, 0x35}, {0x12, 0x13, 0x14}},
       {0x21, 0x22, 0x23, 0x27, 0x27, 0x41, 0x41, 0x19},
       {0x42, 0x18, 0x31, 0x51, 0x26, 0x39, 0x15, 0x44, 0x33, 0x28, 0x16},
       {0x61, 0x65},
       12},
      {{}, Tiles(13, kBack), {0x52, 0x11, 0x38, 0x25, 0x43, 0x19, 0x32}, {}, 6},
      {{{0x31, 0x32, 0x33}}, Tiles(10, kBack), {0x53, 0x29, 0x14, 0x37, 0x21, 0x42, 0x16, 0x34}, {0x67}, 20},
  };
  return samples[seat];
}

struct Placed {
  int x, y;
  Canvas picture;
};

void drawSorted(Canvas& canvas, std::vector<Placed> placed) {
  // Tiles further down the picture are drawn later and cover those above them. The stable sort
  // keeps tiles of equal y in the order they were placed.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
  for (const Placed& p : placed) canvas.draw(p.picture, p.x, p.y);
}

// Hidden widgets that a hand in progress shows.
bool shownMidHand(const std::string& key) {
  static const char* const kShown[] = {"KW_PLAYER_FACE_", "KW_PLAYER_NAME_", "KW_MEN_FENG_",  "KW_MAH_CLOCK",
                                       "KW_ACT_PANEL",    "KW_QUAN_FENG",    "KW_BASE_SCORE", "KW_WAIT_SIGN_2",
                                       "KW_LAO_ZHUANG_1", "KW_BTN_CHAT"};
  for (const char* prefix : kShown)
    if (key.rfind(prefix, 0) == 0) return true;
  return false;
}

int attributeInt(const TiXmlElement& element, const char* name, int fallback) {
  int value = fallback;
  // TinyXML leaves the value alone when the attribute is missing or not a number, so the fallback
  // survives.
  element.QueryIntAttribute(name, &value);
  return value;
}

void readPair(const TiXmlElement& element, const char* name, int& a, int& b) {
  // The spaces in the format match any amount of white space, even none, so "10,20" and "10 , 20"
  // both read. A missing attribute leaves both numbers as the caller set them.
  if (const char* text = element.Attribute(name)) std::sscanf(text, "%d , %d", &a, &b);
}

}  // namespace

void Preview::writeContactSheet(const std::string& path) const {
  std::vector<std::pair<std::string, Canvas>> entries;
  static const std::uint8_t kSampleTiles[] = {0x11, 0x15, 0x19, 0x21, 0x23, 0x27, 0x31, 0x35, 0x39, 0x41,
                                              0x42, 0x43, 0x44, 0x51, 0x52, 0x53, 0x61, 0x65, 0x76};
  for (const GatherSpec& spec : TileSet::gathers()) {
    // One slot for each of the 19 sample values plus two for the variants drawn after the loop.
    // Each slot is a tile and a 3 pixel gap, so a gather 26 wide would need 21 * 29 = 609 pixels.
    const int n = static_cast<int>(sizeof kSampleTiles) + 2;
    Canvas strip(n * (spec.width + 3), spec.height);
    int x = 0;
    for (const std::uint8_t value : kSampleTiles) {
      strip.draw(tiles_.tile(spec.id, value), x, 0);
      x += spec.width + 3;
    }
    // The loop leaves x at the first free slot, which takes the tile's back; the last slot follows
    // one step on.
    strip.draw(tiles_.tile(spec.id, kBack, true), x, 0);
    strip.draw(tiles_.tile(spec.id, 0x15, false, true), x + spec.width + 3, 0);
    entries.emplace_back("Mah gather " + std::to_string(spec.id), strip);
  }
  // Four cells of 28 pixels for the seat signs, then the shadow at x 116, in a strip 152 wide.
  Canvas marks(4 * 28 + 40, 24);
  for (int seat = 0; seat < 4; ++seat) marks.draw(tiles_.fromSign(seat), seat * 28, 0);
  marks.draw(tiles_.rowShadow(), 4 * 28 + 4, 4);
  entries.emplace_back("Mah.CombFrom, Mah.RowShadow", marks);
  for (const auto& shown : output_.shown()) entries.push_back(shown);
  Canvas sample(700, 60);
  font_.drawCentred(sample, "Fonts/font.fnt: ASCII 0-9 A-Z a-z 中发白 东南西北 麻将欢迎您", 350, 30, 20,
                    Color::rgb(0xFFFFFF));
  entries.emplace_back("font", sample);

  constexpr int kWidth = 1400, kLabel = 20, kGap = 12;
  int x = kGap, y = kGap, rowHeight = 0;
  std::vector<std::pair<int, int>> places;
  for (const auto& [label, picture] : entries) {
    // Narrow pictures still reserve 120 pixels, to leave room for the label above them.
    const int w = std::max(picture.width(), 120);
    // An entry that would cross the right edge starts a new row: at x 1000 a width of 400 needs
    // 1412 of the 1400 pixels. The test for x > kGap keeps an entry too wide for any row from
    // leaving an empty row behind.
    if (x + w + kGap > kWidth && x > kGap) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    places.emplace_back(x, y);
    x += w + kGap;
    rowHeight = std::max(rowHeight, picture.height() + kLabel);
  }
  // The sheet can be made only now, because y and rowHeight describe the last row once all the
  // entries are placed.
  Canvas sheet(kWidth, y + rowHeight + kGap, Color::rgb(0x24303A));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto [px, py] = places[i];
    const std::string& label = entries[i].first;
    // drawCentred wants a middle, so half the measured width is added to make the label start at
    // the left edge of its entry.
    const int textWidth = font_.textWidth(label, 13);
    font_.drawCentred(sheet, label, px + textWidth / 2.0f, py + 8, 13, Color::rgb(0xC8D8E0));
    sheet.draw(entries[i].second, px, py + kLabel);
  }
  if (!sheet.writePng(path)) throw std::runtime_error("cannot write " + path);
}

void Preview::writeTable(const std::string& layoutFile, const std::string& path) const {
  TiXmlDocument document;
  if (!document.LoadFile(layoutFile)) throw std::runtime_error("cannot read " + layoutFile);
  const TiXmlElement* framework = nullptr;
  // The search does not stop at a match, so the last "KW_FRAMEWORK" among the root's direct
  // children is the one drawn.
  for (const TiXmlElement* e = document.RootElement()->FirstChildElement("GUI"); e; e = e->NextSiblingElement("GUI"))
    if (const char* key = e->Attribute("Key"); key && std::strcmp(key, "KW_FRAMEWORK") == 0) framework = e;
  if (!framework) throw std::runtime_error("no KW_FRAMEWORK in " + layoutFile);
  Canvas table(960, 640, Color::rgb(0x000000));
  // The screen's own offset is not read: its children are placed from the picture's origin. They
  // are drawn in document order, so later widgets cover earlier ones.
  for (const TiXmlElement* child = framework->FirstChildElement("GUI"); child; child = child->NextSiblingElement("GUI"))
    drawWidget(table, *child, 0, 0);
  if (!table.writePng(path)) throw std::runtime_error("cannot write " + path);
}

void Preview::drawWidget(Canvas& canvas, const TiXmlElement& element, int parentX, int parentY) const {
  const std::string key = element.Attribute("Key") ? element.Attribute("Key") : "";
  const char* render = element.Attribute("Render");
  // Returning here leaves out the children too, so a hidden panel takes its whole subtree with it.
  if (render && std::strcmp(render, "F") == 0 && !shownMidHand(key)) return;
  int ox = 0, oy = 0, w = 0, h = 0;
  readPair(element, "Offset", ox, oy);
  readPair(element, "Size", w, h);
  const int x = parentX + ox, y = parentY + oy;
  const std::string type = element.Attribute("Type") ? element.Attribute("Type") : "";
  // A widget that names no seat counts as the own seat, 1.
  const int seat = attributeInt(element, "Local", 1);
  // Type and key prefix must both fit. A "PlayerMah" or "OutMah" with another key falls through to
  // the last branch and is drawn as a plain picture if it has a "Res".
  if (type == "PlayerMah" && key.rfind("KW_PLAYER_MAH_", 0) == 0)
    drawPlayer(canvas, seat, x, y, w, h);
  else if (type == "OutMah" && key.rfind("KW_OUT_MAH_", 0) == 0)
    drawDiscards(canvas, seat, x, y, w, h, false);
  else if (type == "OutMah" && key.rfind("KW_FLOWER_", 0) == 0)
    drawDiscards(canvas, seat, x, y, w, h, true);
  else if (type == "WallMah")
    drawWall(canvas, seat, x, y);
  else if (type == "Number") {
    const char* digits = key == "KW_LEFT_NUM" ? "1" : key == "KW_RIGHT_NUM" ? "2" : "8";
    font_.drawCentred(canvas, digits, x + 11.0f, y + h / 2.0f, 28, Color::rgb(0xFFD34D), true);
  } else if (type == "TextCtrl") {
    static const char* const kNames[] = {"东邻老王", "我", "南山客", "北窗友"};
    // The key's last digit picks the name, "KW_PLAYER_NAME_2" giving the third. The prefix test
    // comes first, so back() is never called on an empty key, and the digit range keeps the index
    // inside the array.
    const bool name = key.rfind("KW_PLAYER_NAME_", 0) == 0 && key.back() >= '0' && key.back() <= '3';
    const std::string text = name                        ? kNames[key.back() - '0']
                             : key == "KW_MY_SCORE"      ? "积分 1280"
                             : element.Attribute("Text") ? element.Attribute("Text")
                                                         : "";
    if (!text.empty()) font_.drawCentred(canvas, text, x + w / 2.0f, y + h / 2.0f, 16, Color::rgb(0xFFFFFF));
  } else if (const char* res = element.Attribute("Res")) {
    drawPicture(canvas, res, x, y, w, h);
  }
  // Children come after their parent, so they lie on top of it, and their offsets count from its
  // corner.
  for (const TiXmlElement* child = element.FirstChildElement("GUI"); child; child = child->NextSiblingElement("GUI"))
    drawWidget(canvas, *child, x, y);
}

void Preview::drawPicture(Canvas& canvas, const std::string& res, int x, int y, int w, int h) const {
  const Canvas& picture = output_.picture(res);
  // A layout without a usable size gets the picture in its own size, and an exact match is drawn
  // without scaling.
  if (w <= 0 || h <= 0 || (w == picture.width() && h == picture.height())) {
    canvas.draw(picture, x, y);
    return;
  }
  // Pictures of the "Common" group are stretched with their corners kept, a corner being a third
  // of the shorter side: 8 pixels for a 60 x 24 picture. Others are scaled as a whole.
  const bool panel = res.rfind("Common.", 0) == 0;
  canvas.draw(panel ? picture.nineSliced(w, h, std::min(picture.width(), picture.height()) / 3) : picture.resized(w, h),
              x, y);
}

void Preview::drawPlayer(Canvas& canvas, int seat, int x, int y, int w, int h) const {
  const SeatSample& s = sample(seat);
  std::vector<Placed> placed;
  const bool row = seat == 1 || seat == 3;
  // Each seat has one gather for its melds and another for the tiles in hand. Rows advance by the
  // tile's width, columns by a fixed step.
  const int meldGather = seat == 0 ? 6 : seat == 1 ? 2 : seat == 2 ? 9 : 12;
  const int standGather = seat == 0 ? 5 : seat == 1 ? 1 : seat == 2 ? 8 : 11;
  const GatherSpec& meld = TileSet::gather(meldGather);
  const GatherSpec& stand = TileSet::gather(standGather);
  const int meldStep = row ? meld.width : 26, standStep = row ? stand.width : 24;
  // Rows run left to right (own) or right to left (top); columns top down
  // (left) or bottom up (right).
  const bool reverse = seat == 2 || seat == 3;
  int pen = 0;
  // Places one tile and moves the pen, which is the distance covered from the seat's starting end;
  // `across` shifts the tile at right angles to that. Reversed seats measure from the far edge and
  // subtract the tile's own extent: with w 400, pen 52 and a tile 26 wide, px is x + 322.
  const auto put = [&](const GatherSpec& spec, std::uint8_t value, int step, int across) {
    const bool back = value == kBack;
    Canvas picture = tiles_.tile(spec.id, value, back);
    int px, py;
    if (row) {
      px = reverse ? x + w - pen - spec.width : x + pen;
      py = y + across;
    } else {
      px = x + across;
      py = reverse ? y + h - pen - spec.height : y + pen;
    }
    placed.push_back({px, py, picture});
    pen += step;
  };
  for (const Tiles& m : s.melds) {
    // The own melds sit 32 pixels below y (18 + 66 - 52), which is 14 lower than the tiles in hand
    // at 18.
    for (const std::uint8_t value : m) put(meld, value, meldStep, row ? (seat == 1 ? 18 + 66 - 52 : 0) : 0);
    pen += row ? 6 : 14;
  }
  for (std::size_t i = 0; i < s.hand.size(); ++i) {
    if (seat == 1 && i + 1 == s.hand.size()) pen += 10;  // the drawn tile stands apart
    // In the side columns a hand tile is centred on the width of a meld tile, so both share one
    // axis.
    put(stand, s.hand[i], standStep, row ? (seat == 1 ? 18 : 0) : (meld.width - stand.width) / 2);
  }
  drawSorted(canvas, std::move(placed));
}

void Preview::drawDiscards(Canvas& canvas, int seat, int x, int y, int w, int h, bool flowers) const {
  const SeatSample& s = sample(seat);
  const Tiles& tiles = flowers ? s.flowers : s.discards;
  const int gather = seat == 0 ? 6 : seat == 1 ? 3 : seat == 2 ? 9 : 12;
  const GatherSpec& spec = TileSet::gather(gather);
  const int limit = flowers ? 4 : 10;
  const int across = seat == 1 || seat == 3 ? spec.width : 26;  // along a line
  const int lineStep = seat == 1 || seat == 3 ? 34 : spec.width;
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int line = static_cast<int>(i) / limit, k = static_cast<int>(i) % limit;
    int px = 0, py = 0;
    // The left seat fills downward with new lines to the right, the own seat rightward with new
    // lines above, the right seat upward with new lines to the left, and the top seat leftward
    // with new lines below.
    switch (seat) {
      case 0:
        px = x + line * lineStep, py = y + k * across;
        break;
      case 1:
        px = x + k * across, py = y + h - spec.height - line * lineStep;
        break;
      case 2:
        px = x + w - spec.width - line * lineStep, py = y + h - spec.height - k * across;
        break;
      default:
        px = x + w - spec.width - k * across, py = y + line * lineStep;
        break;
    }
    placed.push_back({px, py, tiles_.tile(gather, tiles[i])});
  }
  drawSorted(canvas, std::move(placed));
}

void Preview::drawWall(Canvas& canvas, int seat, int x, int y) const {
  const int gather = seat == 0 ? 7 : seat == 1 ? 4 : seat == 2 ? 10 : 13;
  const GatherSpec& spec = TileSet::gather(gather);
  const bool row = seat == 1 || seat == 3;
  const int step = row ? spec.width : 14, overlap = 8, stacks = 17;
  const int taken = sample(seat).wallTaken;
  std::vector<Placed> lower, upper;
  for (int j = 0; j < stacks; ++j) {
    // j counts stacks in the order they are drawn from. For the right and top seats that order
    // starts at the far end, so j 0 lands at index 16.
    const int index = seat == 2 || seat == 3 ? stacks - 1 - j : j;
    const int along = index * step;
    // Each stack holds two places, 2j and 2j + 1. With 12 taken, stacks 0 to 5 are gone and both
    // tiles of stack 6 remain.
    if (2 * j + 1 >= taken)
      upper.push_back({row ? x + along : x, row ? y - 18 : y + along, tiles_.tile(gather, kBack, true)});
    if (2 * j >= taken)
      lower.push_back(
          {row ? x + along : x, row ? y + overlap - 18 : y + overlap + along, tiles_.tile(gather, kBack, true)});
  }
  // The layers are sorted apart because a lower tile lies 8 pixels further down than the one on
  // top of it; in a single sort by y it would be drawn over that tile.
  drawSorted(canvas, std::move(lower));
  drawSorted(canvas, std::move(upper));
}

}  // namespace assetgen
