#pragma once

namespace BNL {

// The events of a socket (see ISocket). The lobby client implements them;
// every default does nothing.
class ISocketListener {
 public:
  // Bytes handed over directly; flag 0 for plain data.
  virtual void onDataArrived(const char* /*data*/, int /*length*/, int /*flag*/) {}
  // Bytes wait to be taken with the socket's Recv (flag 0).
  virtual void OnSocketReceive(void* /*socket*/, int /*flag*/) {}
  virtual void OnSocketSend(void* /*socket*/, int /*flag*/) {}
  virtual void OnSocketAccept(void* /*socket*/, int /*flag*/) {}
  // The end of a connect: flag 0 connected, non-zero failed.
  virtual void OnSocketConnect(void* /*socket*/, int /*flag*/) {}
  // The connection ended (flag 1).
  virtual void OnSocketClose(void* /*socket*/, int /*flag*/) {}

 protected:
  ~ISocketListener() = default;
};

}  // namespace BNL
