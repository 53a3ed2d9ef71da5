#pragma once
// The two pictures for a person to judge the set by: the contact sheet of
// every gather, button, digit and picture family, and "table_preview.png",
// the table in the middle of a hand at 960 x 640, each picture drawn where
// the table layout places its key.

#include <string>

#include "assets/gen/FontFace.h"
#include "assets/gen/Output.h"
#include "assets/gen/TileSet.h"

class TiXmlElement;

namespace assetgen {

class Preview {
 public:
  Preview(const Output& output, const TileSet& tiles, FontFace& font) : output_(output), tiles_(tiles), font_(font) {}

  void writeContactSheet(const std::string& path) const;
  // Reads the layout file and draws its "KW_FRAMEWORK" screen.
  void writeTable(const std::string& layoutFile, const std::string& path) const;

 private:
  void drawWidget(Canvas& canvas, const TiXmlElement& element, int parentX, int parentY) const;
  void drawPicture(Canvas& canvas, const std::string& res, int x, int y, int w, int h) const;
  void drawPlayer(Canvas& canvas, int seat, int x, int y, int w, int h) const;
  void drawDiscards(Canvas& canvas, int seat, int x, int y, int w, int h, bool flowers) const;
  void drawWall(Canvas& canvas, int seat, int x, int y) const;

  const Output& output_;
  const TileSet& tiles_;
  FontFace& font_;
};

}  // namespace assetgen
