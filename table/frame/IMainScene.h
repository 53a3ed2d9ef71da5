#pragma once
// The table host's scene as the frame window reaches it: it sees every
// child command of the frame first, takes the requests that leave or reset
// the table, and keeps the match clocks.

class IMainScene {
 public:
  virtual ~IMainScene() = default;
  virtual bool EnableAccelerometer(bool enable) = 0;
  virtual int ReqConsoleToOnline() = 0;
  virtual int ReqConsoleResetGame() = 0;
  // The 76-byte child-command record; 0 when the scene took it.
  virtual int SendNotifyMessage(const char* record, unsigned int length) = 0;
  virtual int CalibrationMatchTime(int kind, int value) = 0;
  virtual int CalibrationZQMatchSvrTime() = 0;
  virtual int LeaveGame(int how) = 0;
  virtual int LeaveRoom(int how) = 0;
  virtual int reqBankInfo() = 0;
};
