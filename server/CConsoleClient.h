#pragma once
// One console of the single-player server: the client side's sender, the
// seat and ids of its player, and the server it was made on.

#include "server/IConsoleClient.h"

class CTestServer;

class CConsoleClient : public IConsoleClient {
 public:
  // On the process-wide server of the moment.
  explicit CConsoleClient(IConsoleSender* sender);
  ~CConsoleClient() override = default;

  int UserEnter(bool relink) override;
  unsigned int GetMyBrandID() override { return m_nBrandID; }
  unsigned int GetMyNumID() override { return m_nNumberID; }
  int ReceiveMessage(int type, const char* data, int length) override;
  int OnTimer() override;
  // A packet of the server to the client side; 0.
  int SendMsg(int type, const char* data, int length);

  void SetPlayer(unsigned int brand, unsigned int number, short seat);
  short GetSeat() const { return m_nSeat; }
  IConsoleSender* GetSender() const { return m_pSender; }

 private:
  IConsoleSender* m_pSender;
  short m_nSeat = 0;
  unsigned int m_nBrandID = 1;
  unsigned int m_nNumberID = 1000;
  CTestServer* m_pServer;
};
