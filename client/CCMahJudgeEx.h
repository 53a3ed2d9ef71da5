#pragma once
// This ruleset's client judge: a play first ends the seat's run of kongs
// (the kong-draw fans read it), and a win is published to the table area
// through haveSomeOneHu.

#include "client/CCMahJudge.h"

class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;

// The seat of the latest winner, -1 when none; written by the judge, read
// and set back to -1 by the table area and the result panel.
extern int haveSomeOneHu;

class CCMahJudgeEx : public CCMahJudge {
 public:
  ~CCMahJudgeEx() override;
  int play(short seat, unsigned char mah) override;
  int mahjong(short seat) override;

  CMahDataEx* getmdx() const;
  CMahRuleEx* getmrx() const;
  CMahFanEx* getmfx() const;
};
