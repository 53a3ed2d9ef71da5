#pragma once
// The tiles of every gather the table uses: per gather one texture with the
// body frames (face up, back, and the two darkened for disabled tiles), the
// face frames (every face, then the same darkened), the joker mark and, for
// the own hand, the not-selectable mark; plus the row shadows, the shown
// tile's shadow, the claim-choice background and the four-frame "from" sign.
// The geometry here is the one "MahjongConfig.xml" states.

#include <cstdint>
#include <map>
#include <vector>

#include "assets/gen/Atlas.h"
#include "assets/gen/Canvas.h"
#include "assets/gen/FontFace.h"
#include "assets/gen/Output.h"

namespace assetgen {

enum class TileView {
  Standing,      // the own hand: the face towards the player
  Lying,         // face up on the table, its thickness below
  SideStanding,  // a side seat's hand, seen from above the centre
  BackStanding,  // the top seat's hand, its back towards the player
};

struct GatherSpec {
  int id;
  TileView view;
  int width, height;               // block size
  int faceX, faceY, faceW, faceH;  // the face layer on the body
  int quarters;                    // face turned clockwise
  bool mirrored;                   // side standing tiles of the right seat
};

class TileSet {
 public:
  // The tile bytes in face-frame order; the last two are the values of
  // "MV_FACE" and "MV_BACK".
  static const std::vector<std::uint8_t>& faceValues();
  static const std::vector<GatherSpec>& gathers();
  static const GatherSpec& gather(int id);

  explicit TileSet(FontFace& font);

  // Writes the textures and declares their animations in "Res/Mah.xml".
  void write(Output& output) const;
  // One tile as the table draws it: body, and the face unless `back`.
  Canvas tile(int gather, std::uint8_t value, bool back = false, bool disabled = false) const;
  // The upright face picture of a value at a size.
  Canvas face(std::uint8_t value, int width, int height) const;
  const Canvas& fromSign(int seat) const { return fromSigns_.at(static_cast<std::size_t>(seat)); }
  const Canvas& rowShadow() const { return rowShadow_; }

 private:
  struct GatherArt {
    Atlas atlas;
    int body = 0;   // first of 4 body frames
    int face = 0;   // first of 2 x faces face frames
    int joker = 0;  // first of the joker frames
    int mark = -1;  // the not-selectable mark, when the gather has one
  };
  Canvas body(const GatherSpec& spec, bool back) const;
  void drawNumbered(Canvas& canvas, std::uint8_t value) const;
  void drawDots(Canvas& canvas, int count) const;
  void drawSticks(Canvas& canvas, int count) const;

  FontFace& font_;
  std::map<int, GatherArt> art_;
  std::vector<Canvas> fromSigns_;
  Canvas rowShadow_, showingShadow_, combListBack_;
};

}  // namespace assetgen
