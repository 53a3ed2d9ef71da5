// Draws the asset set: asset_gen <output folder> <font file> <table layout>
// Every picture, sound and text description comes from the code here and
// the font, so the same sources always give the same bytes.

#include <cstdio>
#include <exception>

#include "assets/gen/BitmapFontMaker.h"
#include "assets/gen/FontFace.h"
#include "assets/gen/Output.h"
#include "assets/gen/Preview.h"
#include "assets/gen/SoundSet.h"
#include "assets/gen/TileSet.h"
#include "assets/gen/WidgetArt.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <output folder> <font file> <table layout>\n", argv[0]);
    return 2;
  }
  try {
    assetgen::Output output(argv[1]);
    assetgen::FontFace font(argv[2]);
    const assetgen::TileSet tiles(font);
    tiles.write(output);
    const assetgen::WidgetArt widgets(font);
    widgets.write(output);
    assetgen::SoundSet().write(output);
    assetgen::BitmapFontMaker(font).write(output);
    output.writeResources();
    const assetgen::Preview preview(output, tiles, font);
    preview.writeContactSheet(output.path("contact_sheet.png"));
    preview.writeTable(argv[3], output.path("table_preview.png"));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "asset_gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
