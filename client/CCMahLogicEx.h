#pragma once
// This ruleset's client logic, the only one ever made: it configures the
// ruleset, consults its own dispatch table first (result, game close,
// zhua-da rule, match score, match room, match result), and keeps the
// ruleset's fields of the table screen.

#include "client/CCMahLogic.h"
#include "client/ConsolePlayerInfo.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCMahJudgeEx;
class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;

// The match-room message: one flag byte.
#pragma pack(push, 1)
struct msgMatchRoom {
  static constexpr unsigned short TYPE = 1036, MAX_BODY = 1;
  unsigned char Flag;  // non-zero: a match room
};
#pragma pack(pop)
bistream& operator>>(bistream& in, msgMatchRoom& rec);

// The result panel is up; read and written by the table area.
extern unsigned char isOnEndPanel;
// The local player asked for another table.
extern unsigned char isChangeRoom;
// The keys of the result's flag widgets in the order they were shown;
// the panel stamps them in as it drops.
extern std::vector<std::string> EndHuFlagList;

class CCMahLogicEx : public CCMahLogic {
 public:
  CCMahLogicEx();
  // Releases the single-player statistics records.
  ~CCMahLogicEx() override;
  // The ruleset's table first, then the generic one.
  int OnMahLogicMsg(unsigned short type, const char* body, unsigned short length) override;
  // The ruleset's configuration of the judge's objects.
  int OnInit() override;

  // The ruleset's steps around the generic handlers (CCMahLogicEx.cpp).
  // The start's first steps run before any guard and need only the frame
  // window.
  int OnMsgStartGame(const msgStartGame* msg, int size) override;
  int OnMsgEndGame(const msgEndGame* msg, int size) override;
  int OnMsgPower(const msgPower* msg, int size) override;
  // Jokers and their groups only: the hand is not re-sorted.
  int OnMsgJoker(const msgJoker* msg, int size) override;
  int OnMsgAction(const msgAction* msg, int size) override;
  int OnMsgTake(const msgTake* msg, int size) override;
  int OnMsgPlay(const msgPlay* msg, int size) override;
  int OnMsgHu(const msgHu* msg, int size) override;

  // The ruleset's table display (CCMahLogicExDisplay.cpp).
  void ShowClock(short local, short seconds) override;
  int ClearTable() override;
  void ShowPlayerName(short local, signed char show) override;
  void ShowWall(signed char show) override;
  using CCMahLogic::ShowWall;
  void ShowActionPanel(signed char show) override;
  void ShowMenFeng(signed char show) override;
  using CCMahLogic::ShowMenFeng;
  void ShowLaoZhuang(signed char show) override;
  void ShowBaseScore(signed char show) override;
  void ShowPlayerMahs(const std::string& key, const COMBS& combs, const MAHS& hands,
                      const MAHS& danfang, const MAHS& limits, short reference) override;
  using CCMahLogic::ShowPlayerMahs;
  void SetFanInfo(short seat) override;
  // The base score widget: the value (in single-player "100"), or hidden
  // for a value not above 0.
  void SetCurrentBase(int value, signed char show);
  // The dealer-repeat strip of a local seat 0 to 3; shown, it also makes
  // that seat the playing seat.
  void SetLaoZhuangNum(int count, short local, signed char show);
  // The six places of the wall strip: backs, the game's first joker (or
  // the first opened wall tile, or a back) in the fourth, none in the sixth.
  TMAHS_C WallStrip();

  // Waiting-tile guides (CCMahLogicExHints.cpp): the base event, then the
  // arrow and bubble while their counter is at most 4.
  bool SetHintMahExist(const std::string& key, unsigned char mah, signed char show,
                       unsigned char area) override;
  bool SetHintMahAlready4(const std::string& key, const ALREADY4DATA& data,
                          unsigned char show) override;
  // Places, shows or hides a guide pointing at (x, y), the centre of a tile.
  void ShowHintExist(signed char show, int x, int y);
  void ShowHintAlready4(signed char show, int x, int y);
  // The end of a guide arrow's glide ("GuiderArrowExist" or
  // "GuiderArrowAlready4"): it glides again until its counter passes 4.
  void OnHintGlideEnd(const std::string& arrow);
  // The frames of the fan tip's two digits for the points: tens and ones,
  // the points cut to 0..99, which two digits show.
  static std::pair<int, int> FanTipFrames(int points);
  // Pushes the widget back inside the frame window; false for null.
  bool CheckGUIInScene(GUI* widget);
  void SetWillShowBtnStart(bool on) { m_bWillShowBtnStart = on ? 1 : 0; }
  bool IsWillShowBtnStart() const { return m_bWillShowBtnStart != 0; }

  // Player events and table guides (CCMahLogicExPlayers.cpp): the
  // ruleset's steps around the generic ones.
  int OnPlayerData(long long userId, const char* data) override;
  int OnPlayerEnter(long long userId, unsigned char enterFlag) override;
  int OnPlayerLeave(long long userId, const std::string& text) override;
  // The opponents' portraits slide to their playing places (in) or are
  // put back home at once; only when all six widgets of the way exist.
  virtual void MovePlayerFace(int in);
  // The two discard guides, each once per user, on the local seat's play
  // power after a take.
  virtual void ShowDiscardGuides(short seat);
  // The guides shown are put away on the local seat's discard or meld.
  virtual void PutAwayDiscardGuides(short seat, bool onMeld);
  // "GAME_TOTAL_NUM" with the running total (x 100 in single-player).
  virtual void ShowHistory(signed char show);

  // Sounds and animations (CCMahLogicExSounds.cpp). Both sound tables for
  // the dialect (0 Mandarin, 1 the local one).
  void ResetSound(int lan);
  // "KW_DATA_LOCAL_LAN": 1 unless it holds 0.
  int GetLanFlag();
  bool IsLanChange();
  // "KW_DATA_ANIMATE": 1 unless it holds another number; 0 is off.
  int IsOpenAniSwitch();
  // The fan's own win call (kong draw, "BaoTou", "CaiPiao"); false, nothing
  // played, for any other fan.
  bool PlayHuSound(bool male, int lan, int fanId);
  // A joker's call, a plain discard sound half of the time, else the
  // tile's name.
  void PlayMahSound(short local, unsigned char mah) override;
  // A win on a discard or a robbed kong, else a fan's call or the plain
  // win call.
  void PlayActSound(short local, long action) override;
  // The action's animation over the seat, with its particle; a win plays
  // only its particle.
  void PlayActAni(short local, long action) override;
  // Particle type 1 to 5 at the local seat, made on first use (slot
  // local x 6 + type - 1, within 0..31); nothing with animations off.
  virtual void playActAniParticle(short local, int type);

  // Player input (CCMahLogicExInput.cpp): the ruleset's rows (start and
  // seat buttons, the result panel's buttons and moves, the guide arrows'
  // glides), then the base's.
  int OnNotifyMessage(unsigned command, unsigned w, std::uintptr_t l,
                      const std::string& key) override;
  // Every click counts one more kong in a row for the local seat.
  void OnBtnKongClick() override;
  void OnCombListCommand(unsigned char command, const TCOMB_C& item) override;
  // Seat 0's single-player record holds no coins any more.
  bool IsOutOfCoins();
  // The single-player notice with seat 0's record.
  void ShowOutOfCoins();

  // The result panel's moves (CCMahLogicExEndPanel.cpp). 0 drops the panel
  // in with its flags and guide, 1 closes it and resets the table.
  virtual void MoveEndPanelII(int dir);
  // A finished close clears the table and sends the start when asked.
  virtual void OnEndPanelMoveFinish();
  // Hides the win animation whose caption ended; false for another key.
  virtual bool CloseHuAni(const std::string& key);
  // Every particle slot's widget leaves its parent and is deleted.
  void ReleaseParticles();

  // AI discard hint (CCMahLogicExAIHint.cpp). The place for the guide over
  // the tile to discard, world coordinates; (-1, -1) for none.
  virtual Point findAIPlayMahPos();
  // The local seat's tile to discard, by the search in mode 1; false when
  // it holds no plain tile or the choice is not among its tiles.
  bool FindAIPlayMah(unsigned char& mah);
  // The search for a lone tile to discard; mah proposes on entry (two of
  // it in the hand turn the pair rule on) and holds the choice on return.
  // Mode 2 looks for neighbours at distance 1, mode 3 at none, the others
  // at 2. 1, or 0 for a seat not at the table or an empty hand.
  int AIStrengthenAIAutoPlay(short seat, unsigned char& mah, int mode);
  // The nearest tile other than mah on either side of pos in the sorted
  // list is of the numbered suit and within d of it.
  static bool haveNearby(unsigned char mah, int pos, const MAHS& sorted, int suit, int d);
  // 0 to 7 for ranks 1 to 8 of the numbered suits, 8 for any other tile.
  static int getMahValue(unsigned char mah);
  // The seats found in both lists into common (in a's order), the others
  // into rest (a's, then b's).
  static void tryFindMutiSigleFlagList(std::vector<short>& common, std::vector<short>& rest,
                                       std::vector<short> a, std::vector<short> b);

  // Saved values (CCMahLogicExSaved.cpp). Per-user integers: 0, the store
  // untouched, while brandid or numid is 0.
  int LoadIntData(const char* name);
  void SaveIntData(const char* name, int value);
  // "KW_DATA_AUTO_START" holds a non-zero number.
  bool IsAutoStart();
  // "%s_%ld%ld" of the name and the user's ids.
  static std::string UserKey(const char* name);
  // "%s_%s_%d" of the game keyword, the name and the number.
  static std::string GameKey(const char* name, int number);
  // Every seat's statistics record made anew from its saved text (or the
  // text's storage copy).
  void LoadConsoleInfo();
  // The single-player task state: the setting, else its storage copy
  // when that reads 1 or 2 (then written back).
  int LoadConsoleTaskState();

  // The result (CCMahLogicExResult.cpp): scores, single-player statistics
  // and task, the history, then the win animation or the panel at once; 0.
  virtual int OnMsgResult(const msgResult* msg, int size);
  // The ruleset's panel: rows, flags and scores, then it drops in.
  void ShowEndPanel(signed char show) override;
  // The flags of seat a against the first winner w; none for w -1.
  virtual void SetEndInfo(short seat, signed char isWinner, short firstWinner);
  using CCMahLogic::SetEndInfo;
  // Scores, names and faces of the rows.
  virtual void SetEndResult(signed char drawn);
  using CCMahLogic::SetEndResult;
  // A winner's tiles with the winning tile apart and its row's circle; the
  // ruleset's own panel does not call it.
  void SetEndMahs(short seat) override;
  // The panel row of a seat that did not win, w the first winner.
  static int TransToClientSeat(int firstWinner, int seat);
  // 0 the local player, then 1, 2, 3 round the table.
  short EndSeatToLocal(short seat);
  // The panel row of every seat: winners share row 0, the others follow in
  // seat order (from row 0 in a drawn hand). Shown rows and filled rows both
  // come from here, so the rows shown are the rows that carry the texts.
  std::vector<int> EndPanelRows(bool drawn);
  int SetHuDanFang(unsigned char mah) {
    m_byHuDanFang = mah;
    return 1;
  }
  virtual int OnMsgGameRuleZhuaDa(const msgGameRuleZhuaDa* msg, int size);
  virtual int OnMsgGameClose(const msgGameClose* msg, int size);

  // Virtual like the other handlers, so that every dispatch target can
  // be replaced.
  virtual int OnMsgShowScore(const msgShowScore* msg, int size);
  virtual int OnMsgMatchRoom(const msgMatchRoom* msg, int size);
  virtual int OnMsgShowJFResult(const msgJFResult* msg, int size);

  CMahDataEx* getmdx() const;
  CMahRuleEx* getmrx() const;
  CMahFanEx* getmfx() const;
  CCMahJudgeEx* getmjx() const;

  int m_nEndPanelDir = 0;
  // The ends of the opening's fall and jumps still to come: they are the
  // opening's, and one that comes after a quick close must not clear the
  // table again, by then the next deal.
  int m_nEndPanelOpeningMoves = 0;
  long long m_nTotalScore = 0;  // a sum of 32-bit results, wider than each
  int m_nLastScore = 0;
  unsigned char m_bZhuaDa = 0;
  int m_nMatchBase = 100;
  int m_nMatchScore = 0;
  unsigned char m_bStartRequested = 0;
  // Owned: a particle widget is deleted by whoever made it.
  std::array<GUI*, 32> m_lpParticle{};
  // Owned; a reload deletes the old record first.
  std::array<std::unique_ptr<ConsolePlayerInfo>, 4> m_lpConsoleInfo;
  enum : int { MSGBOX_CONSOLE_TASK = 3 };
  int m_nMsgBoxReason = 0;  // MSGBOX_CONSOLE_TASK: the single-player task prize offer
  int m_nSoundLan = 0;
  unsigned char m_byHuDanFang = 0;
  unsigned char m_bWillShowBtnStart = 0;
  int m_nHintExistMove = -1;
  int m_nHintAlready4Move = -1;
  unsigned char m_bHintExistFlipped = 0;
  unsigned char m_bHintAlready4Flipped = 0;
  std::map<short, int> m_mapScaledFlag;
  std::array<std::string, 4> m_strNickName;
  unsigned char m_bMatchRoom = 0;
  unsigned char m_bEnteredWithFlag = 0;

 protected:
  // Sets the text of a bitmap-font or TrueType text widget; false, with
  // nothing set, for any other widget.
  static bool SetWidgetText(GUI* widget, const std::string& text);
  // The text of a text widget; empty for any other widget.
  static std::string GetWidgetText(GUI* widget);

 private:
  // The local player's score, coins or match points on "KW_MY_SCORE".
  void ShowMyScore();
  // The fan tip of a winning hand with its points in two digits.
  void ShowFanTip(short seat);
  // "KW_GAMESCORE_TEXT" with the match base and the points.
  void ShowMatchScore(int points);
  // The start guide at "KW_BTN_START_GAME"; on entry or on a departure,
  // each with its own memory. The counter moves only when play holds.
  void PlayStartGuide(bool onEntry, int numberId, bool play);
  // The start and change-seat buttons again, as a new table shows them.
  void ShowEnterButtons(bool changeSeat);
  // The prize offer of the single-player task after ten games.
  void OfferConsoleTask();
  // The game message box with the task's prompt, for the table area to
  // answer.
  void ShowTaskPrompt(const std::string& text);
  // The local seat's seated player when the message's seat is its seat.
  GCFW::IPLAYER* GuidedPlayer(short seat);
  struct Guide;
  Guide GuideOf(const std::string& arrow);
  void PlaceGuide(const Guide& guide, signed char show, int x, int y);
  // The candidates and the choice behind FindAIPlayMah.
  struct AIPlayChoice;
  bool ChooseAIPlayMah(AIPlayChoice& choice);
};
