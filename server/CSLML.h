#pragma once
// The private record of one server mahjong logic: who has confirmed the
// current wait, the specifying turns, the decided claim of the current
// window, the step times, the automatic-play probabilities and the robots'
// think time. It reaches the judge and the table objects through its owner.

#include <map>

class CBaseLogic;
class CMahData;
class CMahRule;
class CSMahJudge;
class CSMahLogic;

class CSLML {
 public:
  // Step times, in the order of the record.
  enum Time { TIME_SPECF, TIME_START_GAME, TIME_TAKE_FIRST, TIME_FIRST_REPLACE, TIME_THROW_CHIP,
              TIME_OPEN_MAH, TIME_PLAY_MAH, TIME_WAIT_ACTION, TIME_JUST_WAIT, TIME_WIN_LOST,
              TIME_END_GAME, TIME_TRUST, TIME_COUNT };
  // Automatic-play probabilities: six for players, then six for robots.
  enum Prop { PROP_AI_PLAY, PROP_AUTO_CHOW, PROP_AUTO_PUNG, PROP_AUTO_KONG, PROP_AUTO_WAIT,
              PROP_AUTO_MAKE_MAHJONG, PROP_ROBOT = 6, PROP_COUNT = 12 };
  static constexpr unsigned int MAX_WAIT_DATA = 2048;

  CSLML();
  CSLML(const CSLML&) = delete;
  CSLML& operator=(const CSLML&) = delete;
  virtual ~CSLML() = default;

  virtual CSMahJudge* getmj();
  virtual CMahData* getmd();
  virtual CMahRule* getmr();
  virtual CBaseLogic* getbl();
  virtual CSMahLogic* getcl() { return m_pOwner; }
  virtual void ResetWaitConAction();
  // Keeps at most MAX_WAIT_DATA bytes of the data.
  virtual void SetWaitConAction(int power, short seat, short msgID, const char* data,
                                unsigned int size);
  virtual void GetWaitConAction(int* power, short* seat, short* msgID, char** data,
                                unsigned int* size);
  virtual int GetWaitConActionPowerID() { return m_nWaitPower; }
  virtual short GetWaitConActionSeat() { return m_nWaitSeat; }
  // The step times of a new logic.
  virtual void resettime();

  void init(CSMahLogic* owner) { m_pOwner = owner; }
  // No end-wait flags; player probabilities 0, robot probabilities 1000;
  // robot think time 0 and its maximum 3.
  void reset();
  bool IsEndWait(short seat) const;
  void SetEndWait(short seat, bool flag) { m_mapEndWait[seat] = flag; }
  void SetFirstSpecfSeat(short seat) { m_nFirstSpecfSeat = seat; }
  short GetFirstSpecfSeat() const { return m_nFirstSpecfSeat; }
  void SetNowSpecfSeat(short seat) { m_nNowSpecfSeat = seat; }
  short GetNowSpecfSeat() const { return m_nNowSpecfSeat; }
  // Owner, judge, data, rule and base logic all present.
  bool check();

  short times[TIME_COUNT] = {};
  int props[PROP_COUNT] = {};
  unsigned char timeRobot = 0;
  unsigned char maxTimeRobot = 3;

 private:
  std::map<short, bool> m_mapEndWait;
  short m_nFirstSpecfSeat = 0;
  short m_nNowSpecfSeat = 0;
  CSMahLogic* m_pOwner = nullptr;
  int m_nWaitPower = 0;
  short m_nWaitSeat = 0;
  short m_nWaitMsgID = 0;
  char m_WaitData[MAX_WAIT_DATA] = {};
  unsigned int m_nWaitSize = 0;
};
