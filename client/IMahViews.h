#pragma once
// The table's tile views as the client logic's waiting steps reach them:
// the wall strip, the wall's tile count, the tiles the hint arrows point
// at and the tiles of the own standing and set-aside rows. The views live
// in the table UI above this folder, which installs its implementation at
// start-up. With none installed the strip and the count are not drawn
// (one log line each) and every look-up finds nothing.
//
//   IMahViews::Install(&views);                      // not owned; null uninstalls
//   IMahViews::Get().ShowWallStrip(wall, strip);     // never null
//
// Widgets are passed in as the logic found them by key; a widget of
// another kind gives false or null.

#include "client/ALREADY4DATA.h"
#include "client/TMAH_C.h"

class GUI;

class IMahViews {
 public:
  // The rows of a player view.
  enum Row { ROW_HAND, ROW_DANFANG };

  virtual ~IMahViews() = default;

  // The wall view draws the tiles as the own seat's strip of group 1, laid
  // out at once.
  virtual bool ShowWallStrip(GUI* wall, const TMAHS_C& strip) = 0;
  // The number view shows the number, signed or not.
  virtual bool SetNumber(GUI* number, int value, bool sign) = 0;
  // The first tile of the value among a player view's melds (its hand is
  // not searched) or among a discard view's discards.
  virtual GUI* GetOneExist(GUI* view, unsigned char mah) = 0;
  // The tile the record names: in a player view the meld's position, in a
  // discard view the discard's position; only a tile of the record's value.
  virtual GUI* GetAlready4(GUI* view, const ALREADY4DATA& record) = 0;
  // The tile at the index of a player view's row; null when the view has
  // no standing row, whatever row is asked.
  virtual GUI* GetRowMah(GUI* view, Row row, unsigned index) = 0;
  // The face width of a tile view's group and gather; 0 for other widgets.
  virtual int GetMahWidth(GUI* tile) = 0;

  static void Install(IMahViews* views);
  // The installed views, or the quiet ones.
  static IMahViews& Get();
};
