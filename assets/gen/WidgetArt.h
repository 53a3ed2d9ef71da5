#pragma once
// Everything on the table and the first lobby screens that is not a tile:
// the cloth, panels and bubbles cut for nine-slice, labelled buttons,
// digits, the turn clock, the status indicators, faces, emotions, dice,
// loading and action animations, signs, the TV focus frame, particle
// textures, the card faces, the lobby's background, title and button, and
// the splash logo. Each family is one texture; its animations are declared
// in the family's resource file with the rectangles of the drawing.

#include <string>
#include <vector>

#include "assets/gen/Atlas.h"
#include "assets/gen/Canvas.h"
#include "assets/gen/FontFace.h"
#include "assets/gen/Output.h"

namespace assetgen {

struct ButtonSpec {
  const char* name;  // resource name in group "Game"
  const char* label;
  std::uint32_t colour;
  int width, height;
  int frames;  // 1 or 3
  bool round;
};

class WidgetArt {
 public:
  explicit WidgetArt(FontFace& font) : font_(font) {}

  // The labelled buttons, in the order of the contact sheet.
  static const std::vector<ButtonSpec>& buttons();

  // Draws every family into the output.
  void write(Output& output) const;

 private:
  void writeCloth(Output& output) const;
  void writePanels(Output& output) const;
  void writeButtons(Output& output) const;
  void writeDigits(Output& output) const;
  void writeClock(Output& output) const;
  void writeStatus(Output& output) const;
  void writeFaces(Output& output) const;
  void writeDice(Output& output) const;
  void writeEffects(Output& output) const;
  void writeSigns(Output& output) const;
  void writeFocusAndParticles(Output& output) const;
  void writeCards(Output& output) const;
  void writeLobby(Output& output) const;
  // The main lobby's group tiles, room rows, arrows, marks and hint hand.
  void writeRooms(Output& output, ResourceSet& set, Atlas& menu) const;
  void writeLogo(Output& output) const;

  // A button's look: 0 normal, 1 pressed, 2 disabled; a push button's 0
  // unchecked, 1 checked.
  Canvas button(const ButtonSpec& spec, int state) const;
  Canvas label(int width, int height, const std::string& text, int size, Color colour, Color back) const;
  Canvas card(int index) const;

  FontFace& font_;
};

}  // namespace assetgen
