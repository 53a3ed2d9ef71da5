#pragma once
// The client side of the single-player table as the in-process server
// sees it (the table frame window implements it): the server's packets are
// delivered to it, and it is told which console client serves it (null
// when its console has gone).

class IConsoleClient;

class IConsoleSender {
 public:
  virtual ~IConsoleSender() = default;

  virtual int SendMsg(int type, const char* data, int length) = 0;
  virtual void SetConsole(IConsoleClient* client) = 0;
};
