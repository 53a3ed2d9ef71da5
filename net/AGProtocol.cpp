// The lobby records whose fields hang on other fields' values, the login's
// writer with its signature, and the session identifier's text.
#include "net/AGProtocol.h"

#include "net/CAgEncrypt.h"
#include "net/RelayCipherSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace {

// Reads n raw bytes into a byte field.
void readBytes(bistream& in, unsigned char* field, unsigned n) { in.read(reinterpret_cast<char*>(field), n); }

}  // namespace

namespace AGProtocol::V10 {

bistream& operator>>(bistream& in, RespCheckClientVer& rec) {
  // Without the reset, a reused record would keep the box of an earlier answer when flag 0 brings
  // none.
  rec.reset();
  rec.Flag = Pull<unsigned char>(in);
  rec.Value = Pull<unsigned int>(in);
  if (rec.Flag >= 1 && rec.Flag <= 3) in >> rec.Box;
  return in;
}

namespace Encrypt {

bistream& operator>>(bistream& in, RespKey& rec) {
  rec.reset();
  rec.KeyLength = Pull<unsigned char>(in);
  // The check has to come before the read, because Key holds 32 bytes and a length byte can
  // announce up to 255.
  if (rec.KeyLength > RespKey::MAX_KEY) throw biosexception(biosexception::BIOS_KEY_ERROR);
  readBytes(in, rec.Key, rec.KeyLength);
  return in;
}

}  // namespace Encrypt

namespace Game::GameClient {

bostream& operator<<(bostream& out, const ClientToServerMessage& rec) {
  // Type and Length go out even when the length is out of range; a Length of -1 or 3073 then sends
  // these four bytes and no data.
  out << rec.Type << rec.Length;
  if (rec.Length >= 0 && rec.Length <= MAX_GAME_DATA) {
    out.write(reinterpret_cast<const char*>(rec.Data), static_cast<unsigned>(rec.Length));
  }
  return out;
}

bistream& operator>>(bistream& in, ServerToClientMessage& rec) {
  rec.reset();
  rec.Type = Pull<short>(in);
  rec.Length = Pull<short>(in);
  // Both ends are tested before the cast below, which would turn a length of -1 into a huge
  // unsigned count.
  if (rec.Length < 0 || rec.Length > MAX_GAME_DATA) throw agproexception(2);
  readBytes(in, rec.Data, static_cast<unsigned>(rec.Length));
  return in;
}

}  // namespace Game::GameClient

namespace Game::RoomClient {

namespace {

// Only -1 is replaced; other negative times go out unchanged.
int sentTime(int time) { return time == -1 ? 0 : time; }

}  // namespace

bostream& operator<<(bostream& out, const ReqCheckTime& rec) {
  return out << sentTime(rec.Time1) << sentTime(rec.Time2);
}

bistream& operator>>(bistream& in, RespRoomInfo& rec) {
  rec.reset();
  rec.Flag = Pull<unsigned char>(in);
  rec.Number1 = Pull<short>(in);
  rec.Number2 = Pull<short>(in);
  rec.Number3 = Pull<short>(in);
  rec.Value = Pull<unsigned int>(in);
  rec.FirstText.read(in);
  rec.RoomMode = Pull<short>(in);
  rec.Byte1 = Pull<unsigned char>(in);
  rec.Byte2 = Pull<unsigned char>(in);
  rec.Byte3 = Pull<unsigned char>(in);
  rec.Number4 = Pull<short>(in);
  rec.Number5 = Pull<short>(in);
  rec.Number6 = Pull<unsigned short>(in);
  rec.Number7 = Pull<unsigned short>(in);
  rec.Text1.read(in);
  rec.Text2.read(in);
  rec.Text3.read(in);
  rec.Text4.read(in);
  rec.Text5.read(in);
  rec.Text6.read(in);
  // The box lies between Text6 and Text7 on the wire, so it must be consumed here or its bytes
  // would be taken for Text7.
  if (rec.Flag == 1) in >> rec.Box;
  // Each tail field has its own check, so a body may stop after any of them and the remaining
  // fields keep their defaults. New tail fields belong at the end, behind a check of their own.
  if (in.avail() == 0) return in;
  rec.Text7.read(in);
  if (in.avail() == 0) return in;
  rec.Tail1 = Pull<unsigned short>(in);
  if (in.avail() == 0) return in;
  rec.Tail2 = Pull<unsigned short>(in);
  if (in.avail() == 0) return in;
  rec.Text8.read(in);
  if (in.avail() == 0) return in;
  rec.TailNumber = Pull<int>(in);
  if (in.avail() == 0) return in;
  rec.LastText.read(in);
  return in;
}

bistream& operator>>(bistream& in, RespJoinRoom& rec) {
  rec.reset();
  rec.Flag = Pull<unsigned char>(in);
  rec.Byte = Pull<unsigned char>(in);
  rec.RoomAppID = Pull<unsigned int>(in);
  if (rec.Flag == 1) in >> rec.Box;
  return in;
}

bistream& operator>>(bistream& in, RespPlayerAct& rec) {
  rec.reset();
  rec.Flag = Pull<unsigned char>(in);
  if (rec.Flag == 1) in >> rec.Box;
  // The value does not depend on the flag, but it follows the box, so the box has to be read
  // first.
  if (in.avail() > 0) rec.Value = Pull<int>(in);
  return in;
}

}  // namespace Game::RoomClient

namespace Match {

bistream& operator>>(bistream& in, RespUserMatchInfo& rec) {
  rec.reset();
  // Packed: the numbers are assigned in place, never bound to a reference.
  for (std::size_t i = 0; i < std::extent_v<decltype(rec.Numbers)>; ++i) rec.Numbers[i] = Pull<int>(in);
  rec.Count = Pull<int>(in);
  if (rec.Count > RespUserMatchInfo::MAX_ENTRIES) throw agproexception(2);
  // A negative count reads no entries, though rec.Count keeps the negative number as received.
  const int count = std::max(rec.Count, 0);
  for (int i = 0; i < count; ++i) {
    UserMatchEntry& entry = rec.Entries[i];
    entry.Number1 = Pull<int>(in);
    entry.Number2 = Pull<int>(in);
    entry.Number3 = Pull<int>(in);
    entry.Name.read(in);
  }
  // The second pass, while bytes remain.
  for (int i = 0; i < count; ++i) {
    UserMatchEntry& entry = rec.Entries[i];
    // The extras follow the whole list instead of their own entry: with two entries the wire holds
    // entry 0, entry 1, then both extras of 0 and both of 1. The tail may also end between the two
    // extras of one entry.
    if (in.avail() == 0) break;
    entry.Extra1 = Pull<int>(in);
    if (in.avail() == 0) break;
    entry.Extra2 = Pull<int>(in);
  }
  return in;
}

}  // namespace Match

}  // namespace AGProtocol::V10

namespace AGProtocol::V20::Tool {

namespace {

// The user name and device identifier take up to 251 bytes and the height 4, which leaves 45 for
// the salt and for what the string form adds.
constexpr std::size_t SIGNATURE_BLOCK = 300;

}  // namespace

// Hashes the fields in their stream form, so the order and the string encoding are part of the
// signature; changing either yields another digest.
void LoginSignature(const LobbyPlayerConnect& rec, const std::string& salt, unsigned char (&digest)[16]) {
  char block[SIGNATURE_BLOCK];
  bostream out(false);
  out.attach(block, sizeof block);
  out << salt.c_str();
  rec.UserName.write(out);
  out << rec.ScreenHeight;
  rec.DeviceID.write(out);
  // Only the written length is hashed, since the rest of the block is uninitialised.
  CAgEncrypt::Md5Data(reinterpret_cast<const unsigned char*>(block), static_cast<unsigned long>(out.length()), digest);
}

bostream& operator<<(bostream& out, const LobbyPlayerConnect& rec) {
  unsigned char signature[16];
  // Computed from the record as it stands at each write, so later changes to the name, height or
  // device identifier need no extra step.
  LoginSignature(rec, RelayCipherSettings::get().LoginSalt, signature);
  out << rec.First << rec.Second << rec.UserKind << rec.BrandID;
  rec.UserName.write(out);
  rec.Password.write(out);
  rec.DeviceID.write(out);
  out << rec.SystemVersion << rec.Big1 << rec.Big2 << rec.Byte << rec.AreaTypeID << rec.ScreenWidth
      << rec.ScreenHeight << rec.Number1 << rec.Number2;
  rec.Text1.write(out);
  out << rec.LobbyVersion;
  rec.Text2.write(out);
  // Sixteen raw bytes without a length prefix, between Text2 and Last. The field list in the
  // header does not mention them, so a change of layout has to be made in both places.
  out.write(reinterpret_cast<const char*>(signature), sizeof signature);
  out << rec.Last;
  return out;
}

bistream& operator>>(bistream& in, PlayerData& rec) {
  rec.reset();
  rec.First = Pull<int>(in);
  rec.Flag = Pull<unsigned char>(in);
  rec.BrandID = Pull<int>(in);
  rec.NumericID = Pull<int>(in);
  if (rec.Flag == 1) in >> rec.Box;
  rec.BlockLength = Pull<unsigned short>(in);
  // Must precede the read, as the local block holds exactly BLOCK_LIMIT bytes.
  if (rec.BlockLength > BLOCK_LIMIT) throw agproexception(2);
  char block[BLOCK_LIMIT];
  in.read(block, rec.BlockLength);
  if (rec.BlockLength > 0) {
    // The block gets a stream of its own, so the optional trail of PlayerPlusData ends with the
    // block and not with the message. Block bytes that it leaves unread do not shift the tail,
    // because the outer stream has already passed all of them.
    bistream plus(false);
    plus.attach(block, rec.BlockLength);
    plus >> rec.Plus;
  }
  // The tail is all or nothing: a body that ends inside it throws.
  if (in.avail() == 0) return in;
  rec.AreaTypeID = Pull<int>(in);
  for (std::size_t i = 0; i < std::extent_v<decltype(rec.PlayTimes)>; ++i) rec.PlayTimes[i] = Pull<int>(in);
  rec.ProtectURL.read(in);
  rec.Number1 = Pull<int>(in);
  rec.Number2 = Pull<int>(in);
  rec.Big = Pull<long long>(in);
  rec.Number3 = Pull<int>(in);
  rec.Number4 = Pull<int>(in);
  rec.Number5 = Pull<int>(in);
  readBytes(in, rec.Session, sizeof rec.Session);
  return in;
}

bistream& operator>>(bistream& in, RespFile& rec) {
  rec.reset();
  rec.First = Pull<int>(in);
  rec.flag = Pull<unsigned char>(in);
  rec.fileName.read(in);
  rec.Value1 = Pull<unsigned int>(in);
  rec.Value2 = Pull<unsigned int>(in);
  // The clipped length is what the record keeps, so it matches the bytes in Chunk: 5000 announced
  // becomes 3000. No exception is thrown for it, unlike the oversized blocks above.
  rec.ChunkLength = std::min(Pull<unsigned int>(in), RespFile::MAX_CHUNK);
  readBytes(in, rec.Chunk, rec.ChunkLength);
  return in;
}

}  // namespace AGProtocol::V20::Tool

CAgSessionID::CAgSessionID(const unsigned char (&session)[16]) { std::copy(session, session + 16, m_session); }

// Session bytes 01, 02 and so on up to 10 hex give {04030201-0605-0807-090A-0B0C0D0E0F10}; the
// first three groups are byte-swapped, the others keep their order.
std::string CAgSessionID::StrID() const {
  const auto le16 = [this](int at) { return static_cast<unsigned>(m_session[at] | m_session[at + 1] << 8); };
  // Each byte is widened to unsigned before the shift, so a fourth byte of 80 hex or more does not
  // reach the sign bit of an int.
  const std::uint32_t first = static_cast<std::uint32_t>(m_session[0]) | static_cast<std::uint32_t>(m_session[1]) << 8 |
                              static_cast<std::uint32_t>(m_session[2]) << 16 |
                              static_cast<std::uint32_t>(m_session[3]) << 24;
  char text[64];
  // The third group alone prints in lower case, so bytes AB CD there show as cdab; text
  // comparisons depend on that mix. The result is 38 characters and fits the buffer.
  std::snprintf(text, sizeof text, "{%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(first),
                le16(4), le16(6), m_session[8], m_session[9], m_session[10], m_session[11], m_session[12],
                m_session[13], m_session[14], m_session[15]);
  return text;
}
