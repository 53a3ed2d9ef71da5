#pragma once
// What the web services answer to the running screen. The HTTP manager keeps
// one pointer to the current screen's listener and calls it without knowing
// the screen's class; every operation has a default (0, or nothing), so a
// screen overrides only the answers it shows. The order of the operations is
// fixed: every implementer keeps it.
//
//   class uiStore : public ISceneListener {
//     int OnRespProducts(int count) override { fill(count); return 0; }
//   };
//   HttpManager::sharedHttpManager()->m_pSceneListener = &store;   // not owned

#include <string>

class ISceneListener {
 public:
  virtual ~ISceneListener() = default;

  virtual int OnRoomInfo(int) { return 0; }
  virtual int OnGroupInfo() { return 0; }
  virtual int OnRespPlayerLeaveEx() { return 0; }
  virtual int OnRespProducts(int) { return 0; }
  virtual int OnRespResDownLoadList(int) { return 0; }
  virtual int OnRespResDownload(int, const std::string&) { return 0; }
  virtual int OnRespPrizes(int) { return 0; }
  virtual int OnResPrizesLog(int) { return 0; }
  virtual int OnResExchangeSuccess() { return 0; }
  virtual int OnResExchangeInfoForZouMaDeng(int) { return 0; }
  virtual void OnReqTransaction(int) {}
  virtual void OnReqServerTransaction(bool, int, int) {}
  virtual int OnRespSignIn(int, const std::string&, bool, int, int, int, std::string, int, int) {
    return 0;
  }
  virtual int OnRespAnnounce(bool, const std::string&) { return 0; }
  virtual int OnRespCheckName(int, const std::string&) { return 0; }
  virtual int OnRespRegister(int, const std::string&) { return 0; }
  virtual int OnRespFillUp(int, const std::string&) { return 0; }
  virtual int OnRespLineBoxInfo(const std::string&) { return 0; }
  virtual int OnRespLineBoxNoOpen(const std::string&) { return 0; }
  virtual int OnRespLineBoxInfo_Update() { return 0; }
  virtual int OnRespQuickRegister(int, const std::string&, const std::string&, const std::string&, bool,
                                  long, long) {
    return 0;
  }
  virtual int OnRespShoartMsg(int, const std::string&) { return 0; }
  virtual int OnRespQXRegister(int, const std::string&, const std::string&, const std::string&) {
    return 0;
  }
  virtual int OnRespMobileRegister(int, const std::string&, const std::string&, const std::string&) {
    return 0;
  }
  virtual int OnRespQXRegisterExist(int, const std::string&, int) { return 0; }
  virtual int OnRespReqSmsCode(int, const std::string&, const std::string&) { return 0; }
  virtual int OnRespFillUp(const std::string&) { return 0; }
  virtual int OnRespFillUpExist(const std::string&) { return 0; }
  virtual int OnRespReqPicCode(int, const std::string&, bool, const std::string&, const std::string&) {
    return 0;
  }
  virtual int OnRespUserInfoEx(int, const std::string&, const std::string&, const std::string&,
                               const std::string&) {
    return 0;
  }
  virtual int OnRespModifyUserInfoEx(int, const std::string&) { return 0; }
  virtual int OnRespModifyUserInfo(int, const std::string&) { return 0; }
  virtual int OnRespReqThirdLogin() { return 0; }
};
