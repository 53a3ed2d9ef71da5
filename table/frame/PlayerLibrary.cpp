/*
 * Keeps the last two data records received for one player and answers the getters from them. Texts
 * are stored as GB18030 and converted on each call, the win, lose, draw and escape shares are
 * computed when asked for, and the titles come from tables that all players of the process share.
 * SetPlayerData has to run before the values mean anything, and SetTitleTable before the titles
 * do. The game area is optional and is asked only about the sex.
 */
#include "table/frame/PlayerLibrary.h"

#include "app/bridge/SysFunc.h"
#include "table/area/uiGameInterface.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

// Each key in `titles` is the highest value its title covers; `maximum` is the title for values
// above the last key.
struct TitleTable {
  PlayerLibrary::TitleMap titles;
  std::string maximum;
};

// Indexed by TitleKind. Callers use at(), so a kind outside 0 to 2 throws instead of reading past
// the array.
std::array<TitleTable, 3>& TitleTables() {
  static std::array<TitleTable, 3> tables;
  return tables;
}

template <std::size_t N>
void Terminate(char (&field)[N]) {
  // Overwrites the last byte whatever it holds, so a field of 8 bytes keeps at most 7 bytes of
  // text.
  field[N - 1] = '\0';
}

// The field's GB18030 text as UTF-8 into the getter's own text.
template <std::size_t N>
const char* Utf8Of(const char (&field)[N], std::string& text) {
  // The length is bounded by the field size, so the read stays inside the field even without a
  // terminator.
  const std::string raw(field, strnlen(field, N));
  if (!SysFunc::GB_18030_2000ToUTF_8(raw.c_str(), text)) text.clear();
  return text.c_str();
}

// part / whole in double precision; 0 for no whole.
float Share(long long part, long long whole) {
  // Dividing as double avoids integer division, which would turn 1 of 4 into 0 instead of 0.25.
  return whole == 0 ? 0.0F : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

}  // namespace

PlayerLibrary::PlayerLibrary() = default;

PlayerLibrary::~PlayerLibrary() = default;

void PlayerLibrary::SetPlayerData(const msgPlayerData& record) {
  m_tPlayerData = record;
  // The texts come from a packet and may fill their fields. getIPName hands out its field directly
  // and depends on this terminator.
  Terminate(m_tPlayerData.NickName);
  Terminate(m_tPlayerData.PTNumberID);
  Terminate(m_tPlayerData.IPName);
}

void PlayerLibrary::SetPlayerDataEx(const msgPlayerDataEx& record) { m_tPlayerDataEx = record; }

void PlayerLibrary::SetLpGameInterface(GCFW::uiGameInterface* area) { m_lpGameInterface = area; }

// Empties the three tables for all players; until SetTitleTable fills them again, every title is
// an empty string.
void PlayerLibrary::LoadXml() {
  for (TitleTable& table : TitleTables()) {
    table.titles.clear();
    table.maximum.clear();
  }
}

void PlayerLibrary::SetTitleTable(TitleKind kind, TitleMap titles, std::string maximum) {
  // Replaces the whole table of this kind, and existing players show the new titles at their next
  // query.
  TitleTable& table = TitleTables().at(kind);
  table.titles = std::move(titles);
  table.maximum = std::move(maximum);
}

std::string PlayerLibrary::Title(TitleKind kind, long long value) {
  const TitleTable& table = TitleTables().at(kind);
  // Finds the first key not below the value. With keys 100 and 500, the value 100 gets the first
  // title, 101 the second and 501 the maximum; an empty table gives the maximum too.
  const auto it = table.titles.lower_bound(value);
  return it != table.titles.end() ? it->second : table.maximum;
}

unsigned int PlayerLibrary::getBrandID() const { return m_tPlayerData.BrandID; }
unsigned int PlayerLibrary::getNumberID() const { return m_tPlayerData.NumberID; }

const char* PlayerLibrary::getPTNumberID() const {
  // One text serves all players: the next call of this getter, even for another player, overwrites
  // it, so copy the result if two are needed together.
  static std::string text;
  return Utf8Of(m_tPlayerData.PTNumberID, text);
}

const char* PlayerLibrary::getNickName() const {
  // Separate from the text of getPTNumberID, so one call of each can be used side by side.
  static std::string text;
  return Utf8Of(m_tPlayerData.NickName, text);
}

unsigned char PlayerLibrary::getSex() const { return m_tPlayerData.Sex; }
int PlayerLibrary::getVipID() const { return m_tPlayerData.VipID; }
long long PlayerLibrary::getBankRich() const { return m_tPlayerData.BankRich; }
int PlayerLibrary::getRight() const { return m_tPlayerData.Right; }
int PlayerLibrary::getCharm() const { return m_tPlayerData.Charm; }
int PlayerLibrary::getContribution() const { return m_tPlayerData.Contribution; }
int PlayerLibrary::getAttribute(int) const { return 0; }
int PlayerLibrary::getYuanBao() const { return m_tPlayerData.YuanBao; }
unsigned int PlayerLibrary::getFamily() const { return m_tPlayerData.Family; }
short PlayerLibrary::getFamilyDatePower() const { return m_tPlayerData.FamilyDatePower; }
unsigned int PlayerLibrary::getFaceID() const { return m_tPlayerData.FaceID; }
int PlayerLibrary::getCountProps() const { return 0; }
int PlayerLibrary::getTimeProps() const { return 0; }
long long PlayerLibrary::getPlayTypeScore() const { return m_tPlayerData.PlayTypeScore; }
long long PlayerLibrary::getGameRich() const { return m_tPlayerData.GameRich; }
long long PlayerLibrary::getGameScore() const { return m_tPlayerData.GameScore; }
long long PlayerLibrary::getGameDou() const { return m_tPlayerData.GameDou; }
int PlayerLibrary::getGameExp() const { return m_tPlayerData.GameExp; }
int PlayerLibrary::getWin() const { return m_tPlayerData.Win; }
int PlayerLibrary::getLose() const { return m_tPlayerData.Lose; }
int PlayerLibrary::getDraw() const { return m_tPlayerData.Draw; }
int PlayerLibrary::getEscape() const { return m_tPlayerData.Escape; }
int PlayerLibrary::getIntValue(const std::string&) const { return 0; }
// Returns null for every key, so a caller has to test the result before using it as a string.
const char* PlayerLibrary::getStrValue(const std::string&) const { return nullptr; }
int PlayerLibrary::getGameInfo(int) const { return 0; }
short PlayerLibrary::getState() const { return m_tPlayerData.State; }
short PlayerLibrary::getSeat() const { return m_tPlayerData.Seat; }
int PlayerLibrary::isClientEntered() const { return m_tPlayerData.ClientEntered; }
unsigned int PlayerLibrary::getIP() const { return m_tPlayerData.IP; }
// Points into the stored record without conversion; the next SetPlayerData changes the text behind
// the pointer.
const char* PlayerLibrary::getIPName() const { return m_tPlayerData.IPName; }
short PlayerLibrary::getNetSpeed() const { return m_tPlayerData.NetSpeed; }
int PlayerLibrary::getClientType() const { return m_tPlayerData.ClientType; }
int PlayerLibrary::getHardWareFlag() const { return m_tPlayerData.HardWareFlag; }
int PlayerLibrary::getLeftBreakCount() const { return m_tPlayerData.LeftBreakCount; }
int PlayerLibrary::isRobot() const { return m_tPlayerData.Robot; }
unsigned char PlayerLibrary::isAnonymity() const { return m_tPlayerData.Anonymity; }
const char* PlayerLibrary::getLuaString() const { return m_strLua.c_str(); }

// Ranked by the game money, not by the bank money.
std::string PlayerLibrary::GetTitleMoney() const { return Title(TITLE_MONEY, getGameRich()); }
std::string PlayerLibrary::GetTitleScore() const { return Title(TITLE_SCORE, getGameScore()); }
std::string PlayerLibrary::GetTitleExp() const { return Title(TITLE_EXP, getGameExp()); }

// Escapes are not part of the rounds; 6 wins, 3 losses and 1 draw make 10.
int PlayerLibrary::GetRoundCount() const {
  // Summed wide: counts from the wire near the int limits must not overflow.
  return static_cast<int>(static_cast<long long>(getWin()) + getLose() + getDraw());
}

bool PlayerLibrary::IsMale() const {
  // Without a game area the answer is true here and in IsFemale alike, so the two don't exclude
  // each other.
  return m_lpGameInterface == nullptr || m_lpGameInterface->IsMale(getSex());
}

bool PlayerLibrary::IsFemale() const {
  return m_lpGameInterface == nullptr || m_lpGameInterface->IsFemale(getSex());
}

// Comes from the second record, which SetPlayerData doesn't touch.
int PlayerLibrary::GetPlayState() const { return m_tPlayerDataEx.PlayState; }

float PlayerLibrary::GetWinPro() const {
  // With 6 wins, 3 losses and 1 draw the three shares are 0.6, 0.3 and 0.1; a player without
  // rounds gets 0.
  return Share(getWin(), static_cast<long long>(getWin()) + getLose() + getDraw());
}

float PlayerLibrary::GetLosePro() const {
  return Share(getLose(), static_cast<long long>(getWin()) + getLose() + getDraw());
}

float PlayerLibrary::GetDrawPro() const {
  return Share(getDraw(), static_cast<long long>(getWin()) + getLose() + getDraw());
}

float PlayerLibrary::GetEscapePro() const {
  // Only this share has the escapes in its whole: 2 escapes on top of 10 rounds give 2 / 12, about
  // 0.17. The four shares therefore don't add up to 1 once there are escapes.
  return Share(getEscape(), static_cast<long long>(getWin()) + getLose() + getDraw() + getEscape());
}
