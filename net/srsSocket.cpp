/*
 * Turns the relay's byte stream into packets and sends enciphered ones back. Both receive entries
 * end in takeBytes, which stores the bytes, cuts out the complete packets and then hands them to
 * OnReceivePacket in order of arrival. PACKET objects circulate between the sleep list and the
 * ready list, so buffers are reused and not allocated for each message. Outgoing packets are
 * enciphered in place by sendEnciphered before they reach the socket.
 */
#include "net/srsSocket.h"

#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "net/RelayCipherSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Copying with memcpy allows a header at an odd address. The value comes out in the host's byte
// order, so it matches the little-endian wire only on a little-endian host.
std::uint16_t load16(const char* at) {
  std::uint16_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::uint32_t load32(const char* at) {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class... Args>
void printLog(const char* format, Args... args) {
  char line[128];
  std::snprintf(line, sizeof line, format, args...);
  SysFunc::PrintLog(line);
}

const unsigned char* bytes(const char* at) { return reinterpret_cast<const unsigned char*>(at); }
unsigned char* bytes(char* at) { return reinterpret_cast<unsigned char*>(at); }

}  // namespace

srsSocket::srsSocket(BNL::ISocket* socket) : m_socket(socket) {}

srsSocket::~srsSocket() { ReleasePackets(); }

void srsSocket::onDataArrived(const char* data, int length, int flag) {
  if (flag != 0 || length <= 0 || !data) return;
  takeBytes(data, static_cast<unsigned>(length));
}

void srsSocket::OnSocketReceive(void*, int flag) {
  if (flag != 0 || !m_socket) return;
  char buffer[READ_SIZE] = {};
  const int count = m_socket->Recv(buffer, READ_SIZE, 0);
  if (count < 0) return;
  // A count of 0 stores nothing but still runs the split. The clamp keeps the length within the
  // local buffer.
  takeBytes(buffer, std::min(static_cast<unsigned>(count), READ_SIZE));
}

void srsSocket::takeBytes(const char* data, unsigned length) {
  if (length > 0 && m_buffer.Insert(data, length) == 0) {
    printLog("Receive buffer cannot grow: %u bytes lost", length);
  }
  BuildReadyPackets();
  ParseReadyPackets();
}

void srsSocket::BuildReadyPackets() {
  for (;;) {
    const unsigned bound = m_buffer.GetBound();
    if (bound < SHORT_HEADER) return;
    const char* front = m_buffer.Front();
    unsigned header = SHORT_HEADER;
    std::uint16_t bodyLength = load16(front);
    if (bodyLength == 0) {
      SysFunc::PrintLog("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
      header = LONG_HEADER;
      // The long form needs two more bytes before its length can be read; until they arrive
      // nothing is consumed.
      if (bound < LONG_HEADER) return;
      bodyLength = load16(front + 2);
    }
    // Counted back from the end of the header, so one expression serves both forms: the command
    // lies at offset 2 or 4, the app id at 4 or 6.
    const std::uint16_t command = load16(front + header - 6);
    const std::uint32_t appId = load32(front + header - 4);
    // This runs before the body is known to be complete, so a login answer arriving in pieces may
    // set the same id more than once.
    if (command == CMD_PLAYERDATA) {
      LobbyDataCache::sharedCache()->setDefAppId(std::to_string(static_cast<int>(appId)));
    }
    const unsigned whole = header + bodyLength;
    // An incomplete packet stays in the accumulator and its header is read again next time. A
    // short header with a 20-byte body needs 28 bytes, so 27 make it wait.
    if (bound < whole) return;
    if (bodyLength > PACKET::MAX_BODY) {
      // Dropped whole, so that the next header is read where it starts.
      printLog("Dropped Data XYID : %u  length : %u over the packet body", unsigned{command}, unsigned{bodyLength});
    } else {
      PACKET* packet = GetSleepPacket();
      // The bytes behind a packet's length are zero: only what the last
      // body left behind this one needs clearing.
      std::memcpy(packet->body, front + header, bodyLength);
      // packet->length still holds the previous body's size here, so it must be overwritten only
      // afterwards. After a 100-byte body, a 40-byte one clears bytes 40 to 99.
      if (packet->length > bodyLength) std::memset(packet->body + bodyLength, 0, packet->length - bodyLength);
      packet->command = command;
      packet->length = bodyLength;
      const int roomAppId = LobbyDataCache::sharedCache()->getRoomAppID();
      // With no room joined (app id 0), or with another room's id, game data goes back to the pool
      // undelivered.
      if (command == CMD_GAME_TOCLIENT && (roomAppId == 0 || static_cast<std::uint32_t>(roomAppId) != appId)) {
        RecycleSleepPacket(packet);
      } else {
        PushReadyPacket(packet);
      }
    }
    // Comes last because front points into the accumulator and the body has to be copied out
    // first.
    m_buffer.Shift(whole);
  }
}

void srsSocket::ParseReadyPackets() {
  while (!m_readyPackets.empty()) {
    PACKET* packet = m_readyPackets.front();
    // Taken off the list before the hook runs, so a hook that calls ClearReadyPackets cannot
    // recycle this packet a second time. The body belongs to the hook only until it returns.
    m_readyPackets.pop_front();
    printLog("Received Data XYID : %d  length : %d\n", int{packet->command}, int{packet->length});
    OnReceivePacket(packet->command, packet->body, packet->length);
    RecycleSleepPacket(packet);
  }
}

PACKET* srsSocket::GetSleepPacket() {
  if (m_sleepPackets.empty()) return new PACKET;
  PACKET* packet = m_sleepPackets.front();
  m_sleepPackets.pop_front();
  return packet;
}

// The packet keeps its length, which tells the next use how much of the old body to clear.
void srsSocket::RecycleSleepPacket(PACKET* packet) { m_sleepPackets.push_back(packet); }

void srsSocket::PushReadyPacket(PACKET* packet) { m_readyPackets.push_back(packet); }

void srsSocket::ClearReadyPackets() {
  while (!m_readyPackets.empty()) {
    RecycleSleepPacket(m_readyPackets.front());
    m_readyPackets.pop_front();
  }
}

void srsSocket::ReleasePackets() {
  for (PACKET* packet : m_sleepPackets) delete packet;
  for (PACKET* packet : m_readyPackets) delete packet;
  m_sleepPackets.clear();
  m_readyPackets.clear();
}

void srsSocket::OnReceivePacket(unsigned short, char* body, unsigned short length) {
  OnPacketDecrypt(body, body, length);
}

int srsSocket::OnPacketEncrypt(const char* in, char* out, int length) {
  // A negative length would become a huge unsigned count in the cast below.
  if (length < 0) return 0;
  return m_encrypt.encrypt(bytes(in), bytes(out), static_cast<unsigned long>(length),
                           RelayCipherSettings::get().IV.data());
}

int srsSocket::OnPacketDecrypt(const char* in, char* out, int length) {
  if (length < 0) return 0;
  return m_encrypt.decrypt(bytes(in), bytes(out), static_cast<unsigned long>(length),
                           RelayCipherSettings::get().IV.data());
}

int srsSocket::sendEnciphered(char* packet, int length) {
  const int body = length - static_cast<int>(SHORT_HEADER);
  // The header stays in clear text, and a packet of exactly 8 bytes has an empty body. Any cipher
  // result other than 1 stops the send, so the body never leaves unenciphered.
  if (body < 0 || OnPacketEncrypt(packet + SHORT_HEADER, packet + SHORT_HEADER, body) != 1) {
    printLog("Send Data XYID : %u not enciphered, not sent", unsigned{load16(packet + 2)});
    return 0;
  }
  const int sent = Send(packet, length);
  // A partial send counts as failure, and the rest is not sent from here.
  if (sent != length) {
    printLog("Send Data XYID : %u  sent : %d of %d", unsigned{load16(packet + 2)}, sent, length);
    return 0;
  }
  return 1;
}

// The outcome shows only in the log. The caller's buffer is left holding the enciphered body, so
// passing it in again would encipher it twice.
void srsSocket::SendPacketWithEncrypt(char* packet, int length) { sendEnciphered(packet, length); }

int srsSocket::Send(const char* bytes, int length) {
  if (!m_socket) return 0;
  return m_socket->Send(bytes, length, 0);
}
