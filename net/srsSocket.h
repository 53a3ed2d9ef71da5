#pragma once
// The relay connection's framing: every message both ways is a packet, an
// 8-byte little-endian header (body length, command, app id) and a body
// enciphered as a whole. The receive side collects the socket's bytes in a
// growable block, cuts them into packets (also of the 10-byte header form,
// whose first 16 bits are 0), keeps the packets in a pool and hands each to
// the receive hook; the send side writes one record into the connection's
// one send buffer, enciphers its body and hands it to the socket.
//
//   class Engine : public srsSocket {
//     void OnReceivePacket(unsigned short command, char* body, unsigned short length) override;
//   };
//   Engine engine(BNL::ISocket::CreateSocket());
//   engine.Send(AGProtocol::V10::EncryptVer{});      // command 1, room app id
//
// Before the lobby login every connection runs the link: on the connect
// (step 1) the cipher version goes out under the default key, version 1
// answered asks the session key (step 2), whose answer switches the cipher
// (step 3); the engine above takes over from there. Every close, failure
// and end enters step 0, which drops whatever arrives after it unread.
//
// Main thread only; nothing here is re-entrant except that a receive hook
// may send.

#include "app/start/ILobby.h"
#include "app/bridge/ISocket.h"
#include "app/bridge/ISocketListener.h"
#include "net/AGProtocol.h"
#include "net/AppIdFamily.h"
#include "net/BufferBlock.h"
#include "net/CAgEncrypt.h"
#include "net/PACKET.h"
#include "server/bostream.h"

#include <deque>

class srsSocket : public BNL::ISocketListener {
 public:
  static constexpr unsigned SEND_BUFFER_SIZE = 16384;
  static constexpr unsigned READ_SIZE = 2048;
  static constexpr unsigned SHORT_HEADER = 8;
  static constexpr unsigned LONG_HEADER = 10;
  // The lobby login's answer, whose header names the default app id.
  static constexpr unsigned short CMD_PLAYERDATA = 12002;
  // Game data for the table, taken only from the room joined.
  static constexpr unsigned short CMD_GAME_TOCLIENT = 11200;
  // The highest link step (leaving).
  static constexpr unsigned LAST_LINK_STEP = 6;

  // What OnLinkStatus hears of the socket.
  enum LinkStatus { LS_SUCCESS = 0, LS_FAILURE = 1, LS_CLOSE = 2 };

  // The socket is the bridge's (InitSocket) unless one is given here (the
  // tests' fake); either way it is released through the bridge at the end.
  explicit srsSocket(BNL::ISocket* socket = nullptr);
  // Link step 0 without its actions, the cipher reset, the socket detached
  // and released, every pooled packet deleted.
  virtual ~srsSocket();
  srsSocket(const srsSocket&) = delete;
  srsSocket& operator=(const srsSocket&) = delete;

  // Socket events, in the listener's slot order.
  // Bytes handed over directly (flag 0, length above 0): split and
  // dispatched at once.
  void onDataArrived(const char* data, int length, int flag) override;
  // The socket has bytes (flag 0): takes at most READ_SIZE of them, then
  // splits and dispatches.
  void OnSocketReceive(void* socket, int flag) override;
  // Flag 0: step 1, then LS_SUCCESS; any other flag: step 0, then
  // LS_FAILURE.
  void OnSocketConnect(void* socket, int flag) override;
  // Step 0, then LS_CLOSE.
  void OnSocketClose(void* socket, int flag) override;

  // The hooks a connection's owner overrides, in slot order, with the base
  // behaviour.
  virtual void OnLinkStatus(LinkStatus /*status*/) {}
  virtual void OnEncryptVersion(unsigned long& version) { version = 1; }
  virtual void OnClientVersion(unsigned long& version) { version = 1; }
  virtual void OnPlayerConnectReady(AGProtocol::V10::Game::GameClient::PlayerConnect& /*record*/) {}
  virtual void OnPlayerConnectResult(long /*flag*/) {}
  virtual void OnPrintErrorInfo(const char* /*format*/, ...) {}
  virtual void OnPacketFromServer(unsigned short /*type*/, const char* /*data*/, unsigned short /*length*/) {}
  virtual void OnPlayerLeaveEx() {}
  virtual void OnPrintProtocol(const char* /*name*/, short /*command*/, const char* /*body*/, int /*length*/) {}
  // The receive hook, with the body still enciphered. The base drops every
  // packet at link step 0 unread; otherwise it deciphers the body in place,
  // names the command to OnPrintProtocol and runs its handler below.
  virtual void OnReceivePacket(unsigned short command, char* body, unsigned short length);
  // Version 1 enters step 2, any other step 0.
  virtual void OnPacketEncryptVer(const char* body, int length);
  virtual void OnPacketCheckAct(const char* /*body*/, int /*length*/) {}
  // Installs the session key (refused unless 16, 24 or 32 bytes), step 3.
  virtual void OnPacketRespKey(const char* body, int length);
  // Flags 0 and 1 enter step 4; 2 and 3 are reported through
  // OnPrintErrorInfo.
  virtual void OnPacketRespCheckClientVer(const char* body, int length);
  // Flag 0 enters step 5; the flag always reaches OnPlayerConnectResult.
  virtual void OnPacketRespPlayerConnect(const char* body, int length);
  virtual void OnPacketServerToClient(const char* body, int length);
  virtual void OnPacketPlayerLeaveEx(const char* body, int length);
  virtual void OnPacketBatchProtocol(const char* /*body*/, int /*length*/) {}
  virtual void OnPacketDefault(short /*command*/, const char* /*body*/, int /*length*/) {}

  // Enters a link step (0 closed ... 6 leaving) with its action and answers
  // 1; a step above 6 answers 0 and changes nothing. The two further
  // arguments are not read.
  int GotoLinkStep(unsigned step, int unused1 = 0, int unused2 = 0);
  unsigned GetLinkStep() const { return m_linkStep; }
  // The second at which the link came up (step 5).
  int GetLinkSecond() const { return m_linkSecond; }

  // The bridge's socket, unless there is one already; whether there is.
  bool InitSocket();
  // Listens to the socket and connects; the outcome arrives as
  // OnSocketConnect. Answers the connect's result. A failure the socket
  // does not report itself (no socket, no bridge) runs step 0 and
  // LS_FAILURE here, once.
  int LinkSocket(unsigned short port, const char* host);
  // Lets go of the socket now: detached (when this connection attached
  // itself) and released through the bridge, which closes it. A connection
  // retired while another takes the socket over calls it before that one
  // links.
  void ReleaseSocket();
  // The facade through which answers reach the current screen (not owned).
  void setLobbyListener(ILobby* lobby) { m_lobby = lobby; }
  ILobby* getLobbyListener() const { return m_lobby; }

  // Cuts every complete packet out of the accumulator onto the ready list.
  void BuildReadyPackets();
  // Hands the ready packets, in order, to OnReceivePacket; the list is read
  // again after every packet, so a hook that clears it ends the loop.
  void ParseReadyPackets();

  // The first free packet, or a new one.
  PACKET* GetSleepPacket();
  void RecycleSleepPacket(PACKET* packet);
  void PushReadyPacket(PACKET* packet);
  // Every ready packet back to the free list, front first.
  void ClearReadyPackets();
  // Deletes every packet of both lists.
  void ReleasePackets();

  // AES-CFB128 with the connection's key and the fixed vector; 1, or 0 when
  // there is no key.
  int OnPacketEncrypt(const char* in, char* out, int length);
  int OnPacketDecrypt(const char* in, char* out, int length);

  // Builds, enciphers and sends one request with its command, the app id of
  // its family and its capacity. 1 when the socket took every byte, else 0
  // with one log line. A record that overruns its capacity throws the
  // stream's error from the write, and nothing is sent.
  template <class Record>
  int Send(const Record& record);
  // Enciphers bytes 8 to length - 1 of a packet laid out with its 8-byte
  // header in place, then sends it whole.
  void SendPacketWithEncrypt(char* packet, int length);
  // The same for a packet the caller keeps: copied into the send buffer
  // first. 0, logged, with nothing sent, for a length outside 8-16384.
  int SendPacketCopy(const char* packet, int length);
  // Hands the bytes to the socket; its answer (0 without a socket).
  int Send(const char* bytes, int length);

 protected:
  CAgEncrypt& cipher() { return m_encrypt; }
  BufferBlock& accumulator() { return m_buffer; }

  std::deque<PACKET*> m_sleepPackets;
  std::deque<PACKET*> m_readyPackets;
  BNL::ISocket* m_socket;
  CAgEncrypt m_encrypt;
  alignas(16) char m_sendBuffer[SEND_BUFFER_SIZE];
  BufferBlock m_buffer;
  unsigned m_linkStep = 0;
  int m_linkSecond = 0;
  ILobby* m_lobby = nullptr;

 private:
  // Reads the record of a handler; false, with one log line, when the body
  // does not hold it.
  template <class Record>
  bool readRecord(const char* body, int length, Record& record, const char* name);
  // The step's action; the step is stored by GotoLinkStep.
  void enterStep(unsigned step);

  // Set by OnSocketConnect during a LinkSocket, so that a failed connect is
  // reported once.
  bool m_connectHeard = false;
  // Whether LinkSocket made this connection the socket's listener.
  bool m_attached = false;
  // Enciphers the body of a built packet and sends it; 1 when every byte
  // went.
  int sendEnciphered(char* packet, int length);
  // The received bytes into the accumulator, then split and dispatch.
  void takeBytes(const char* data, unsigned length);
};

template <class Record>
int srsSocket::Send(const Record& record) {
  static_assert(Record::CAPACITY <= SEND_BUFFER_SIZE, "every request fits the send buffer");
  bostream out(false);
  out.attach(m_sendBuffer, Record::CAPACITY);
  out << static_cast<unsigned short>(0) << static_cast<unsigned short>(Record::COMMAND)
      << AppIdOf(Record::FAMILY);
  out << record;
  const long length = out.length();
  out.seekp(0, bios::beg);
  out << static_cast<unsigned short>(length - SHORT_HEADER);
  return sendEnciphered(m_sendBuffer, static_cast<int>(length));
}
