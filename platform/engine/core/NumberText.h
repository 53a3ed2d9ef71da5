#pragma once
// Numbers written in files that come from outside (fonts, particle
// descriptions, layouts and animations of resource packs): a value is taken
// only when the whole text is one finite decimal number inside the range the
// reader allows, so that "nan", "inf", an overflow or a cut text can never
// reach a size, an index or a loop bound.
//
//   if (const auto id = engine::numberIn(text, 0, 63)) pages.resize(*id + 1);

#include <optional>
#include <string_view>

namespace engine {

// The number the text holds (blanks around it allowed), or nothing when the
// text is empty, holds anything else, or is not finite or outside
// [low, high].
std::optional<double> numberIn(std::string_view text, double low, double high);

// Likewise for a whole number.
std::optional<long long> wholeNumberIn(std::string_view text, long long low, long long high);

}  // namespace engine
