/*
 * Keeps a snapshot of one seated user in two records that the framework sends as they stand.
 * UpdatePlayer refills the snapshot from the host's user through FillPlayerData, and the getters
 * answer from it rather than from the live user, so a change in the host shows up only after the
 * next refresh. Texts are held in GB18030 and pass through CopyFieldText, which cuts between
 * characters. The play state lives in the second record, apart from the refilled data, and so
 * survives a refresh.
 */
#include "server/CFrameworkPlayer.h"

#include "app/bridge/SysFunc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The length of the GB18030 character that starts at text[at]: one byte
// below 0x80, four when a digit follows the lead byte, else two.
std::size_t CharLength(const unsigned char* text, std::size_t at, std::size_t length) {
  // The answer may reach past the end of a text that stops in mid-character; CopyFieldText limits
  // it to the length.
  if (text[at] < 0x80) return 1;
  if (at + 1 < length && text[at + 1] >= 0x30 && text[at + 1] <= 0x39) return 4;
  return 2;
}

}  // namespace

// A virtual call inside a constructor runs this class's own reset, even when a derived player
// overrides it.
CFrameworkPlayer::CFrameworkPlayer() { reset(); }

void CFrameworkPlayer::reset() {
  m_PlayerData = msgPlayerData{};
  m_PlayerDataEx = msgPlayerDataEx{};
}

// size counts the closing zero and must be at least 1. With size 5 and three two-byte characters,
// end moves to 2 and 4, the next step to 6 exceeds 4, so four bytes are copied and the answer is
// false.
bool CFrameworkPlayer::CopyFieldText(char* field, unsigned long size, const char* text) {
  // Clearing the whole field supplies the closing zero and keeps old bytes out of the record,
  // which may be sent as raw memory.
  std::memset(field, 0, size);
  if (!text) return true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t length = std::strlen(text);
  std::size_t end = 0;
  while (end < length) {
    const std::size_t next = std::min(end + CharLength(bytes, end, length), length);
    if (next > size - 1) break;
    end = next;
  }
  std::memcpy(field, text, end);
  return end == length;
}

bool CFrameworkPlayer::FillPlayerData(const IUser& user, msgPlayerData& rec) {
  rec = msgPlayerData{};
  rec.BrandID = user.getBrandID();
  rec.NumberID = user.getNumberID();
  bool fits = CopyFieldText(rec.NickName, sizeof rec.NickName, user.getNickName());
  // The copy stands before "&& fits" so that it still runs when an earlier text was cut; the other
  // way round, short-circuiting would leave this field empty.
  fits = CopyFieldText(rec.PTNumberID, sizeof rec.PTNumberID, user.getPTNumberID()) && fits;
  rec.Sex = user.getSex();
  rec.VipID = user.getVipID();
  rec.BankRich = user.getBankRich();
  rec.Right = user.getRight();
  rec.Charm = user.getCharm();
  rec.Contribution = user.getContribution();
  rec.YuanBao = user.getYuanBao();
  rec.Family = user.getFamily();
  rec.FamilyDatePower = user.getFamilyDatePower();
  rec.FaceID = user.getFaceID();
  rec.PlayTypeScore = user.getPlayTypeScore();
  rec.GameRich = user.getGameRich();
  rec.GameScore = user.getGameScore();
  rec.GameDou = user.getGameDou();
  rec.GameExp = user.getGameExp();
  rec.Win = user.getWin();
  rec.Lose = user.getLose();
  rec.Draw = user.getDraw();
  rec.Escape = user.getEscape();
  rec.State = user.getState();
  rec.Seat = user.getSeat();
  rec.IP = user.getIP();
  if (const char* place = user.getIPName()) {
    fits = CopyFieldText(rec.IPName, sizeof rec.IPName, place) && fits;
  }
  rec.NetSpeed = user.getNetSpeed();
  rec.ClientType = user.getClientType();
  rec.HardWareFlag = user.getHardWareFlag();
  rec.LeftBreakCount = user.getLeftBreakCount();
  rec.Robot = user.isRobot();
  rec.Anonymity = user.isAnonymity();
  return fits;
}

bool CFrameworkPlayer::UpdatePlayer(RefPtr<IUser> user, int falseName) {
  if (!user) return true;
  // This replaces the whole first record, including a score set by SetEscapePlayTypeScore. The
  // answer concerns the user's own texts, even when the nick name is replaced below.
  const bool fits = FillPlayerData(*user, m_PlayerData);
  // Only the ids are copied, so that the play state stays as it was.
  m_PlayerDataEx.BrandID = m_PlayerData.BrandID;
  m_PlayerDataEx.NumberID = m_PlayerData.NumberID;
  if (falseName == 1) {
    char name[sizeof m_PlayerData.NickName];
    std::snprintf(name, sizeof name, "玩家%d号", m_PlayerData.Seat);
    std::string converted;
    // The literal is UTF-8 while the field holds GB18030: for seat 2 the name shrinks from 10
    // bytes to 7.
    SysFunc::UTF_8ToGB_18030_2000(name, converted);
    CopyFieldText(m_PlayerData.NickName, sizeof m_PlayerData.NickName, converted.c_str());
  }
  return fits;
}

// The text getters return pointers into the record, whose contents change with the next refresh or
// reset.
const char* CFrameworkPlayer::getNickName() { return m_PlayerData.NickName; }
const char* CFrameworkPlayer::getPTNumberID() { return m_PlayerData.PTNumberID; }
unsigned char CFrameworkPlayer::getSex() { return m_PlayerData.Sex; }
int CFrameworkPlayer::getVipID() { return m_PlayerData.VipID; }
long long CFrameworkPlayer::getBankRich() { return m_PlayerData.BankRich; }
int CFrameworkPlayer::getRight() { return m_PlayerData.Right; }
int CFrameworkPlayer::getCharm() { return m_PlayerData.Charm; }
int CFrameworkPlayer::getContribution() { return m_PlayerData.Contribution; }
int CFrameworkPlayer::getYuanBao() { return m_PlayerData.YuanBao; }
unsigned int CFrameworkPlayer::getFamily() { return m_PlayerData.Family; }
short CFrameworkPlayer::getFamilyDatePower() { return m_PlayerData.FamilyDatePower; }
unsigned int CFrameworkPlayer::getFaceID() { return m_PlayerData.FaceID; }
long long CFrameworkPlayer::getPlayTypeScore() { return m_PlayerData.PlayTypeScore; }
long long CFrameworkPlayer::getGameRich() { return m_PlayerData.GameRich; }
long long CFrameworkPlayer::getGameScore() { return m_PlayerData.GameScore; }
long long CFrameworkPlayer::getGameDou() { return m_PlayerData.GameDou; }
int CFrameworkPlayer::getGameExp() { return m_PlayerData.GameExp; }
int CFrameworkPlayer::getWin() { return m_PlayerData.Win; }
int CFrameworkPlayer::getLose() { return m_PlayerData.Lose; }
int CFrameworkPlayer::getDraw() { return m_PlayerData.Draw; }
int CFrameworkPlayer::getEscape() { return m_PlayerData.Escape; }
// This is the host's user state at the last refresh, not the tagPlayerState that GetPlayState
// returns.
short CFrameworkPlayer::getState() { return m_PlayerData.State; }
int CFrameworkPlayer::isClientEntered() { return m_PlayerData.ClientEntered; }
unsigned int CFrameworkPlayer::getIP() { return m_PlayerData.IP; }
const char* CFrameworkPlayer::getIPName() { return m_PlayerData.IPName; }
short CFrameworkPlayer::getNetSpeed() { return m_PlayerData.NetSpeed; }
int CFrameworkPlayer::getClientType() { return m_PlayerData.ClientType; }
int CFrameworkPlayer::getHardWareFlag() { return m_PlayerData.HardWareFlag; }
int CFrameworkPlayer::getLeftBreakCount() { return m_PlayerData.LeftBreakCount; }
int CFrameworkPlayer::isRobot() { return m_PlayerData.Robot; }
unsigned char CFrameworkPlayer::isAnonymity() { return m_PlayerData.Anonymity; }

void CFrameworkPlayer::SetPlayState(tagPlayerState state) { m_PlayerDataEx.PlayState = state; }

// Changes the snapshot only; the host's user keeps his score, and the next UpdatePlayer brings
// that one back.
void CFrameworkPlayer::SetEscapePlayTypeScore(long long score) {
  m_PlayerData.PlayTypeScore = score;
}
