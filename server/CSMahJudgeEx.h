#pragma once
// This ruleset's judge: the dice throw at the start of each hand raises
// the banker level, the wall is broken where the first throw says, one
// tile is opened as the joker (tile 0x53 when none is), and claims and
// wins are refused by the ruleset's rules on top of the generic judge.
//
// The game logic sets the rule switches from the table's rule values when
// the table is made; a judge used alone starts with their defaults.

#include "server/CSMahJudge.h"

class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;

class CSMahJudgeEx : public CSMahJudge {
 public:
  CSMahJudgeEx() = default;
  ~CSMahJudgeEx() override;

  int judgehu(short seat) override;
  // The ruleset's refusals of a win come before the win test: after a
  // discard they often refuse whatever the hand.
  bool hu_power(short seat) override;
  int judgechow(short seat) override;
  int judgepung(short seat) override;
  int judgemkong(short seat) override;
  long claim_powers(short seat) override;
  int judgetkong(short seat) override;
  bool initpan() override;
  bool initfirst() override;
  bool initopens() override;
  bool initjokers() override;
  bool chip(long type) override;
  // Drawn only when the wall is down to the drawn count and the seat to
  // play cannot win on its draw.
  bool isdrawn() override;

  CMahDataEx* getmdx();
  CMahRuleEx* getmrx();
  CMahFanEx* getmfx();

  // Whether a seat other than this one (any seat when all is true) is on a
  // joker run: its latest discards were jokers.
  bool IsOnCaiPiaoZhong(int seat, bool all);
  // The seat's chows, pungs and kongs taken from the seat from.
  short coutchipenggangnum(short seat, short from);

  // Set by initpan when the dice were thrown; cleared when a double could
  // not raise a banker already at level 3.
  bool dice_raised = false;
  int chip1 = 1;
  int chip2 = 1;

  // The rule switches, named by their rule keys.
  int lao_zhuang_num = 1;          // "LaoZhuangNum": a new banker's level, used clamped to 1..3
  int is_open_cs = 0;              // "IsOpenCS": a tile of the wall is opened as the joker
  int is_zhua_da = 1;              // "IsZhuaDa": a joker run bars wins on a discard
  int qiang_gang_hu = 0;           // "BoolQiangGangHu": an added kong may be robbed
  int xian_not_san_tan = 2;        // "XianNotSanTanZhuangNum": banker level barring a third claim
  bool san_lao_zhuang_zimo = true; // "BoolSanLaoZhuangQuanZiMo": wins only on the own draw
  bool sz_san_lao_zhuang = false;  // "BoolSZSanLaoZhuang": a double (or nine up) raises the level

 private:
  // The refusals of a claim on a discard.
  int refuse_claim(short seat, int judged);
  // The refusals of a win that judgehu allows.
  int refuse_hu(short seat);
};
