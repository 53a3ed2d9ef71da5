#pragma once
// One mahjong tile on the table. The class also holds the process-wide
// tile-face tables of "MahjongConfig.xml" that every tile container draws
// from: read once by LoadMahjongConfig, looked up by (group, gather).
//
//   MahUI::LoadMahjongConfig();                  // once; later calls answer true
//   const tagMahGatherConfig* g = MahUI::GetMahGatherConfig(1, 1);
//   std::string name = MahUI::MahUIName(tile);   // "错误" for an unknown byte

#include "table/MahConfigRecords.h"

#include "client/TMAH_C.h"

#include "GUI/Source/GUI.h"

#include <map>
#include <string>
#include <vector>

class MahUI : public GUI {
  GUI_DECLARE_CLASS(MahUI)

 public:
  // Tile-face tables ------------------------------------------------------------

  // Reads "MahjongConfig.xml" on the first call of the process and answers
  // whether all of it was read; what was read before a failure stays in
  // the tables. Every later call answers true without reading.
  static bool LoadMahjongConfig();
  // Null when the group or the gather is unknown; the pointers stay valid
  // for the life of the process.
  static const tagMahGatherConfig* GetMahGatherConfig(BYTE group, BYTE gather);
  static const tagMahGroupConfig* GetmahGroupConfig(BYTE group);
  // The face ID of the tile's value; -1 when no face has it.
  static int MahUIAniFrame(const TMAH_C& tile);
  // The face name of the tile's value; "错误" when no face has it.
  static std::string MahUIName(const TMAH_C& tile);
  // The Val of the face with exactly this key; 0 when none.
  static BYTE GetMahVal(const std::string& key);
  // Block size and pop offset of a gather; 0 and (0, 0) when unknown.
  static BYTE MahUIWidth(BYTE group, BYTE gather);
  static BYTE MahUIHeight(BYTE group, BYTE gather);
  static tagPoint MahUIPopOffset(BYTE group, BYTE gather);

  // Empties the tables and lets the next LoadMahjongConfig read again; for
  // tests that load several files in one process.
  static void ResetMahjongConfig();

  static std::vector<tagMahFace> ms_tMahFaces;
  static std::map<BYTE, tagMahGroupConfig> ms_tMahGroupConfigs;

 private:
  static bool ms_bMahConfigLoaded;
};
