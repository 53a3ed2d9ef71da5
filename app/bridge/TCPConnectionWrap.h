#pragma once
// The process's socket on the Android side's TCP connection: Connect, Close,
// Send and Recv are calls of its bridge class, and it reports through the
// export haveBytes(kind): 0 bytes wait, 1 the connection ended. Operations
// the platform has no counterpart of do nothing and answer 0 (so IsValid and
// IsConnected answer false). Without a bridge Connect answers false and
// Send and Recv answer 0.

#include "app/bridge/ISocket.h"
#include "app/bridge/ISocketListener.h"

namespace BNL {

class TCPConnectionWrap : public ISocket {
 public:
  static TCPConnectionWrap* sharedConnection();

  void Release() override;
  void AttachListener(ISocketListener* listener) override;
  int GetPeerIP(unsigned long& address) override;
  int GetSockIP(unsigned long& address) override;
  int GetPeerName(char* host, unsigned short* port) override;
  int GetSockName(char* host, unsigned short* port) override;
  bool IsValid() const override;
  bool IsConnected() const override;
  // Closes, then connects. A connect the platform refuses is told to the
  // listener as OnSocketConnect(this, 1), success as OnSocketConnect(this, 0).
  bool Connect(unsigned short port, cstr host) override;
  int Bind(unsigned short port, cstr host) override;
  int Listen(int backlog) override;
  int Accept(ISocket** accepted) override;
  void Close() override;
  int Send(cstr data, int length, int flags) override;
  int SendEx(cstr data, int length, int flags) override;
  // Bytes beyond `capacity`, should the platform answer more, are dropped
  // with a log line.
  int Recv(char* buffer, int capacity, int flags) override;
  int RecvEx(char* buffer, int capacity, int flags) override;
  int SetOption(int option, cstr value, int length) override;
  int GetOption(int option, char* value, int* length) override;
  int GetHandle() const override;
  int GetLastError() const override;
  int SetProxy(int type, unsigned short port, cstr host, cstr user, cstr password) override;
  int GetProxyType() const override;
  int GetProxyState() const override;
  int GetProxyError() const override;
  int GetProxyPeerName(char* host, unsigned short* port) override;

  virtual ~TCPConnectionWrap() = default;

  // The platform's report: 0 → OnSocketReceive(this, 0), 1 →
  // OnSocketClose(this, 1), any other kind nothing.
  void doOnSocketReceive(int kind);

 private:
  TCPConnectionWrap() = default;

  ISocketListener* m_listener = nullptr;
};

}  // namespace BNL
