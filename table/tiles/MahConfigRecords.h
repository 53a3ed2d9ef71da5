#pragma once
// The records of "MahjongConfig.xml": one tile face, the drawing data of one
// gather (one way of showing a tile inside a tile set) and one tile set
// (group). MahUI holds the process-wide tables made of them.
//
//   const tagMahGatherConfig* gather = MahUI::GetMahGatherConfig(1, 1);
//   if (gather) width = gather->tMahConfig.cBlockWidth;

#include "GUI/Source/tagPoint.h"

#include <cstdint>
#include <map>
#include <string>

// One face: which frame of a face animation draws which tile byte.
struct tagMahFace {
  std::uint8_t ID = 0;   // frame of the face animation
  std::string Key;       // symbolic name; "MV_BACK" and "MV_FACE" are fixed
  std::uint8_t Val = 0;  // the tile byte
  std::string Name;      // caption of the tile widget
};

// The tile body of a gather. The loader carries it over from one gather to
// the next, so an attribute a gather leaves out keeps the previous value.
struct tagMahConfig {
  std::string ResMahBlock;
  std::string ResMahFace;
  std::string ResJoker;
  std::string ResMarkBack;
  tagPoint FaceOffset;
  tagPoint JokerOffset;
  std::uint8_t cBlockWidth = 0;   // frame size of ResMahBlock, modulo 256
  std::uint8_t cBlockHeight = 0;
  std::uint8_t SetCount = 0;
  std::uint8_t PieceCount = 0;
  tagPoint DisableOffset;
};

inline constexpr tagPoint kDefaultPopOffset{0, 18};

struct tagMahGatherConfig {
  std::uint8_t GatherID = 0;
  std::string Keyword;
  tagMahConfig tMahConfig;
  std::string ResShadow;
  std::uint8_t MahDisWidth = 0;
  std::uint8_t MahDisHeight = 0;
  std::uint8_t MahDisOverlap = 0;
  tagPoint ShadowStartOffset;
  tagPoint ShadowEndOffset;
  tagPoint PopOffset = kDefaultPopOffset;
  tagPoint FromOffset;
};

inline constexpr std::uint32_t kDefaultColorDisable = 0xFFC0C0C0;
inline constexpr std::uint32_t kDefaultColorExist = 0xFFB0FFB0;
inline constexpr std::uint32_t kDefaultColorAlready4 = 0xFFFFCACA;

struct tagMahGroupConfig {
  std::uint8_t GroupID = 0;
  std::string Keyword;
  std::string ResShadowShowingMah;
  tagPoint ShadowShowingMahOffset;
  std::string ResCombListTop;
  std::string ResCombListBack;
  std::string ResCombListBottom;
  std::string ResCombListSelect;
  std::string ResCombListThreeMahCircle;
  std::string ResCombListFourMahCircle;
  std::string ResCombListClose;
  std::string ResCombFrom;
  std::uint32_t ColorDisable = kDefaultColorDisable;
  std::uint32_t ColorExist = kDefaultColorExist;
  std::uint32_t ColorAlready4 = kDefaultColorAlready4;
  std::map<std::uint8_t, tagMahGatherConfig> mapGathers;
};
