#pragma once
// The framework's view of a game's table area: the table frame window
// hands it every game packet, player event, timer tick, chat and match
// step before acting itself. An answer other than 0 means the area took
// the event and the frame does nothing more.
//
// Every hook here does nothing and answers 0, except GetMaxPlayer (4) and
// the sex questions; a ruleset's area overrides what it handles. The
// players passed in stay the frame's.
//
//   class uiGameArea : public GCFW::uiGameInterface { ... };
//   if (area->OnReceivePacket(type, body, length) == 0) { /* the frame's turn */ }

#include "GUI/Source/GUI.h"
#include "client/IPLAYER.h"

#include <string>

namespace GCFW {

class uiFrameworkInterface;

class uiGameInterface : public GUI {
 public:
  // The ruleset's maker of its table area, installed at start-up.
  using Creator = uiGameInterface* (*)(int width, int height, GUI* parent,
                                       uiFrameworkInterface* frame);
  // The installed maker's area (a new widget for the frame, not yet under
  // the parent), or null when none is installed or it fails.
  static uiGameInterface* CreateGameInterface(int width, int height, GUI* parent,
                                              uiFrameworkInterface* frame);
  // Installs the maker (null uninstalls); answers the one it replaces.
  static Creator SetCreator(Creator creator);

  // The sex byte of a male player.
  static constexpr unsigned char SEX_MALE = '1';

  ~uiGameInterface() override;

  virtual int OnReceivePacket(unsigned short type, const char* data, unsigned short length);
  virtual int OnReplayPacket(unsigned short type, const char* data, unsigned short length);
  // A widget command of the table's windows; text and number travel with
  // it, key names the widget.
  virtual int OnNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                              const std::string& text, long number, const std::string& key) = 0;
  // allowed: whether the frame's rate limit lets the line go.
  virtual int OnSendChat(unsigned long to, const std::string& text, signed char allowed);
  virtual int OnShowChat(long long user, unsigned int colour, const std::string& text);
  virtual int OnSendTalk(unsigned long to, short phrase, const std::string& text, signed char allowed);
  virtual int OnShowTalk(long long user, unsigned int colour, short phrase, const std::string& text);
  // 0 when the player matches the filter.
  virtual int OnPlayerFilter(unsigned long filter, unsigned int seat, unsigned long extra,
                             IPLAYER* player);
  virtual int OnPlayerData(unsigned long long user, unsigned long value);
  virtual int OnPlayerEnter(unsigned long long user, signed char relink);
  virtual int OnPlayerLeave(unsigned long long user, const std::string& text);
  virtual int OnPlayerStart(unsigned long long user, unsigned long value);
  virtual int OnPlayerTimer(unsigned long long user, unsigned long value, unsigned int seconds);
  virtual int OnGameTimer(unsigned int id, unsigned int remaining);
  // Answers 1 when it stored the version; the default stores none.
  virtual int GetClientVersion(unsigned long& version);
  virtual int OnQueryAction(long long first, long long second, unsigned int value1, unsigned int value2);
  virtual int OnReplyAction(long long first, long long second, unsigned int value1, unsigned int value2);
  virtual int OnRptAttUpdate();
  // The sex byte: '1' is male, anything else female.
  virtual bool IsMale(unsigned char sex);
  virtual bool IsFemale(unsigned char sex);
  // The seat's score where the area shows its own (a single-player seat's
  // beans), so that the faces read as the name plates do; false keeps the
  // play-type score.
  virtual bool GetShownScore(short seat, long long& score);
  virtual int OnFrameworkCreated();
  virtual int OnShowBtn(unsigned char show);
  // May change the line before it is sent.
  virtual int OnWillSendPlayerChat(unsigned int& colour, std::string& text);
  virtual int OnChatMsg(long long user, unsigned char kind, unsigned int colour, const std::string& text);
  virtual int OnTalkMsg(long long user, unsigned char kind, unsigned int colour, short phrase);
  virtual int ShowDialogHint(bool show, const std::string& kind, const std::string& text);
  virtual short GetSeatByLocal(short local) = 0;
  virtual short GetLocalBySeat(short seat) = 0;
  virtual int GetMaxPlayer();
  virtual int OnSceneEnter();
  virtual int OnSceneExit();
  virtual int OnShake();
  virtual int OnKeyBackClickedInGame();

  // Match steps; this ruleset's table shows no match of its own.
  virtual int ShowMatchRank();
  virtual int updataPlayerMatchInfo();
  virtual int ShowMatchPrizeGivingTime(int seconds);
  virtual int ShowMatchRestTime(int seconds, bool show);
  virtual int ShowMatchAwardPool();
  virtual int ShowMatchBroadMsg(const std::string& text);
  virtual int ShowMatchContinueBtn();
  virtual int ShowMatchWaitPanel();
  virtual int ShowMatchResult(int rank, int prize);
  virtual int WaitForMatchStart(bool wait);
  virtual int ExitMatch();
  virtual int setPrizeGivingTime(int seconds);
  virtual int setRestTime(int seconds);
  virtual int setZQMatchRestTime(int seconds);
  virtual int ShowZQMatchRestTime(int seconds, bool show);
  virtual int ShowZQMatchWaitResult(int count);
  virtual int ShowZQMatchRank();
  virtual int ShowZQMatchResult(int rank, const std::string& text);
  virtual int ExitZQMatch();
  virtual int setZQMatchEndTime(int seconds);
  virtual int ShowZQMatchEndTime(int seconds);
};

}  // namespace GCFW
