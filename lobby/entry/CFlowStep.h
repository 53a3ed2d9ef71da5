#pragma once
// The process-wide keeper of the lobby login flow: the screens move it from
// step to step and each step with an action performs it at once (connect
// and log in, save the logged-in account, re-link after a disconnection,
// load the user information, enter the bank room). It also keeps, in the
// settings store, the accounts this device has used: a ring of four recent
// login names per user type, the saved accounts with their keys per user
// type, the current user, the guest account and each user's daily sign-in
// record; and it starts a store purchase.
//
//   IFlowStep::Install(&CFlowStep::Seam());      // the registrar does it
//   CFlowStep* flow = CFlowStep::sharedFlowStep();
//   if (flow->AutoGoStep()) showLoading();       // after a (re)connect
//   flow->GotoStep(CFlowStep::STEP_LOGIN_OK);     // the lobby's login answer
//
// Saved keys are stored sealed (AccountSeal) and opened only to be handed
// to ILobby::Login; a key stays saved only while the player's save-password
// choice is set when the login succeeds. Every lobby call is skipped while
// the lobby object (g_lpLobby) does not exist. Main thread only.

#include <map>
#include <string>
#include <vector>

class IFlowStep;
struct PlayerInfoX;
struct cfgSignIn;

class CFlowStep {
 public:
  // The steps of the flow.
  enum FLOW_STEP : int {
    STEP_START = 0,
    STEP_REGISTERED = 1,
    STEP_FILLED_UP = 2,
    STEP_LOGIN = 3,
    STEP_LOGIN_OK = 4,
    STEP_RELINK_LOBBY = 5,
    STEP_RELINK_ROOM = 6,
    STEP_RELINK_ROOM_OK = 7,
    STEP_LOAD_USER_INFO = 8,
    STEP_USER_INFO = 9,
    STEP_LOST_IN_LOBBY = 10,
    STEP_LOST_AT_TABLE = 11,
    STEP_BANK_LOGIN = 12,
    STEP_BANK_ROOM = 13,
    STEP_BANK_INFO = 14,
    STEP_BANK_INFO_OK = 15,
  };

  // The guest account's user type, never kept among the recent names or
  // the saved accounts.
  static constexpr int USER_TYPE_ANONY = 3;
  // The slots of each type's recent-name ring.
  static constexpr unsigned RING_SLOTS = 4;

  // One saved account; the key is its sealed form.
  struct LocalUserInfo {
    std::string name;
    std::string key;
  };

  // The flow, made on first use (step 0, the saved accounts loaded).
  static CFlowStep* sharedFlowStep();

  virtual ~CFlowStep() = default;

  int GetStep() const { return m_step; }
  // Why the next registration screen opens: false to register a new
  // account, true to fill up the one whose login asked for it. The screen
  // that changes to the registration screen sets it first.
  bool IsFillUp() const { return m_bFillUp; }
  void SetFillUp(bool fillUp) { m_bFillUp = fillUp; }
  // Logs "GoToStep:%d", performs the step's action, then records the step.
  void GotoStep(int step);
  // Moves on from the current step after a reconnect; true when the loading
  // view should show.
  bool AutoGoStep();
  // Asks the lobby for a temporary session; false without a lobby object,
  // else the lobby's answer.
  bool LoadTempSession();
  // Buys the store product at the index; an index the cache lacks buys
  // nothing. True.
  bool PayProduct(int index);

  // The flow as the application frame reaches it (IFlowStep), making the
  // flow on its first call.
  static IFlowStep& Seam();

  // Step actions.
  void Login();
  void LoginAnony();
  void RegisterLogin();
  void LoginSuccess();
  void LoginBank();

  // The current user; false when a non-guest type has no cached name.
  bool SaveCurUser(const PlayerInfoX& player, int type);

  // The recent-name ring of a type.
  int FindListName(const PlayerInfoX& player, int type);
  bool SaveListName(const PlayerInfoX& player, int type);
  bool LoadListName(int type, unsigned slot, std::string& name);
  bool DeleteListName(int type, unsigned slot);

  // The saved accounts.
  void InitDataUser();
  bool SaveDataUser(const PlayerInfoX& player, int type);
  bool FindUserInfo(int type, unsigned index, std::string& name, std::string& key);
  bool FindUserInfo(int type, const std::string& name, std::string& key);

  // The daily sign-in record of the logged-in user.
  bool SaveSignedData(const std::string& message, int signedToday, int times, int sentToday, int sentAll,
                      const std::string& awards, int rank, int rankAward);
  bool IsTodaySigned();

  // The text of a sign-in record, and the record of such a text made on
  // the given date (false when the text is no record).
  static std::string SignInText(const cfgSignIn& record);
  static bool ParseSignIn(const std::string& text, cfgSignIn& record);

 private:
  CFlowStep();

  void loginWithSavedKey(const std::string& name, const std::string& sealedKey, int type);

  int m_step = STEP_START;
  bool m_bFillUp = false;
  std::map<int, std::vector<LocalUserInfo>> m_users;
};
