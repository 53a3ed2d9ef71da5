#pragma once
// What the lobby client answers to the running screen. The lobby keeps one
// pointer to the current screen's listener (ILobby::SetScene) and calls it
// without knowing the screen's class; every operation has a default (0, or
// nothing), so a screen overrides only the answers it shows. The order of
// the operations is fixed: every implementer keeps it.
//
//   class uiSite : public ILobbyListener {
//     int OnRespRoom(int code, const std::string& text) override { enter(code, text); return 0; }
//   };
//   g_lpLobby->SetScene(&site);   // not owned; the site clears it when it goes

#include <string>

class ILobbyListener {
 public:
  virtual ~ILobbyListener() = default;

  // The relay link's result: 0 linked and logged in, 1 connect failed, -1
  // link lost.
  virtual int OnRespSRS(int /*code*/, const std::string& /*text*/) { return 0; }
  virtual int onRespSrsError(int /*kind*/, int /*flag*/) { return 0; }
  virtual int OnRespRoom(int, const std::string&) { return 0; }
  virtual int OnRespUserInfo() { return 0; }
  virtual void OnRespTempSession(bool) {}
  virtual int OnRespPlayerLeaveEx() { return 0; }
  virtual int OnRespCXMatchInfo(int, const std::string&) { return 0; }
  virtual int OnRespZQMatchInfo(int, const std::string&) { return 0; }
  virtual int OnRespZQMatchResult(int, const std::string&) { return 0; }
  virtual int OnRespZQMatchWaitResult(int) { return 0; }
  virtual int OnRespMatchResult(int, int) { return 0; }
  virtual int OnRespRoomPlayerCnt(int, int*, int*) { return 0; }
  virtual int OnRespSR(long long, long long, unsigned char, unsigned char) { return 0; }
  virtual int OnRespHZ(long long, long long, unsigned char) { return 0; }
  virtual int OnRespRemit(long long, unsigned char) { return 0; }
  virtual int OnRespSetBankPwd(unsigned char) { return 0; }
  // The downloaded game list (zlib-compressed XML).
  virtual int OnParseMobileGameListFile(unsigned char* /*data*/, int /*length*/) { return 0; }
  virtual void OnPacketChatMsg(unsigned char, unsigned long, unsigned int, unsigned long,
                               const char*) {}
  // Table bytes from the server.
  virtual int Recv(int /*type*/, char* /*data*/, int /*length*/) { return 0; }
};
