#pragma once
// The tile parameter every tile container passes down to its rows and
// tiles: the tile set and how tiles show in it, column or row, and order.
//
//   tagMahParam param{1, 2, 0, 0};   // group 1, own melds, a row, in order

#include <cstdint>

struct tagMahParam {
  std::uint8_t GroupID = 0;   // tile set of "MahjongConfig.xml"
  std::uint8_t GatherID = 0;  // how a tile shows inside the set
  std::uint8_t MahArr = 0;    // 1 a column from the top, 0 a row from the left
  std::uint8_t MahOrder = 0;  // 1 new tiles at the front and beneath the others

  constexpr bool operator==(const tagMahParam&) const = default;
};
