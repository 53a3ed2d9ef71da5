#pragma once
// The short sounds of the table and the lobby, synthesised: clicks, the
// ready and deal sounds, a discard knock, the four claim calls, a win
// fanfare, the clock warning, a drawn-game fall, swooshes, a background
// loop and two voice timbres (low and high) for the spoken calls and the
// phrases. 16-bit mono WAV at 22050 Hz; the same bytes on every run.
// Declares the effect keys the program plays, many sharing one file.

#include "assets/gen/Output.h"

namespace assetgen {

class SoundSet {
 public:
  static constexpr int kRate = 22050;

  void write(Output& output) const;
};

}  // namespace assetgen
