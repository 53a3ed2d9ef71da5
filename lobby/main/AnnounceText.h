#pragma once
// The announcement text of the web service, as both main lobby roots read
// it: three bytes of the service's own, then items cut at "|,,|", each
// "head#info&end" with ";" in the info standing for a new line.
//
//   for (const AnnounceItem& item : announce::Parse(text))
//     panel->InsertAnnounce(item.head.c_str(), item.info.c_str(), item.end.c_str());

#include <string>
#include <vector>

struct AnnounceItem {
  std::string head;
  std::string info;
  std::string end;
};

namespace announce {

// The non-empty items in order. The marker is looked for at each "|": the
// first lone bar ends the splitting, the rest (markers and all) is the
// last item. A text of three bytes or less gives none.
std::vector<std::string> SplitItems(const std::string& text);
// One item's parts: head before the first "#", info up to the first "&"
// after it, end after the first "&"; without "#" the whole item is info.
AnnounceItem ParseItem(const std::string& item);
// Every item of the text, parsed.
std::vector<AnnounceItem> Parse(const std::string& text);

}  // namespace announce

// Replaces every `from` in `s` in place, going on after each inserted text
// so that it is never searched again; answers a copy of the result. An
// empty `from` changes nothing.
std::string Replace(std::string& s, const char* from, const char* to);
