#pragma once
// The tile parameters of a player area by seat direction: how its melds
// and its standing rows show, both in the area's tile group.
//
//   if (const SeatMahParams* seat = SeatMahParams::Of(MahCodes::kLocalLeft))
//     melds = seat->Comb(group);   // {group, 6, column, in order}

#include "table/tiles/tagMahParam.h"

#include <cstdint>

struct SeatMahParams {
  std::uint8_t local;
  tagMahParam comb;   // group 0: the area's own
  tagMahParam stand;

  constexpr tagMahParam Comb(std::uint8_t group) const { return {group, comb.GatherID, comb.MahArr, comb.MahOrder}; }
  constexpr tagMahParam Stand(std::uint8_t group) const {
    return {group, stand.GatherID, stand.MahArr, stand.MahOrder};
  }

  // Null for a direction outside 0 to 3.
  static constexpr const SeatMahParams* Of(std::uint8_t local);
};

inline constexpr SeatMahParams kSeatMahParams[] = {
    {0, {0, 6, 1, 0}, {0, 5, 1, 0}},    // left: columns
    {1, {0, 2, 0, 0}, {0, 1, 0, 0}},    // bottom, the own seat: rows
    {2, {0, 9, 1, 1}, {0, 8, 1, 1}},    // right: columns, reversed
    {3, {0, 12, 0, 1}, {0, 11, 0, 1}},  // top: rows, reversed
};

constexpr const SeatMahParams* SeatMahParams::Of(std::uint8_t local) {
  for (const SeatMahParams& seat : kSeatMahParams) {
    if (seat.local == local) return &seat;
  }
  return nullptr;
}
