#pragma once
// Codes of the lobby data the caches keep.

// Room modes of a room of the game list.
constexpr int ROOM_MODE_PERIODIC_MATCH = 300;
constexpr int ROOM_MODE_CONTINUOUS_MATCH = 1000;

// Rankings of the match players: the score ranking and the periodic
// matches' two rank rules (a periodic match names its rule).
constexpr int MATCH_RANKING_SCORE = 0;
constexpr int MATCH_RANK_RULE_ONE = 1;
constexpr int MATCH_RANK_RULE_TWO = 2;
