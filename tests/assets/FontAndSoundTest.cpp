// The generated font and sounds load in the engine: a glyph for every
// ASCII and GB2312 character, every WAV through the mixer.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render/BitmapFont.h"
#include "platform/engine/backend/HeadlessSurface.h"
#include "platform/engine/backend/MixerAudioBackend.h"
#include "tests/assets/AssetFiles.h"

namespace assets::test {
namespace {

// Every character of GB2312, from its code table through iconv.
std::vector<char16_t> gb2312() {
  std::vector<char16_t> codes;
  iconv_t converter = iconv_open("UTF-16LE", "GB2312");
  // iconv_open reports failure as -1, not null. The empty list returned then fails the caller's
  // size check, so a missing converter cannot pass as a font with no gaps.
  if (converter == reinterpret_cast<iconv_t>(-1)) return codes;
  // The bounds give 87 lead bytes by 94 trail bytes, 8178 pairs. iconv refuses the unassigned
  // ones, which are left out.
  for (int high = 0xA1; high <= 0xF7; ++high)
    for (int low = 0xA1; low <= 0xFE; ++low) {
      char in[2] = {static_cast<char>(high), static_cast<char>(low)};
      char16_t out = 0;
      char* inPtr = in;
      char* outPtr = reinterpret_cast<char*>(&out);
      std::size_t inLeft = 2, outLeft = 2;
      // Calling with null buffers resets the converter, so a refused pair leaves no state behind
      // for the next one.
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
      // No output space left means that one whole 16-bit unit was written into the code.
      if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && outLeft == 0)
        codes.push_back(out);
    }
  iconv_close(converter);
  return codes;
}

TEST(BitmapFontAsset, LoadsWithAGlyphForEveryAsciiAndGb2312Character) {
  AssetPaths paths;
  engine::HeadlessSurface surface;
  ASSERT_TRUE(surface.create(16, 16));
  const auto font = engine::BitmapFont::load("Fonts/font.fnt");
  ASSERT_NE(font, nullptr);
  ASSERT_NE(font->page(0), nullptr);
  EXPECT_GT(font->lineHeight(), 0);
  std::vector<char16_t> codes = gb2312();
  // The set's 682 symbols and 6763 characters.
  ASSERT_EQ(codes.size(), 7445u);
  // Adds the 95 printable ASCII characters. Space has an advance but no ink, so the loop below
  // checks only the advance.
  for (char16_t c = 32; c < 127; ++c) codes.push_back(c);
  for (const char16_t code : codes) {
    const engine::BitmapFont::Glyph* glyph = font->glyph(code);
    ASSERT_NE(glyph, nullptr) << "no glyph for U+" << std::hex << static_cast<unsigned>(code);
    EXPECT_GT(glyph->xAdvance, 0) << std::hex << static_cast<unsigned>(code);
  }
  // Every visible character has ink on the page.
  for (const char16_t code : {u'A', u'麻', u'将', u'。'}) EXPECT_GT(font->glyph(code)->rect.size.width, 0);
}

// The dummy driver is chosen before the mixer opens, so no sound device is needed.
TEST(SoundAssets, EveryWavLoadsInTheMixerOnTheDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto mixer = engine::MixerAudioBackend::open();
  ASSERT_NE(mixer, nullptr);
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kBuild)) {
    if (entry.path().extension() != ".wav") continue;
    ++sounds;
    EXPECT_TRUE(mixer->preloadEffect(entry.path().string())) << entry.path();
  }
  // Without a minimum, a folder with no sounds would pass.
  EXPECT_GE(sounds, 10);
}

}  // namespace
}  // namespace assets::test
