/*
 * Carries the socket interface over JNI to the Android side's connection, and brings its events
 * back. Outgoing operations each build a JniCall from a Java method name and signature. Events
 * arrive through the export at the end, which hands them to the one shared object and from there
 * to the attached listener. An event carries only its kind, so the waiting bytes have to be
 * fetched with Recv. Attach the listener before Connect, because the outcome is reported from
 * inside that call.
 */
#include "app/bridge/TCPConnectionWrap.h"

#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <algorithm>

namespace BNL {

// Every caller gets the same object, so a second user shares the first one's connection and
// listener.
ISocket* ISocket::CreateSocket() { return TCPConnectionWrap::sharedConnection(); }

void ISocket::ReleaseSocket(ISocket* socket) {
  if (socket) socket->Release();
}

// Built on first use and never deleted, so the pointer stays good until the process ends.
TCPConnectionWrap* TCPConnectionWrap::sharedConnection() {
  static TCPConnectionWrap* const connection = new TCPConnectionWrap;
  return connection;
}

// Only the connection ends here; the object and its listener stay, ready for another Connect.
void TCPConnectionWrap::Release() { Close(); }

void TCPConnectionWrap::AttachListener(ISocketListener* listener) { m_listener = listener; }

int TCPConnectionWrap::GetPeerIP(unsigned long&) { return 0; }
int TCPConnectionWrap::GetSockIP(unsigned long&) { return 0; }
int TCPConnectionWrap::GetPeerName(char*, unsigned short*) { return 0; }
int TCPConnectionWrap::GetSockName(char*, unsigned short*) { return 0; }
bool TCPConnectionWrap::IsValid() const { return false; }
bool TCPConnectionWrap::IsConnected() const { return false; }

bool TCPConnectionWrap::Connect(unsigned short port, cstr host) {
  Close();
  AndroidLog::debug("Connect");
  JniCall call("Connect", "(SLjava/lang/String;)Z");
  if (!call) return false;
  // A port above 32767 crosses negative; the Android side takes the low 16 bits.
  const bool connected = call.callBool(static_cast<jshort>(port), call.text(host));
  AndroidLog::debug(connected ? "返回 true" : "返回 false");
  if (!connected) {
    // The lobby moves on to its next relay only when it hears of the failure.
    if (m_listener) m_listener->OnSocketConnect(this, 1);
    return false;
  }
  AndroidLog::debug("连上咯");
  if (m_listener) m_listener->OnSocketConnect(this, 0);
  return true;
}

int TCPConnectionWrap::Bind(unsigned short, cstr) { return 0; }
int TCPConnectionWrap::Listen(int) { return 0; }
int TCPConnectionWrap::Accept(ISocket**) { return 0; }

void TCPConnectionWrap::Close() {
  JniCall call("Close", "()V");
  call.callVoid();
}

int TCPConnectionWrap::Send(cstr data, int length, int /*flags*/) {
  // Bad arguments answer -1, which keeps them apart from the 0 of a missing bridge. A length of 0
  // passes on.
  if (!data || length < 0) return -1;
  JniCall call("Send", "([BI)I");
  if (!call) return 0;
  return call.callInt(call.bytes(data, static_cast<std::size_t>(length)), static_cast<jint>(length));
}

int TCPConnectionWrap::SendEx(cstr, int, int) { return 0; }

int TCPConnectionWrap::Recv(char* buffer, int capacity, int /*flags*/) {
  // Returns before the platform is asked. The check also keeps a negative capacity from turning
  // into a huge unsigned size below.
  if (!buffer || capacity <= 0) return 0;
  JniCall call("Recv", "(I)[B");
  const std::vector<char> bytes = call.callByteArray(static_cast<jint>(capacity));
  // With 1500 bytes answered and a capacity of 1024, 1024 are copied and 476 are logged as
  // dropped. An empty answer copies nothing and gives 0.
  const int copied = static_cast<int>(std::min(bytes.size(), static_cast<std::size_t>(capacity)));
  if (static_cast<std::size_t>(copied) < bytes.size()) {
    AndroidLog::debug("Recv: %d bytes beyond the capacity of %d dropped",
                      static_cast<int>(bytes.size()) - copied, capacity);
  }
  std::copy_n(bytes.begin(), copied, buffer);
  return copied;
}

int TCPConnectionWrap::RecvEx(char*, int, int) { return 0; }
int TCPConnectionWrap::SetOption(int, cstr, int) { return 0; }
int TCPConnectionWrap::GetOption(int, char*, int*) { return 0; }
int TCPConnectionWrap::GetHandle() const { return 0; }
int TCPConnectionWrap::GetLastError() const { return 0; }
int TCPConnectionWrap::SetProxy(int, unsigned short, cstr, cstr, cstr) { return 0; }
int TCPConnectionWrap::GetProxyType() const { return 0; }
int TCPConnectionWrap::GetProxyState() const { return 0; }
int TCPConnectionWrap::GetProxyError() const { return 0; }
int TCPConnectionWrap::GetProxyPeerName(char*, unsigned short*) { return 0; }

void TCPConnectionWrap::doOnSocketReceive(int kind) {
  if (!m_listener) return;
  if (kind == 0) m_listener->OnSocketReceive(this, 0);
  else if (kind == 1) m_listener->OnSocketClose(this, 1);
}

}  // namespace BNL

// The Java VM finds this by its name, built from package, class and method, so a rename on either
// side must be matched on the other.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_haveBytes(JNIEnv*, jclass, jint kind) {
  BNL::TCPConnectionWrap::sharedConnection()->doOnSocketReceive(kind);
}
