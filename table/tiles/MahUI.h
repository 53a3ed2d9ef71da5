#pragma once
// One mahjong tile on the table. The class also holds the process-wide
// tile-face tables of "MahjongConfig.xml" that every tile container draws
// from: read once by LoadMahjongConfig, looked up by (group, gather).
//
//   MahUI::LoadMahjongConfig();                  // once; later calls answer true
//   const tagMahGatherConfig* g = MahUI::GetMahGatherConfig(1, 1);
//   std::string name = MahUI::MahUIName(tile);   // "错误" for an unknown byte

#include "table/tiles/MahConfigRecords.h"

#include "client/TMAH_C.h"

#include "GUI/Source/GUI.h"

#include <map>
#include <string>
#include <vector>

class MahUI : public GUI {
  GUI_DECLARE_CLASS(MahUI)

 public:
  // Reads the tile-face tables when no tile did so before.
  MahUI();
  ~MahUI() override;

  UINT AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) override;
  UINT AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) override;
  UINT AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) override;
  // Adds the body, face and joker layers; FALSE when one cannot be made.
  BOOL OnCreate(LONG w, LONG h) override;
  // UpdateMahUI; always TRUE.
  BOOL OnUpdate(FLOAT dt) override;
  void OnAutoMoveFinish() override;
  // Passes the body layer's fade end (241) on to the owner.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Shows the tile (a back in gather 1 as the "MV_FACE" face); FALSE for an
  // unknown gather. Positions, caption and size follow at the next update.
  virtual bool SetMah(const TMAH_C& tile);
  virtual const TMAH_C& GetMah() const;
  // The drop-in: `height` pixels above, back down over `frames` with a
  // decelerating ease; direction 1 fades in, -1 out, else only shows.
  virtual void FlyMah(UINT frames, FLOAT height, int direction, UINT delay);
  // A linear move by the offset of `point` (world) from the parent's
  // origin; nothing without a parent.
  virtual void FlyMah(UINT frames, const Point& point, UINT delay);
  virtual void FadeMah(UINT frames, int direction, UINT delay);
  // The flag only: the container moves chosen tiles by the PopOffset.
  virtual void SetChoose(bool choose);
  virtual bool IsChoose() const;
  // The not-selectable mark, or the group's disable tint without one;
  // FALSE for an unknown group.
  virtual bool SetDisable(bool disable);
  virtual bool IsDisable() const;
  virtual bool SetJoker(signed char joker);
  virtual bool IsJoker() const;
  virtual bool SetHintExist(bool on);
  virtual bool SetHintAlready4(bool on);
  virtual BYTE GetGroupID() const;
  virtual BYTE GetGatherID() const;
  // Whether the id changed; a change marks the tile for rebuilding.
  virtual bool SetGroupID(BYTE group);
  virtual bool SetGatherID(BYTE gather);
  // Puts the tile at the target of its recorded move at once; FALSE when
  // no move is recorded. The move itself still ends there and reports 240.
  virtual bool StopMoving();
  virtual BYTE GetDisWidth() const;
  virtual BYTE GetDisHeight() const;
  // Rebuilds the layers when marked; FALSE for an unknown gather.
  virtual bool UpdateMahUI();

  GUI* GetBodyLayer() const { return m_lpMahBlock; }
  GUI* GetFaceLayer() const { return m_lpMahFace; }
  GUI* GetJokerLayer() const { return m_lpJoker; }
  GUI* GetMarkLayer() const { return m_lpMarkBack; }
  bool IsDirty() const { return m_bDirty != 0; }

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

  const tagMahGatherConfig* Gather() const { return GetMahGatherConfig(m_nGroupID, m_nGatherID); }
  bool IsBack() const;
  // Body and face frames and visibility for the stored tile.
  void ShowBack(const tagMahConfig& body);
  void ShowFace(const tagMahConfig& body, int frame);
  void ApplyJokerRule();
  void TintLayers(DWORD color);
  UINT RecordMove(FLOAT x, FLOAT y, UINT action);

  GUI* m_lpMahBlock = nullptr;
  GUI* m_lpMahFace = nullptr;
  GUI* m_lpJoker = nullptr;
  GUI* m_lpMarkBack = nullptr;
  std::uint8_t m_bDirty = 0;
  int m_nMoving = -1;
  BYTE m_nGroupID = 0;
  BYTE m_nGatherID = 0;
  Point m_ptMoveTarget;
  TMAH_C m_tMah;
};
