#include "net/srsSocket.h"

#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "net/LobbyCommands.h"
#include "net/RelayCipherSettings.h"
#include "server/agproexception.h"
#include "server/biosexception.h"
#include "server/bistream.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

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

namespace {

// The tick count in milliseconds, divided by 1000.
int GetCurrentSecondSRS() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() / 1000);
}

}  // namespace

srsSocket::srsSocket(BNL::ISocket* socket) : m_socket(socket) {}

srsSocket::~srsSocket() {
  m_linkStep = 0;
  m_encrypt.reset();
  ReleaseSocket();
  ReleasePackets();
}

void srsSocket::ReleaseSocket() {
  if (!m_socket) return;
  if (m_attached) m_socket->AttachListener(nullptr);
  m_attached = false;
  BNL::ISocket::ReleaseSocket(m_socket);
  m_socket = nullptr;
}

bool srsSocket::InitSocket() {
  if (!m_socket) m_socket = BNL::ISocket::CreateSocket();
  return m_socket != nullptr;
}

int srsSocket::LinkSocket(unsigned short port, const char* host) {
  m_connectHeard = false;
  bool connected = false;
  if (m_socket) {
    m_socket->AttachListener(this);
    m_attached = true;
    connected = m_socket->Connect(port, host ? host : "");
  }
  if (!connected && !m_connectHeard) {
    GotoLinkStep(0);
    OnLinkStatus(LS_FAILURE);
  }
  return connected ? 1 : 0;
}

void srsSocket::OnSocketConnect(void*, int flag) {
  m_connectHeard = true;
  if (flag == 0) {
    GotoLinkStep(1);
    OnLinkStatus(LS_SUCCESS);
  } else {
    GotoLinkStep(0);
    OnLinkStatus(LS_FAILURE);
  }
}

void srsSocket::OnSocketClose(void*, int) {
  GotoLinkStep(0);
  OnLinkStatus(LS_CLOSE);
}

int srsSocket::GotoLinkStep(unsigned step, int, int) {
  if (step > LAST_LINK_STEP) return 0;
  enterStep(step);
  m_linkStep = step;
  return 1;
}

void srsSocket::enterStep(unsigned step) {
  using namespace AGProtocol::V10;
  switch (step) {
    case 0:
      if (m_socket) m_socket->Close();
      m_buffer.Clean();
      ClearReadyPackets();
      m_encrypt.setDefaultAesKey();
      m_encrypt.setDefaultRc4Key();
      break;
    case 1: {
      unsigned long version = 1;
      OnEncryptVersion(version);
      m_encrypt.setDefaultAesKey();
      m_encrypt.setDefaultRc4Key();
      EncryptVer record;
      record.Version = static_cast<unsigned int>(version);
      Send(record);
      break;
    }
    case 2:
      Send(Encrypt::ReqKey{});
      break;
    case 3: {
      unsigned long version = 1;
      OnClientVersion(version);
      ReqCheckClientVer record;
      record.ClientVersion = static_cast<unsigned int>(version);
      Send(record);
      break;
    }
    case 4: {
      Game::GameClient::PlayerConnect record;
      OnPlayerConnectReady(record);
      Send(record);
      break;
    }
    case 5:
      m_linkSecond = GetCurrentSecondSRS();
      break;
    case 6:
      Send(Game::GameClient::PlayerLeave{});
      break;
    default:
      break;
  }
}

void srsSocket::onDataArrived(const char* data, int length, int flag) {
  if (flag != 0 || length <= 0 || !data) return;
  takeBytes(data, static_cast<unsigned>(length));
}

void srsSocket::OnSocketReceive(void*, int flag) {
  if (flag != 0 || !m_socket) return;
  char buffer[READ_SIZE] = {};
  const int count = m_socket->Recv(buffer, READ_SIZE, 0);
  if (count < 0) return;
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
      if (bound < LONG_HEADER) return;
      bodyLength = load16(front + 2);
    }
    const std::uint16_t command = load16(front + header - 6);
    const std::uint32_t appId = load32(front + header - 4);
    if (command == CMD_PLAYERDATA) {
      LobbyDataCache::sharedCache()->setDefAppId(std::to_string(static_cast<int>(appId)));
    }
    const unsigned whole = header + bodyLength;
    if (bound < whole) return;
    if (bodyLength > PACKET::MAX_BODY) {
      // Dropped whole, so that the next header is read where it starts.
      printLog("Dropped Data XYID : %u  length : %u over the packet body", unsigned{command}, unsigned{bodyLength});
    } else {
      PACKET* packet = GetSleepPacket();
      // The bytes behind a packet's length are zero: only what the last
      // body left behind this one needs clearing.
      std::memcpy(packet->body, front + header, bodyLength);
      if (packet->length > bodyLength) std::memset(packet->body + bodyLength, 0, packet->length - bodyLength);
      packet->command = command;
      packet->length = bodyLength;
      const int roomAppId = LobbyDataCache::sharedCache()->getRoomAppID();
      if (command == CMD_GAME_TOCLIENT && (roomAppId == 0 || static_cast<std::uint32_t>(roomAppId) != appId)) {
        RecycleSleepPacket(packet);
      } else {
        PushReadyPacket(packet);
      }
    }
    m_buffer.Shift(whole);
  }
}

void srsSocket::ParseReadyPackets() {
  while (!m_readyPackets.empty()) {
    PACKET* packet = m_readyPackets.front();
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

template <class Record>
bool srsSocket::readRecord(const char* body, int length, Record& record, const char* name) {
  try {
    bistream in(false);
    in.attach(const_cast<char*>(body), length);
    in >> record;
    return true;
  } catch (const biosexception& error) {
    printLog("[Link] %s dropped: stream error %d", name, static_cast<int>(error.code));
  } catch (const agproexception& error) {
    printLog("[Link] %s dropped: record error %d", name, error.code);
  }
  return false;
}

void srsSocket::OnReceivePacket(unsigned short command, char* body, unsigned short length) {
  if (m_linkStep == 0) return;
  OnPacketDecrypt(body, body, length);
  const int size = length;
  const auto named = [&](void (srsSocket::*handler)(const char*, int)) {
    OnPrintProtocol(LobbyCommands::LogName(command), static_cast<short>(command), body, size);
    (this->*handler)(body, size);
  };
  switch (command) {
    case 1: named(&srsSocket::OnPacketEncryptVer); break;
    case 2: named(&srsSocket::OnPacketCheckAct); break;
    case 12: named(&srsSocket::OnPacketRespKey); break;
    case 106: named(&srsSocket::OnPacketBatchProtocol); break;
    case 114: named(&srsSocket::OnPacketRespCheckClientVer); break;
    case 11103: named(&srsSocket::OnPacketRespPlayerConnect); break;
    case 11104: named(&srsSocket::OnPacketPlayerLeaveEx); break;
    case 11200: named(&srsSocket::OnPacketServerToClient); break;
    default: OnPacketDefault(static_cast<short>(command), body, size); break;
  }
}

void srsSocket::OnPacketEncryptVer(const char* body, int length) {
  AGProtocol::V10::EncryptVer record;
  if (!readRecord(body, length, record, "EncryptVer")) return;
  GotoLinkStep(record.Version == 1 ? 2 : 0);
}

void srsSocket::OnPacketRespKey(const char* body, int length) {
  AGProtocol::V10::Encrypt::RespKey record;
  if (!readRecord(body, length, record, "RespKey")) return;
  m_encrypt.setAesKey(record.Key, record.KeyLength);
  GotoLinkStep(3);
}

void srsSocket::OnPacketRespCheckClientVer(const char* body, int length) {
  AGProtocol::V10::RespCheckClientVer record;
  if (!readRecord(body, length, record, "RespCheckClientVer")) return;
  switch (record.Flag) {
    case 0:
    case 1: GotoLinkStep(4); break;
    case 2: OnPrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE"); break;
    case 3: OnPrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR"); break;
    default: break;
  }
}

void srsSocket::OnPacketRespPlayerConnect(const char* body, int length) {
  AGProtocol::V10::Game::GameClient::RespPlayerConnect record;
  if (!readRecord(body, length, record, "RespPlayerConnect")) return;
  if (record.Flag == 0) GotoLinkStep(5);
  OnPlayerConnectResult(record.Flag);
}

void srsSocket::OnPacketServerToClient(const char* body, int length) {
  AGProtocol::V10::Game::GameClient::ServerToClientMessage record;
  if (!readRecord(body, length, record, "ServerToClientMessage")) return;
  OnPacketFromServer(static_cast<unsigned short>(record.Type), reinterpret_cast<const char*>(record.Data),
                     static_cast<unsigned short>(record.Length));
}

void srsSocket::OnPacketPlayerLeaveEx(const char*, int) { OnPlayerLeaveEx(); }

int srsSocket::OnPacketEncrypt(const char* in, char* out, int length) {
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
  if (body < 0 || OnPacketEncrypt(packet + SHORT_HEADER, packet + SHORT_HEADER, body) != 1) {
    printLog("Send Data XYID : %u not enciphered, not sent", unsigned{load16(packet + 2)});
    return 0;
  }
  const int sent = Send(packet, length);
  if (sent != length) {
    printLog("Send Data XYID : %u  sent : %d of %d", unsigned{load16(packet + 2)}, sent, length);
    return 0;
  }
  return 1;
}

void srsSocket::SendPacketWithEncrypt(char* packet, int length) { sendEnciphered(packet, length); }

int srsSocket::SendPacketCopy(const char* packet, int length) {
  if (!packet || length < static_cast<int>(SHORT_HEADER) || length > static_cast<int>(SEND_BUFFER_SIZE)) {
    printLog("Send Data of %d bytes refused", length);
    return 0;
  }
  std::memcpy(m_sendBuffer, packet, static_cast<std::size_t>(length));
  return sendEnciphered(m_sendBuffer, length);
}

int srsSocket::Send(const char* bytes, int length) {
  if (!m_socket) return 0;
  return m_socket->Send(bytes, length, 0);
}
