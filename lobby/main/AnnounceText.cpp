/*
 * Cuts a service text into items and each item into head, info and end. Parse runs SplitItems
 * first and ParseItem on each piece, so a separator sign inside one item cannot affect its
 * neighbours. Replace is the shared string helper that ParseItem uses for the line breaks of the
 * info.
 */
#include "lobby/main/AnnounceText.h"

#include <cstring>

namespace {

constexpr std::size_t SKIPPED_BYTES = 3;
constexpr const char* MARKER = "|,,|";
constexpr std::size_t MARKER_LENGTH = 4;

}  // namespace

std::string Replace(std::string& s, const char* from, const char* to) {
  const std::size_t fromLength = std::strlen(from);
  // An empty search text matches at every position, so the loop below would not end.
  if (fromLength == 0) return s;
  const std::size_t toLength = std::strlen(to);
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + toLength))
    s.replace(at, fromLength, to);
  return s;
}

namespace announce {

std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  if (text.size() <= SKIPPED_BYTES) return items;
  std::string rest = text.substr(SKIPPED_BYTES);
  for (;;) {
    const std::size_t bar = rest.find('|');
    // The npos test has to come first: compare throws out_of_range for a position past the end.
    if (bar == std::string::npos || rest.compare(bar, MARKER_LENGTH, MARKER) != 0) break;
    // A bar at 0 means two markers in a row or a leading one, and gives no item.
    if (bar > 0) items.push_back(rest.substr(0, bar));
    // With rest "A|,,|B" the bar is at 1: "A" is kept, 1 + 4 characters go, and "B" remains.
    rest.erase(0, bar + MARKER_LENGTH);
  }
  if (!rest.empty()) items.push_back(rest);
  return items;
}

AnnounceItem ParseItem(const std::string& item) {
  AnnounceItem parsed;
  const std::size_t hash = item.find('#');
  if (hash == std::string::npos) {
    parsed.info = item;
  } else {
    const std::size_t amp = item.find('&');
    parsed.head = item.substr(0, hash);
    if (amp == std::string::npos) {
      parsed.info = item.substr(hash + 1);
    } else if (amp < hash) {
      parsed.info = item.substr(hash + 1);
      parsed.end = item.substr(amp + 1);
    } else {
      // For "T#a;b&E" hash is 1 and amp is 5, so 3 characters are taken: "a;b".
      parsed.info = item.substr(hash + 1, amp - hash - 1);
      parsed.end = item.substr(amp + 1);
    }
  }
  Replace(parsed.info, ";", "\n ");
  return parsed;
}

std::vector<AnnounceItem> Parse(const std::string& text) {
  std::vector<AnnounceItem> parsed;
  for (const std::string& item : SplitItems(text)) parsed.push_back(ParseItem(item));
  return parsed;
}

}  // namespace announce
