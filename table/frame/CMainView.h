#pragma once
// The table host's face of a table with its defaults: the table's bytes
// reach OnPacketFromServer, outgoing packets and chat go to the host's
// sender when one is set, and the records the table writes are serialised
// into one send buffer. The match panels and the treasure box answer as a
// table that shows none of them.

#include "table/frame/IMainScene.h"
#include "table/frame/IMainSender.h"
#include "table/frame/IMainView.h"

#include <array>

class CMainView : public IMainView {
 public:
  static constexpr unsigned SEND_BUFFER_SIZE = 16384;

  int Recv(unsigned short type, const char* data, unsigned short length) override;
  void OnPlayerLeaveEx() override {}
  void OnPacketChatMsg(unsigned char, unsigned int, unsigned int, unsigned int,
                       const std::string&) override {}
  void SetMainSender(IMainSender* sender) override { m_lpMainSender = sender; }
  void SetMainScene(IMainScene* scene) override { m_lpMainScene = scene; }

  bool ShowMatchRank() override { return true; }
  bool updataPlayerMatchInfo() override { return true; }
  bool ShowMatchPrizeGivingTime(int) override { return true; }
  bool ShowMatchRestTime(int, bool) override { return true; }
  bool ShowMatchAwardPool() override { return true; }
  bool ShowMatchResult(int, int) override { return true; }
  bool ExitMatch() override { return true; }
  bool WaitForMatchStart(bool) override { return true; }
  bool ShowMatchBroadMsg(const std::string&) override { return true; }
  bool ShowMatchContinueBtn() override { return true; }
  bool ShowMatchWaitPanel() override { return true; }
  bool setPrizeGivingTime(int) override { return true; }
  bool setRestTime(int) override { return true; }
  bool setZQMatchRestTime(int) override { return true; }
  bool ShowZQMatchRestTime(int, bool) override { return true; }
  bool ShowZQMatchWaitResult(int) override { return true; }
  bool ShowZQMatchRank() override { return true; }
  bool ShowZQMatchResult(int, const std::string&) override { return true; }
  bool ExitZQMatch() override { return true; }
  bool setZQMatchEndTime(int) override { return true; }
  bool ShowZQMatchEndTime(int) override { return true; }
  bool ShowLineBoxPrice(const std::string&) override { return true; }
  bool ShowOpenPriceBox(bool) override { return true; }
  bool UpdateLineBoxInfo() override { return true; }
  bool ReqLineBoxInfo() override { return true; }

  // Type 0 is nothing; the table decides the rest.
  virtual int OnPacketFromServer(unsigned short, const char*, unsigned short) { return 0; }

 protected:
  // To the host's sender when one is set; 0.
  int SendPacketClientToServer(unsigned short type, const char* data, unsigned short length);
  int SendChatMsg(bool toAll, unsigned int colour, unsigned int brandId, unsigned int numberId,
                  const std::string& text);

  std::array<char, SEND_BUFFER_SIZE> m_sendBuffer{};
  IMainSender* m_lpMainSender = nullptr;
  IMainScene* m_lpMainScene = nullptr;
};
