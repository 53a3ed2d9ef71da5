#pragma once
// This ruleset's server mahjong logic: the ruleset's configuration at
// creation, a shortened deal (one throw of the dice, the jokers settled at
// the first take), the automatic-play settings of each game, kong runs,
// the joker-run play limits, the wall message, what a returning player is
// sent, and the scoring of a hand with its liable payers.

#include "server/CSMahLogic.h"

class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;
class CSMahJudgeEx;

class CSMahLogicEx : public CSMahLogic {
 public:
  CSMahLogicEx() = default;
  ~CSMahLogicEx() override = default;

  int OnEnterGame(RefPtr<IUser> user, bool looker) override;
  int OnPlayerStart(RefPtr<IUser> user) override;
  // Step 1, then the automatic-play probabilities of this ruleset.
  int OnStartGame() override;
  int OnExitNormal(RefPtr<IUser> user) override;
  int OnExitForc(RefPtr<IUser> user) override;
  int RelinkEnter(RefPtr<IUser> user) override;
  // Counts the opened tile as still in the wall during play.
  void SendWallMah(signed char flag, RefPtr<IUser> user = {}) override;
  void SendAction(short seat, const TCOMB& comb, RefPtr<IUser> user, bool open) override;
  void StartStepTakeFirst() override;
  void StartStepOpenMah() override;
  void StartSubStepPlay() override;
  void StartSubStepPung() override;
  void StartSubStepHu() override;
  void StopSubStepTake() override;
  void StopSubStepTKong() override;
  void StopSubStepMKong() override;
  void StopSubStepCKong() override;
  // The drawn tile, when one was just drawn.
  bool GetNormalAutoPlay(short seat, unsigned char& tile) override;
  // init_mah_cfg on the judge's objects.
  int OnInit() override;
  int OnInitBaseScore() override { return 0; }
  // Step 4 goes on to 6, step 6 to 8 (true); other steps false.
  int OnWillStopGameStep(long step) override;
  void result_self(short seat, long a, long b, long c, long d, std::vector<long>& out) override;
  // The whole hand: payments of every winner, liable payers, win or loss
  // of every seat and the result line.
  void resultfan(long a, long e, long f, long b, long c, long d, const std::string& text) override;
  void reschengbao(short seat, std::vector<long>& pay) override;
  void resfchengbao(short seat, std::vector<long>& pay) override;

  CSMahJudgeEx* getmjx();
  CMahDataEx* getmdx();
  CMahRuleEx* getmrx();
  CMahFanEx* getmfx();

 private:
  // Kongs made in a row by the seat to play.
  void AddKongRun();
  // No seat but the one to play is on a joker run.
  bool NoOtherJokerRun();
};
