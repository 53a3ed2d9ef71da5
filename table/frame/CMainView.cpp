/*
 * Passes table packets to the virtual handler and outgoing packets and chat to the host's sender.
 * Each call returns 0, so neither the handler's result nor a missing sender shows in the return
 * value.
 */
#include "table/frame/CMainView.h"

int CMainView::Recv(unsigned short type, const char* data, unsigned short length) {
  OnPacketFromServer(type, data, length);
  return 0;
}

int CMainView::SendPacketClientToServer(unsigned short type, const char* data,
                                        unsigned short length) {
  if (m_lpMainSender) m_lpMainSender->SendPacketClientToServer(type, data, length);
  return 0;
}

int CMainView::SendChatMsg(bool toAll, unsigned int colour, unsigned int brandId,
                           unsigned int numberId, const std::string& text) {
  if (m_lpMainSender) m_lpMainSender->SendChatMsg(toAll, colour, brandId, numberId, text);
  return 0;
}
