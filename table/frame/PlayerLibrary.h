#pragma once
// The client's record of one user at the table: the framework's player
// record (packet 4) and its extension (packet 5) as the server sent them,
// read through the player interface. The table frame window keeps one per
// user id, hands it the table area and copies each record that arrives.
//
//   auto* player = new PlayerLibrary();
//   player->SetLpGameInterface(area);          // not owned
//   player->SetPlayerData(record);             // msgPlayerData, as read
//   player->getSeat();                         // the record's seat
//
// The title tables are shared by every player; LoadXml empties them, and
// the program fills them from nowhere, so every title is an empty text.

#include "client/IPLAYER.h"
#include "server/FrameworkRecords.h"

#include <map>
#include <string>

namespace GCFW {
class uiGameInterface;
}

class PlayerLibrary : public GCFW::IPLAYER {
 public:
  // The three title tables, from a threshold to its title.
  enum TitleKind { TITLE_MONEY, TITLE_SCORE, TITLE_EXP };
  using TitleMap = std::map<long long, std::string>;

  PlayerLibrary();
  ~PlayerLibrary() override;

  // Copies the record. Its text fields are cut to end inside the field, so
  // a record copied from raw bytes cannot lead a reader past it.
  void SetPlayerData(const msgPlayerData& record);
  void SetPlayerDataEx(const msgPlayerDataEx& record);
  // The table area asked about the player's sex; null: none.
  void SetLpGameInterface(GCFW::uiGameInterface* area);

  // Empties the title tables and their maximum titles.
  static void LoadXml();
  // Replaces one title table and its title past the last threshold.
  static void SetTitleTable(TitleKind kind, TitleMap titles, std::string maximum);

  unsigned int getBrandID() const override;
  unsigned int getNumberID() const override;
  // GB18030 in the record, answered as UTF-8 in one text per getter for
  // the whole process; empty when the field does not convert.
  const char* getPTNumberID() const override;
  const char* getNickName() const override;
  unsigned char getSex() const override;
  int getVipID() const override;
  long long getBankRich() const override;
  int getRight() const override;
  int getCharm() const override;
  int getContribution() const override;
  int getAttribute(int) const override;
  int getYuanBao() const override;
  unsigned int getFamily() const override;
  short getFamilyDatePower() const override;
  unsigned int getFaceID() const override;
  // No props are kept at the client: 0.
  int getCountProps() const override;
  int getTimeProps() const override;
  long long getPlayTypeScore() const override;
  long long getGameRich() const override;
  long long getGameScore() const override;
  long long getGameDou() const override;
  int getGameExp() const override;
  int getWin() const override;
  int getLose() const override;
  int getDraw() const override;
  int getEscape() const override;
  int getIntValue(const std::string&) const override;
  const char* getStrValue(const std::string&) const override;
  int getGameInfo(int) const override;
  short getState() const override;
  short getSeat() const override;
  int isClientEntered() const override;
  unsigned int getIP() const override;
  // The record's field itself.
  const char* getIPName() const override;
  short getNetSpeed() const override;
  int getClientType() const override;
  int getHardWareFlag() const override;
  int getLeftBreakCount() const override;
  int isRobot() const override;
  unsigned char isAnonymity() const override;
  const char* getLuaString() const override;

  std::string GetTitleMoney() const override;
  std::string GetTitleScore() const override;
  std::string GetTitleExp() const override;
  int GetRoundCount() const override;
  // The table area's answer for the sex byte; true without a table area.
  bool IsMale() const override;
  bool IsFemale() const override;
  int GetPlayState() const override;
  float GetWinPro() const override;
  float GetLosePro() const override;
  float GetDrawPro() const override;
  float GetEscapePro() const override;

 private:
  static std::string Title(TitleKind kind, long long value);

  msgPlayerData m_tPlayerData{};
  msgPlayerDataEx m_tPlayerDataEx{};
  std::string m_strLua;
  GCFW::uiGameInterface* m_lpGameInterface = nullptr;
};
