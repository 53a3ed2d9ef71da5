/*
 * Builds and reads the marked-up strings of the table chat by plain text search, keeping no state
 * between calls.
 */
#include "table/frame/ChatTexts.h"

#include "GUI/Source/TextLayout.h"

#include <cctype>

namespace {

constexpr const char* kEmotionOpen = "[/";
constexpr const char* kEmotionClose = "e]";
constexpr std::size_t kEmotionMaxChars = 6;
constexpr const char* kHintSeparator = "||";
constexpr char kKindSeparator = '|';

void ReplaceAll(std::string& text, char from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement is not scanned again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, 1, to);
  }
}

}  // namespace

std::string EmotionCode(int number) { return kEmotionOpen + std::to_string(number) + kEmotionClose; }

bool ParseEmotionCode(const std::string& text, int& number) {
  const std::size_t open = text.find(kEmotionOpen);
  const std::size_t close = text.find(kEmotionClose);
  if (open == std::string::npos || close == std::string::npos) return false;
  if (close + 2 != text.size()) return false;
  if (utf8CharCount(text.substr(open)) > kEmotionMaxChars) return false;
  // The digits follow the code's opening, wherever the code starts.
  number = 0;
  // Six characters less the four of the markers leave at most two digits, so number cannot
  // overflow. It is untouched when the parse fails.
  for (std::size_t at = open + 2; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    number = number * 10 + (text[at] - '0');
  }
  return true;
}

std::vector<ChatHint> ParseChatHints(const std::string& text) {
  std::vector<ChatHint> hints;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find(kHintSeparator, from);
    const std::string part = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    const std::size_t bar = part.find(kKindSeparator);
    // Parts without a bar are dropped. "a|||b" splits into "a", which is dropped, and "|b", which
    // gives an empty kind with the text "b".
    if (bar != std::string::npos) hints.push_back({part.substr(0, bar), part.substr(bar + 1)});
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return hints;
}

std::string MarqueeEntry(const std::string& text) {
  std::string plain = text;
  ReplaceAll(plain, '%', "％");
  // Must be done before the entry's own bars are appended, or they would be replaced too.
  ReplaceAll(plain, kKindSeparator, "｜");
  return plain + "|0xffffffff|1";
}
