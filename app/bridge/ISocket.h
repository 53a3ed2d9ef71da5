#pragma once
// The socket interface of the lobby client. The process has one socket, the
// platform's TCP connection (TCPConnectionWrap); its events reach the one
// attached listener on the main thread.
//
//   BNL::ISocket* socket = BNL::ISocket::CreateSocket();
//   socket->AttachListener(this);
//   if (socket->Connect(8001, "relay.example")) socket->Send(bytes, length, 0);
//   // this->OnSocketReceive(socket, 0): socket->Recv(buffer, 2048, 0)

namespace BNL {

class ISocketListener;

using cstr = const char*;

class ISocket {
 public:
  // The process's socket, made on first use and kept until the process ends.
  static ISocket* CreateSocket();
  // The socket's Release (it closes); nothing for null.
  static void ReleaseSocket(ISocket* socket);

  virtual void Release() = 0;
  // The one listener (not owned); a later call replaces it, null detaches.
  virtual void AttachListener(ISocketListener* listener) = 0;
  virtual int GetPeerIP(unsigned long& address) = 0;
  virtual int GetSockIP(unsigned long& address) = 0;
  virtual int GetPeerName(char* host, unsigned short* port) = 0;
  virtual int GetSockName(char* host, unsigned short* port) = 0;
  virtual bool IsValid() const = 0;
  virtual bool IsConnected() const = 0;
  // Drops any connection, then connects synchronously; true when connected.
  virtual bool Connect(unsigned short port, cstr host) = 0;
  virtual int Bind(unsigned short port, cstr host) = 0;
  virtual int Listen(int backlog) = 0;
  virtual int Accept(ISocket** accepted) = 0;
  virtual void Close() = 0;
  // Sends the bytes; answers how many went (negative on failure).
  virtual int Send(cstr data, int length, int flags) = 0;
  virtual int SendEx(cstr data, int length, int flags) = 0;
  // Takes at most `capacity` waiting bytes into the buffer; answers how many.
  virtual int Recv(char* buffer, int capacity, int flags) = 0;
  virtual int RecvEx(char* buffer, int capacity, int flags) = 0;
  virtual int SetOption(int option, cstr value, int length) = 0;
  virtual int GetOption(int option, char* value, int* length) = 0;
  virtual int GetHandle() const = 0;
  virtual int GetLastError() const = 0;
  virtual int SetProxy(int type, unsigned short port, cstr host, cstr user, cstr password) = 0;
  virtual int GetProxyType() const = 0;
  virtual int GetProxyState() const = 0;
  virtual int GetProxyError() const = 0;
  virtual int GetProxyPeerName(char* host, unsigned short* port) = 0;

 protected:
  ~ISocket() = default;
};

}  // namespace BNL
