/*
 * Builds short sounds as buffers of float samples, saves them as WAV files and declares the effect
 * keys that point at them. Separate helpers make decaying notes, frequency glides and filtered
 * syllables, and the music loop is put together from notes. Samples may go past full scale while
 * they are mixed; clipping and the step to 16 bits wait until a buffer is written. SoundSet::write
 * first runs a table of recipes to make the files, then declares the keys. The file names stand in
 * both halves as plain strings, so a renamed file must be changed in both.
 */
#include "assets/gen/SoundSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

// Start and length are in seconds and frequency in hertz. The start becomes a sample index, so it
// must not be negative.
struct Note {
  float start, length, frequency, volume;
};

// A sine with a quick attack and an exponential fall, plus one overtone.
void addNote(Samples& samples, const Note& note, float overtone = 0.3f) {
  const int first = static_cast<int>(note.start * SoundSet::kRate);
  const int count = static_cast<int>(note.length * SoundSet::kRate);
  // The buffer only grows, and new samples are zero, so notes may overlap and come in any order of
  // start time.
  if (first + count > static_cast<int>(samples.size())) samples.resize(static_cast<std::size_t>(first + count));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SoundSet::kRate;
    // The 5 ms ramp starts the note from zero, which avoids a click. The fall is scaled by the
    // note's length, so long and short notes alike end at about e^-4, or 2 percent.
    const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-4.0f * t / note.length);
    const float phase = 2 * kPi * note.frequency * t;
    // Adds to what is there, so overlapping notes mix. The sum can pass 1, and writeWav clamps it.
    samples[static_cast<std::size_t>(first + i)] +=
        note.volume * envelope * (std::sin(phase) + overtone * std::sin(2 * phase));
  }
}

Samples notes(const std::vector<Note>& list, float overtone = 0.3f) {
  Samples samples;
  for (const Note& note : list) addNote(samples, note, overtone);
  return samples;
}

// A glide from one frequency to another, for swooshes and falls.
Samples glide(float length, float from, float to, float volume) {
  Samples samples(static_cast<std::size_t>(length * SoundSet::kRate));
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / samples.size();
    // The phase is summed step by step from the frequency of the moment. Computing it as frequency
    // times elapsed time would apply each new frequency to the past as well and bend the glide too
    // far.
    phase += 2 * kPi * (from + (to - from) * t) / SoundSet::kRate;
    samples[i] = volume * std::sin(phase) * std::sin(kPi * t);
  }
  return samples;
}

// Voiced syllables: a buzzing source at the speaker's pitch through two
// resonances, three short syllables with falling and rising tones.
Samples voice(float pitch, float brightness) {
  // Start and end of each syllable's tone as multiples of the pitch: at pitch 120 the first one
  // slides from 120 down to 108 Hz.
  const float syllables[][2] = {{1.0f, 0.9f}, {1.15f, 1.1f}, {0.9f, 0.8f}};
  Samples samples;
  // The source and filter states live outside the loop, so each syllable goes on from where the
  // last one stopped.
  float phase = 0, low = 0, band = 0;
  for (int s = 0; s < 3; ++s) {
    const int count = static_cast<int>(0.16f * SoundSet::kRate);
    for (int i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / count;
      const float f = pitch * (syllables[s][0] + (syllables[s][1] - syllables[s][0]) * t);
      // This phase counts cycles, not radians. Wrapped to the range from 0 to 1, it turns directly
      // into a sawtooth between -1 and 1.
      phase += f / SoundSet::kRate;
      phase -= std::floor(phase);
      const float source = 2 * phase - 1;
      // A state-variable filter gives the vowel its colour.
      const float cutoff = 2 * std::sin(kPi * (700 + 500 * brightness * std::sin(kPi * t)) / SoundSet::kRate);
      // The order matters: low moves on the old band, high uses the new low, and band then takes
      // in high. The centre frequency rises from 700 Hz to 700 + 500 * brightness in mid-syllable,
      // which is 900 Hz for 0.4.
      low += cutoff * band;
      const float high = source - low - 0.4f * band;
      band += cutoff * high;
      samples.push_back(0.5f * band * std::sin(kPi * t));
    }
    samples.insert(samples.end(), static_cast<std::size_t>(0.04f * SoundSet::kRate), 0.0f);
  }
  return samples;
}

// A calm loop of four bars: bass and a pentatonic tune, ending where it
// began so it repeats without a seam.
Samples music() {
  const float scale[] = {261.6f, 293.7f, 329.6f, 392.0f, 440.0f, 523.3f};
  const int tune[] = {0, 2, 3, 4, 3, 2, 1, 2, 4, 5, 4, 3, 2, 1, 0, 1};
  const float bass[] = {130.8f, 98.0f, 110.0f, 98.0f};
  std::vector<Note> list;
  // Tune notes start every quarter second but last 0.45 s, so each rings into the next. The tune's
  // numbers are indexes into the six-step scale.
  for (int i = 0; i < 16; ++i) list.push_back({i * 0.25f, 0.45f, scale[tune[i]], 0.22f});
  for (int bar = 0; bar < 4; ++bar) list.push_back({bar * 1.0f, 0.95f, bass[bar], 0.25f});
  Samples samples = notes(list, 0.15f);
  // The last tune note starts at 3.75 s and would run to 4.2 s. The cut brings the loop back to
  // exactly four bars of one second.
  samples.resize(static_cast<std::size_t>(4.0f * SoundSet::kRate));
  return samples;
}

// Opening the stream does not create folders, so the target folder must exist already. Throws when
// the file cannot be opened.
void writeWav(const std::string& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  // Bytes go out one by one, lowest first, as WAV wants them, whatever the byte order of the
  // machine.
  const auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for the form name, 24 for the format chunk
  // and 8 for the data header make 36.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(SoundSet::kRate);
  // Bytes per second, bytes per sample frame and bits per sample must agree: one channel of 16
  // bits is 2 bytes, so 22050 * 2 = 44100.
  u32(SoundSet::kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  // Clamping comes before scaling, since a mixed sum above 1 could leave the 16-bit range. Full
  // scale is 30000, and -1 becomes -30000, stored as 35536.
  for (const float s : samples)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 30000))));
}

}  // namespace

void SoundSet::write(Output& output) const {
  struct Sound {
    const char* file;
    std::function<Samples()> make;
  };
  // Each recipe runs only when the loop below writes its file.
  const std::vector<Sound> sounds = {
      {"Sound/click.wav",
       [] {
         return notes({{0, 0.06f, 1800, 0.5f}}, 0.1f);
       }},
      {"Sound/ready.wav",
       [] {
         return notes({{0, 0.15f, 659.3f, 0.4f}, {0.1f, 0.25f, 987.8f, 0.4f}});
       }},
      {"Sound/deal.wav",
       [] {
         return notes({{0, 0.08f, 420, 0.5f}, {0.05f, 0.08f, 380, 0.4f}}, 0.6f);
       }},
      {"Sound/discard.wav",
       [] {
         return notes({{0, 0.12f, 240, 0.7f}}, 0.8f);
       }},
      {"Sound/chow.wav",
       [] {
         return notes({{0, 0.2f, 523.3f, 0.45f}, {0.12f, 0.3f, 659.3f, 0.45f}});
       }},
      {"Sound/pung.wav",
       [] {
         return notes({{0, 0.25f, 392, 0.5f}, {0.12f, 0.3f, 392, 0.45f}});
       }},
      {"Sound/kong.wav",
       [] {
         return notes({{0, 0.2f, 329.6f, 0.45f}, {0.1f, 0.2f, 392, 0.45f}, {0.2f, 0.35f, 523.3f, 0.45f}});
       }},
      {"Sound/win.wav",
       [] {
         return notes({{0, 0.25f, 523.3f, 0.4f},
                       {0.15f, 0.25f, 659.3f, 0.4f},
                       {0.3f, 0.25f, 784, 0.4f},
                       {0.45f, 0.6f, 1046.5f, 0.45f}});
       }},
      {"Sound/warning.wav",
       [] {
         return notes({{0, 0.1f, 1320, 0.4f}}, 0.0f);
       }},
      {"Sound/drawn.wav", [] { return glide(0.6f, 500, 200, 0.5f); }},
      {"Sound/dice.wav",
       [] {
         return notes({{0, 0.05f, 900, 0.4f}, {0.07f, 0.05f, 1100, 0.35f}, {0.15f, 0.05f, 800, 0.3f}}, 0.9f);
       }},
      {"Sound/move_up.wav", [] { return glide(0.18f, 400, 900, 0.35f); }},
      {"Sound/move_down.wav", [] { return glide(0.18f, 900, 400, 0.35f); }},
      {"Sound/music.wav", music},
      {"Sound/voice_m.wav", [] { return voice(120, 0.4f); }},
      {"Sound/voice_w.wav", [] { return voice(230, 1.0f); }},
  };
  std::filesystem::create_directories(output.path("Sound"));
  for (const Sound& sound : sounds) writeWav(output.path(sound.file), sound.make());

  ResourceSet& set = output.resources("Res/Sound.xml");
  const auto effect = [&](const std::string& key, const char* file) { set.effect("Game", key, file); };
  effect("snd_Click", "Sound/click.wav");
  effect("snd_CombList", "Sound/click.wav");
  effect("snd_OK", "Sound/ready.wav");
  effect("snd_Start", "Sound/ready.wav");
  effect("snd_Take", "Sound/deal.wav");
  effect("snd_Out", "Sound/discard.wav");
  effect("snd_Dice", "Sound/dice.wav");
  effect("snd_Warning", "Sound/warning.wav");
  effect("snd_Face", "Sound/win.wav");
  effect("snd_Drawn", "Sound/drawn.wav");
  effect("snd_Select", "Sound/click.wav");
  effect("snd_PutDown", "Sound/discard.wav");
  // The spoken calls: every tile and the ruleset's calls in the low voice
  // for men and the high one for women, in both dialects; the claims sound
  // their own call.
  static const char* const kTileCalls[] = {"Wan",    "Tiao",    "Tong",      "DongFeng", "NanFeng",
                                           "XiFeng", "BeiFeng", "HongZhong", "FaCai"};
  static const char* const kPrefixes[] = {"M_", "W_", "H_M_", "H_W_"};
  // Each prefix gets 48 keys: 27 numbered tiles, 6 plain names, 9 claims, the win, 4 special calls
  // and the blank tile. Four prefixes make 192.
  for (const char* prefix : kPrefixes) {
    // In "W_" the index 2 lands on the closing zero, which is still inside the string, so the test
    // holds for short and long prefixes.
    const bool male = prefix[0] == 'M' || prefix[2] == 'M';
    const char* voiceFile = male ? "Sound/voice_m.wav" : "Sound/voice_w.wav";
    for (int i = 0; i < 3; ++i)
      for (int rank = 1; rank <= 9; ++rank)
        effect(std::string("snd_") + prefix + kTileCalls[i] + std::to_string(rank), voiceFile);
    // The first three names take a rank, as in "snd_M_Wan1"; the other six stand without a number.
    for (int i = 3; i < 9; ++i) effect(std::string("snd_") + prefix + kTileCalls[i], voiceFile);
    for (int n = 1; n <= 3; ++n) {
      effect(std::string("snd_") + prefix + "Chow" + std::to_string(n), "Sound/chow.wav");
      effect(std::string("snd_") + prefix + "Pung" + std::to_string(n), "Sound/pung.wav");
      effect(std::string("snd_") + prefix + "Kong" + std::to_string(n), "Sound/kong.wav");
    }
    effect(std::string("snd_") + prefix + "Hu", "Sound/win.wav");
    for (const char* call : {"ZhuoChong", "GangKai", "BaoTou", "CaiPiao"})
      effect(std::string("snd_") + prefix + call, "Sound/win.wav");
    effect(std::string("snd_") + prefix + "BaiBan", voiceFile);
  }
  // Keys are declared per group, so MoveUp and MoveDown appear again under UserInfo with the same
  // files.
  set.effect("MainMenu", "GameSound", "Sound/music.wav");
  set.effect("MainMenu", "LiangZhu", "Sound/music.wav");
  set.effect("MainMenu", "MoveUp", "Sound/move_up.wav");
  set.effect("MainMenu", "MoveDown", "Sound/move_down.wav");
  set.effect("UserInfo", "MoveUp", "Sound/move_up.wav");
  set.effect("UserInfo", "MoveDown", "Sound/move_down.wav");
  set.effect("Store", "Pop", "Sound/click.wav");
}

}  // namespace assetgen
