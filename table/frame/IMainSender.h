#pragma once
// What the table frame window asks of the table host online: its packets
// and chat lines to the lobby's table, and a change of seat. The host
// implements it; single-player tables have none.

#include <string>

class IMainSender {
 public:
  virtual ~IMainSender() = default;
  virtual int SendPacketClientToServer(unsigned short type, const char* data,
                                       unsigned short length) = 0;
  // toAll false: a private line to the user (brand id, numeric id).
  virtual int SendChatMsg(bool toAll, unsigned int colour, unsigned int brandId,
                          unsigned int numberId, const std::string& text) = 0;
  virtual int ChangeSeat() = 0;
};
