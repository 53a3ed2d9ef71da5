/*
 * Joins one client-side sender to the server that was current at construction: messages and timer
 * ticks go in, packets come out through the sender. The calls return 0 whether or not a server or
 * sender is there.
 */
#include "server/CConsoleClient.h"

#include "server/CTestServer.h"
#include "server/IConsoleSender.h"
#include "server/IConsoleServer.h"

CConsoleClient::CConsoleClient(IConsoleSender* sender)
    : m_pSender(sender), m_pServer(CTestServer::Current()) {}

void CConsoleClient::SetPlayer(unsigned int brand, unsigned int number, short seat) {
  m_nBrandID = brand;
  m_nNumberID = number;
  m_nSeat = seat;
}

int CConsoleClient::UserEnter(bool relink) {
  if (!m_pServer) return 0;
  if (!relink) {
    // Seats from 1 up are filled before this console enters; a relink finds them made.
    for (int seat = 1; seat < IConsoleServer::GetMaxPlayerCount(); ++seat) {
      m_pServer->EnterPlayer(m_pServer->MakeOnePlayer(seat, true));
    }
  }
  if (const RefPtr<CPlayer> first = m_pServer->ListFindPlayer(0)) first->relink = false;
  m_pServer->EnterPlayer(this);
  return 0;
}

int CConsoleClient::ReceiveMessage(int type, const char* data, int length) {
  if (m_pServer) {
    m_pServer->DealGameMessage(m_pServer->ListFindPlayer(m_nBrandID, m_nNumberID), type, data, length);
  }
  return 0;
}

int CConsoleClient::OnTimer() {
  // Just the console on seat 0 passes the tick on, so further consoles do not run the server's
  // timer again.
  if (m_pServer && m_nSeat == 0) m_pServer->OnTimer();
  return 0;
}

int CConsoleClient::SendMsg(int type, const char* data, int length) {
  if (m_pSender) m_pSender->SendMsg(type, data, length);
  return 0;
}
