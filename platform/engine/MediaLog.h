#pragma once
// One line to the engine's diagnostics for the media services (codecs,
// archives, GL, fonts, audio), printf-style, prefixed "engine: " and ended
// with a newline. Goes to standard error; the text is bounded (longer lines
// are cut, never overrun).

namespace engine {

void mediaLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
