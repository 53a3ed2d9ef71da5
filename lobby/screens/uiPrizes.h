#pragma once
// The root of the prize exchange screen (scene 8): phone-credit prizes for
// the player's points on one page, the player's earlier exchanges on the
// other. Each list is asked of the prize service at once and every 30 s
// until it comes, at most ten times in a row without an answer (a new
// visit asks again); a pressed prize that the points cover opens the
// confirmation with its cost, a checked mobile number sends the exchange,
// and its success shows the new points.
//
//   ScenePrizes::setFromScene(2);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiStorePanel;

class uiPrizes : public uiRoot {
 public:
  enum TabType : int { TAB_TELEPHONE_EXCHANGE = 0, TAB_EXCHANGE_RECORDS = 1 };

  // The scene the back button returns to.
  static int ms_nFromScene;
  // The milliseconds between two requests of a list that has not come.
  static constexpr int LIST_RETRY_MS = 30000;
  // Requests of one list in a row without an answer before the screen
  // stops asking.
  static constexpr int LIST_TRIES = 10;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  int OnRespPrizes(int count) override;
  int OnResPrizesLog(int count) override;
  int OnResExchangeSuccess() override;

  void ShowTab(TabType tab);
  void ShowTelephoneFareExchange(signed char show);
  void ShowExchangeRecords(signed char show);
  void ShowExchangeBack(signed char show, const std::string& text);
  void ShowEnoughToExchangHintPanel(signed char show);
  void ShowHintText(const std::string& text, signed char show, signed char share);
  // The no-points hint with 0 points: 1; else 0, nothing shown.
  int ShowPointHint(int points);
  // Whether the points cover prize `index`; never for a prize of 0 points,
  // an index out of range or negative points.
  bool JudgePlayerPointsEgealToExchange(double points, int index);
  // True, with the reason in `error`, when the mobile number edit's text
  // is refused; a passing number is stored and the edit's input ends.
  bool CheckPhoneError(std::string& error);

  // State the tests read.
  TabType GetTab() const { return m_nTab; }
  bool IsWaitingPrizes() const { return m_bWaitPrizes; }
  bool IsWaitingRecords() const { return m_bWaitRecords; }
  int GetPrizesTick() const { return m_nPrizesTick; }
  int GetRecordsTick() const { return m_nRecordsTick; }

 private:
  // One list's repeated request: the last tick and the tries since an answer.
  struct Poll {
    bool& waiting;
    int& tick;
    int& tries;
  };
  void PollList(Poll poll, const char* action);
  // The arrows (and, for the prizes, the sound) of a list in its crop.
  void FollowList(uiStorePanel* list, GUI* crop, GUI* top, GUI* bottom, bool sound);
  void SizeList(uiStorePanel* list, int count);
  void PressPrize(int index);
  void SureExchange();
  void ShowPoints();

  TabType m_nTab = TAB_TELEPHONE_EXCHANGE;
  bool m_bPrizesReceived = false;
  bool m_bWaitPrizes = false;
  int m_nPrizesTick = 0;
  bool m_bWaitRecords = false;
  int m_nRecordsTick = 0;
  GUI* m_pPoppedItem = nullptr;
  int m_nPrizesTries = 0;
  int m_nRecordsTries = 0;

  uiStorePanel* m_pPrizesPanel = nullptr;
  GUI* m_pPrizesCrop = nullptr;
  GUI* m_pPrizesTop = nullptr;
  GUI* m_pPrizesBottom = nullptr;
  uiStorePanel* m_pRecordsPanel = nullptr;
  GUI* m_pRecordsCrop = nullptr;
  GUI* m_pRecordsTop = nullptr;
  GUI* m_pRecordsBottom = nullptr;
};
