#pragma once
// One mahjong table as its host (the table scene) sees it: made by a
// factory for online or single-player play, handed the table's bytes and
// the lobby's chat, told when the scene enters and leaves, and asked for
// the match panels and the treasure box.
//
//   IMainView* table = IMainView::createConsole(960, 640);
//   scene->AppendChild(table->getMainGui(), 0, 0);   // the widget owns the table
//   table->UserEnter(false);
//
// A table lives as long as its widget.

#include <string>

class GUI;
class IGameShell;
class IGameView;
class IMainScene;
class IMainSender;

class IMainView {
 public:
  virtual ~IMainView() = default;

  virtual GUI* getMainGui() = 0;
  virtual IGameShell* GetMainShell() = 0;
  virtual IGameView* GetMainView(const std::string& name) = 0;
  virtual int UserEnter(bool relink) = 0;
  virtual int GetMaxUser() = 0;
  // The table's bytes from the lobby; 0.
  virtual int Recv(unsigned short type, const char* data, unsigned short length) = 0;
  virtual void OnPlayerLeaveEx() = 0;
  // A lobby chat line; the text is GB18030.
  virtual void OnPacketChatMsg(unsigned char kind, unsigned int colour, unsigned int brandId,
                               unsigned int numberId, const std::string& text) = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnShake() = 0;
  virtual void SetMainSender(IMainSender* sender) = 0;
  virtual void SetMainScene(IMainScene* scene) = 0;
  virtual void SetSelfUserID(int brandId, int numberId) = 0;

  // Continuous matches.
  virtual bool ShowMatchRank() = 0;
  virtual bool updataPlayerMatchInfo() = 0;
  virtual bool ShowMatchPrizeGivingTime(int seconds) = 0;
  virtual bool ShowMatchRestTime(int seconds, bool show) = 0;
  virtual bool ShowMatchAwardPool() = 0;
  virtual bool ShowMatchResult(int rank, int prize) = 0;
  virtual bool ExitMatch() = 0;
  virtual bool WaitForMatchStart(bool wait) = 0;
  virtual bool ShowMatchBroadMsg(const std::string& text) = 0;
  virtual bool ShowMatchContinueBtn() = 0;
  virtual bool ShowMatchWaitPanel() = 0;
  virtual bool setPrizeGivingTime(int seconds) = 0;
  virtual bool setRestTime(int seconds) = 0;
  virtual int CalibrationMatchTime(int kind, int value) = 0;
  virtual int reqBankInfo() = 0;
  // Periodic matches.
  virtual int CalibrationZQMatchSvrTime() = 0;
  virtual bool setZQMatchRestTime(int seconds) = 0;
  virtual bool ShowZQMatchRestTime(int seconds, bool show) = 0;
  virtual bool ShowZQMatchWaitResult(int count) = 0;
  virtual bool ShowZQMatchRank() = 0;
  virtual bool ShowZQMatchResult(int rank, const std::string& text) = 0;
  virtual bool ExitZQMatch() = 0;
  virtual bool setZQMatchEndTime(int seconds) = 0;
  virtual bool ShowZQMatchEndTime(int seconds) = 0;
  // The treasure box.
  virtual bool ShowLineBoxPrice(const std::string& text) = 0;
  virtual bool ShowOpenPriceBox(bool show) = 0;
  virtual bool UpdateLineBoxInfo() = 0;
  virtual bool ReqLineBoxInfo() = 0;

  virtual void GameClientClose(int seconds) = 0;
  virtual void OnKeyBackClickedInGame() = 0;
  virtual bool ShowDialogHint(bool show, const std::string& kind, const std::string& text) = 0;

  // An online table: its widget made, the online flag set; null when the
  // widget cannot be made.
  static IMainView* createOnLine(int width, int height);
  // A single-player table on a new in-process server; null as above.
  static IMainView* createConsole(int width, int height);
  // One of several single-player tables sharing one in-process server.
  static IMainView* createMutiConsole(int width, int height, int index);
};
