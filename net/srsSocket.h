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
// The socket is not owned. Main thread only; nothing here is re-entrant
// except that a receive hook may send.

#include "app/start/ILobby.h"
#include "app/bridge/ISocket.h"
#include "app/bridge/ISocketListener.h"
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

  explicit srsSocket(BNL::ISocket* socket);
  virtual ~srsSocket();
  srsSocket(const srsSocket&) = delete;
  srsSocket& operator=(const srsSocket&) = delete;

  // Bytes handed over directly (flag 0, length above 0): split and
  // dispatched at once.
  void onDataArrived(const char* data, int length, int flag) override;
  // The socket has bytes (flag 0): takes at most READ_SIZE of them, then
  // splits and dispatches.
  void OnSocketReceive(void* socket, int flag) override;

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

  // The receive hook, with the body still enciphered; the base deciphers it
  // in place.
  virtual void OnReceivePacket(unsigned short command, char* body, unsigned short length);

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
