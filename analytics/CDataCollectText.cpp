// CDataCollect: the texts of keys, labels and bounds.
#include "analytics/CDataCollect.h"

#include "rules/CBaseFunc.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// As the whole label text, this selects the unit-wide bounds generated in parseIntervals.
constexpr const char* ALL_BUCKETS = "ALL";
constexpr int ALL_BOUNDS = 500;
constexpr int NO_VOLUME = -3;

std::string decimal(int value) { return std::to_string(value); }

}  // namespace

// The '|' joins the two halves that takePartKey later separates. A null or empty half gives an
// empty text instead of a lopsided key such as "a|".
std::string CDataCollect::getMapKey(const char* a, const char* b) {
  if (!a || !b || !*a || !*b) return {};
  return std::string(a) + '|' + b;
}

std::string CDataCollect::getMapKey(const std::string& a, const std::string& b) {
  return getMapKey(a.c_str(), b.c_str());
}

// Reads a leading decimal number, so "35%" counts as 35 and gives "20%-40%". Lower edges are
// inclusive: 20 falls in "20%-40%", while 100 shares the last band with 80. Text without a number,
// or a number outside 0 to 100, gives an empty text.
std::string CDataCollect::formatDigit(const char* text) {
  int value = NO_VOLUME;
  if (!text || std::sscanf(text, "%d", &value) != 1 || value == NO_VOLUME) return {};
  if (value < 0 || value > 100) return {};
  if (value < 20) return "0%-20%";
  if (value < 40) return "20%-40%";
  if (value < 60) return "40%-60%";
  if (value < 80) return "60%-80%";
  return "80%-100%";
}

// Truncates to the given number of places, then drops trailing zeros: 2.5 with two places becomes
// "2.5" and 3 becomes "3". The power of ten and the scaled value both have to fit an int.
std::string CDataCollect::getNumByteDec(float value, int places) {
  if (places <= 0) return decimal(static_cast<int>(value));
  int scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const int scaled = static_cast<int>(value * scale);
  // Finds the largest power of ten that divides the scaled value. For 2.5 that is 250, divisible
  // by 10 but not by 100, so kept becomes 100 / 10 = 10, one decimal place.
  int divisor = scale;
  while (divisor != 1 && scaled % divisor != 0) divisor /= 10;
  const int kept = scale / divisor;
  const int whole = static_cast<int>(value * kept);
  if (kept == 1) return decimal(whole);
  // The fraction keeps its leading zeros (0.05, not 0.5) and a value
  // between -1 and 0 its sign.
  int digits = 0;
  for (int k = kept; k > 1; k /= 10) ++digits;
  const int magnitude = std::abs(whole);
  std::string fraction = decimal(magnitude % kept);
  fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
  return (whole < 0 ? "-" : "") + decimal(magnitude / kept) + "." + fraction;
}

// Intervals include their lower bound and exclude the upper one. With bounds 0, 10, 50 the value
// 10 gives "10-50", 50 gives ">50", and -1 gives an empty text.
std::string CDataCollect::getNumDuration(float value, const std::vector<float>& bounds, int places) {
  std::string lower;
  std::string upper;
  const std::size_t count = bounds.size();
  // Two bounds are the least that form an interval, and the last pass below reads bounds[i - 1].
  if (count < 2) return {};
  for (std::size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    const float from = last ? bounds[i - 1] : bounds[i];
    const float to = last ? bounds[i] : bounds[i + 1];
    if (from <= value && value < to) {
      lower = getNumByteDec(from, places);
      upper = getNumByteDec(to, places);
    } else if (last && value >= bounds[i]) {
      return ">" + getNumByteDec(bounds[i], places);
    }
  }
  if (lower.empty() || upper.empty()) return {};
  return lower + "-" + upper;
}

void CDataCollect::stovf(const std::string& text, const std::string& separator, std::vector<float>& out) {
  out.clear();
  std::vector<std::string> pieces;
  CBaseFunc::stovs(text, separator, pieces);
  // A piece that is no number becomes 0 instead of being skipped, so the size of out still tells
  // parseIntervals how many pieces there were.
  for (const std::string& piece : pieces) out.push_back(static_cast<float>(std::strtod(piece.c_str(), nullptr)));
}

// Appends to bounds without clearing them. The first piece decides whether the text is numeric;
// other labels leave bounds unchanged.
void CDataCollect::parseIntervals(const std::string& text, std::vector<float>& bounds) {
  std::vector<std::string> pieces;
  CBaseFunc::stovs(text, "/", pieces);
  if (pieces.empty()) return;
  std::vector<std::string> firstHalves;
  CBaseFunc::stovs(pieces.front(), "-", firstHalves);
  if (pieces.front().find("->") == std::string::npos && firstHalves.size() == 2) {
    std::vector<float> numbers;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const bool last = i + 1 == pieces.size();
      stovf(pieces[i], "-", numbers);
      if (numbers.size() == 2) {
        // Only the lower end is kept, because the next piece supplies the upper one. "0-10/10-50"
        // gives 0, 10, 50, and a final ">50" adds just its 50.
        bounds.push_back(numbers[0]);
        if (last) bounds.push_back(numbers[1]);
      } else if (last) {
        std::vector<std::string> open;
        CBaseFunc::stovs(pieces[i], ">", open);
        if (open.size() == 2 && open[0].empty() && !open[1].empty())
          bounds.push_back(static_cast<float>(std::strtod(open[1].c_str(), nullptr)));
      }
    }
  } else if (text == ALL_BUCKETS) {
    for (int n = 1; n <= ALL_BOUNDS; ++n) bounds.push_back(static_cast<float>(n));
  }
}

void CDataCollect::setDataKey(const std::string& labels, std::map<std::string, std::string>& counts) {
  std::vector<std::string> pieces;
  CBaseFunc::stovs(labels, "/", pieces);
  for (const std::string& label : pieces) {
    // emplace leaves a label that is already present alone, so its count survives a repeated call.
    if (!label.empty()) counts.emplace(label, std::string());
  }
}

void CDataCollect::takePartKey(const std::string& key, std::string& category, std::string& event) {
  std::vector<std::string> pieces;
  CBaseFunc::stovs(key, "|", pieces);
  // Anything but exactly two pieces leaves both outputs as the caller had them.
  if (pieces.size() != 2) return;
  category = pieces[0];
  event = pieces[1];
}
