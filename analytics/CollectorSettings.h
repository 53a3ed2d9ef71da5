#pragma once
// The settings the collector keeps between runs and reads in more than one
// of its sources: the scene last entered (the report of a run that did not
// close names it) and the first day of a new player.

inline constexpr const char* SCENE_SETTING = "当前场景";
inline constexpr const char* NEW_PLAYER_DAY_SETTING = "KW_DATA_IS_NEWPLAYER";
