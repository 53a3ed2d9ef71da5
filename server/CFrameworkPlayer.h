#pragma once
// One seated player as the table framework keeps him: his msgPlayerData as
// the seats see it, and his ids with the play state (msgPlayerDataEx). The
// record is filled from the host's user by UpdatePlayer and sent as it
// stands by the framework's senders.
//
//   CFrameworkPlayer player;
//   player.UpdatePlayer(user, 0);
//   player.SetPlayState(PLAYER_STATE_SEATED);

#include "server/FrameworkRecords.h"
#include "server/IUser.h"
#include "server/RefPtr.h"

// The play state of a seated player, kept in his msgPlayerDataEx.
enum tagPlayerState : unsigned char {
  PLAYER_STATE_NONE = 0,    // record not in use
  PLAYER_STATE_SEATED = 1,  // seated, not ready
  PLAYER_STATE_READY = 2,
  PLAYER_STATE_PLAYING = 3,  // playing a game
  PLAYER_STATE_ESCAPED = 4,  // left during a game without permission
  PLAYER_STATE_GAVE_UP = 5,  // left during a game with permission
};

class CFrameworkPlayer {
 public:
  CFrameworkPlayer();
  virtual ~CFrameworkPlayer() = default;

  // Clears both records.
  virtual void reset();
  // Fills the records from the user's getters; with falseName 1 the nick
  // name becomes "玩家%d号" of the seat. A null user changes nothing. Texts
  // longer than their fields are cut at a whole character: the answer is
  // false then.
  virtual bool UpdatePlayer(RefPtr<IUser> user, int falseName);
  // The look-ups of the base logic ask these of every record many times a
  // turn: defined here, so that a call on a final record inlines.
  virtual bool ComparePlayer(unsigned int brand, unsigned int number) {
    return m_PlayerData.BrandID == brand && m_PlayerData.NumberID == number;
  }

  virtual unsigned int getBrandID() { return m_PlayerData.BrandID; }
  virtual unsigned int getNumberID() { return m_PlayerData.NumberID; }
  virtual const char* getNickName();
  virtual const char* getPTNumberID();
  virtual unsigned char getSex();
  virtual int getVipID();
  virtual long long getBankRich();
  virtual int getRight();
  virtual int getCharm();
  virtual int getContribution();
  virtual int getYuanBao();
  virtual unsigned int getFamily();
  virtual short getFamilyDatePower();
  virtual unsigned int getFaceID();
  virtual long long getPlayTypeScore();
  virtual long long getGameRich();
  virtual long long getGameScore();
  virtual long long getGameDou();
  virtual int getGameExp();
  virtual int getWin();
  virtual int getLose();
  virtual int getDraw();
  virtual int getEscape();
  virtual short getState();
  virtual short getSeat() { return m_PlayerData.Seat; }
  virtual int isClientEntered();
  virtual unsigned int getIP();
  virtual const char* getIPName();
  virtual short getNetSpeed();
  virtual int getClientType();
  virtual int getHardWareFlag();
  virtual int getLeftBreakCount();
  virtual int isRobot();
  virtual unsigned char isAnonymity();

  virtual void SetPlayState(tagPlayerState state);
  virtual tagPlayerState GetPlayState() {
    return static_cast<tagPlayerState>(m_PlayerDataEx.PlayState);
  }
  // Overwrites the play-type score of the record (an escaped player's
  // score after his penalty).
  virtual void SetEscapePlayTypeScore(long long score);

  const msgPlayerData& GetPlayerData() const { return m_PlayerData; }
  const msgPlayerDataEx& GetPlayerDataEx() const { return m_PlayerDataEx; }

  // A msgPlayerData from the user's getters (client entered stays 0). Texts
  // longer than their 63-byte fields are cut at the end of a whole GB18030
  // character: false then.
  static bool FillPlayerData(const IUser& user, msgPlayerData& rec);
  // Copies text into a field of size bytes, cut at a whole GB18030
  // character when it is longer; false when it was cut.
  static bool CopyFieldText(char* field, unsigned long size, const char* text);

 protected:
  msgPlayerData m_PlayerData;
  msgPlayerDataEx m_PlayerDataEx;
};
