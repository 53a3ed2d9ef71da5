#pragma once
// The tile views behind the client logic's waiting steps: the wall view
// draws the strip, the number view the wall's count, the player and
// discard views answer the hint look-ups and the player view the rows'
// tiles. The registrar installs one for the process.

#include "client/IMahViews.h"

class MahViews : public IMahViews {
 public:
  bool ShowWallStrip(GUI* wall, const TMAHS_C& strip) override;
  bool SetNumber(GUI* number, int value, bool sign) override;
  GUI* GetOneExist(GUI* view, unsigned char mah) override;
  GUI* GetAlready4(GUI* view, const ALREADY4DATA& record) override;
  GUI* GetRowMah(GUI* view, Row row, unsigned index) override;
  int GetMahWidth(GUI* tile) override;
};
