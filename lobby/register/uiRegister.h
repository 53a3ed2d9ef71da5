#pragma once
// The root of the registration screen (scene 5). The login flow's fill-up
// flag chooses its purpose: registering a new account, in the form that
// "REGISTER_TYPE" names (0 the simple form, 1 the registration page in the
// web view, 3 the panel form: a mobile number with an SMS code, a user name
// with a picture code, or quick registration), or filling up the nickname
// and sex of the account whose login asked for it. The field checks run
// here; the web services answer through the listener operations, each
// moving the panel form's step machine on; a registered account is stored
// among the saved accounts and logged in once the player closes the result
// panel.
//
//   CFlowStep::sharedFlowStep()->SetFillUp(false);
//   ISceneFlow::goScene(2, 5, 0);              // the screen builds its form
//
// The scene owns the root. The typed passwords travel only to the services,
// the result panel and the sealed saved keys; none is logged. Main thread
// only.

#include "app/flow/uiRoot.h"

#include <string>

class uiRegister : public uiRoot {
 public:
  // The field checks, which are also the error tips of the panel form.
  enum BASIC_ERROR : int {
    BASIC_ERROR_NAME = 0,
    BASIC_ERROR_SMSCODE = 1,
    BASIC_ERROR_NICKNAME = 2,
    BASIC_ERROR_PSW = 3,
    BASIC_ERROR_REPSW = 4,
  };
  // The operation of the panel form in progress.
  enum REG_STEP : int {
    REG_STEP_NONE = 0,
    REG_STEP_MOBILE_CODE = 1,
    REG_STEP_CUSTOMER_CODE = 2,
    REG_STEP_MOBILE_NEXT = 3,
    REG_STEP_MOBILE_REGISTER = 4,
    REG_STEP_CUSTOMER_NEXT = 5,
    REG_STEP_CUSTOMER_REGISTER = 6,
  };
  // The events that drive the step machine.
  enum REG_FLOW : int {
    REG_FLOW_REGISTER = 1,
    REG_FLOW_EXIST = 3,
    REG_FLOW_SMSCODE = 4,
    REG_FLOW_PICCODE = 5,
    REG_FLOW_FILLUP = 6,
    REG_FLOW_FILLUP_EXIST = 7,
    REG_FLOW_START = 8,
  };
  // The panels of the panel form; none for the simple form and the fill-up.
  static constexpr int PANEL_NONE = -1;
  static constexpr int PANEL_MOBILE = 0;
  static constexpr int PANEL_CUSTOMER = 1;
  static constexpr int PANEL_QUICK = 2;
  // The second parts of the mobile and the custom panel.
  static constexpr int PART_MOBILE_SECOND = 100;
  static constexpr int PART_CUSTOMER_SECOND = 200;
  // The seconds the SMS code button stays disabled after a code was sent.
  static constexpr int COUNT_DOWN_SECONDS = 60;
  // How long a downloaded picture code may take to load before the wait ends.
  static constexpr int PICTURE_WAIT_MS = 5000;

  uiRegister();
  // Hides the platform's loading view and removes the last picture code.
  ~uiRegister() override;

  // Answers of the web services, in slot order.
  int OnRespFillUp(int code, const std::string& message) override;
  int OnRespCheckName(int code, const std::string& message) override;
  int OnRespRegister(int code, const std::string& message) override;
  int OnRespQXRegister(int status, const std::string& message, const std::string& userName,
                       const std::string& userId) override;
  int OnRespMobileRegister(int status, const std::string& message, const std::string& userName,
                           const std::string& userId) override;
  int OnRespQXRegisterExist(int status, const std::string& message, int existing) override;
  int OnRespReqSmsCode(int status, const std::string& message, const std::string& requestId) override;
  int OnRespFillUp(const std::string& reply) override;
  int OnRespFillUpExist(const std::string& reply) override;
  int OnRespReqPicCode(int status, const std::string& message, bool needed, const std::string& sessionKey,
                       const std::string& pictureUrl) override;
  int OnRespQuickRegister(int code, const std::string& message, const std::string& account,
                          const std::string& password, bool upgrade, long given, long moved) override;
  int OnRespShoartMsg(int code, const std::string& message) override;
  // The check of a panel field: true when accepted; else the error holds
  // the refusal's text.
  virtual bool CheckBasicError(BASIC_ERROR kind, const std::string& value, std::string& error);

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnMessageBoxNotify(int notifyId, int button) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;

  // Looks up the widgets of the current panel and hides its marks.
  void OnInitRegisterPanel();
  // 0, 1, 2 start that panel at its first part; 100 and 200 show the second
  // part of the mobile or the custom panel; any other value hides them all.
  void ShowQXRegisterTypePanel(int part);
  void ShowRegister(signed char show);
  void ShowFillup(signed char show);
  // The result panel with its message, account and password.
  void ShowQuickReg(const std::string& message, const std::string& account, const std::string& password,
                    signed char withSms);
  // The loading shade and the platform's loading view; with seconds the
  // wait ends after that time with "请求超时。" and stops the step.
  using uiRoot::ShowLoading;
  void ShowLoading(signed char show);
  void ShowLoading(signed char show, long seconds);
  bool ShowLoading(signed char show, long seconds, ShowLoadType kind) override;
  void ShowErrorTip(BASIC_ERROR kind, bool accepted, const std::string& error);
  // The check of the simple form's user name and of the fill-up nickname:
  // true when refused, with the error's text.
  bool CheckNameError(std::string& error);
  int GetRegisterType() const { return m_nRegisterType; }

  // Runs one transition of the panel form's step machine.
  void PushRegisterFlow(int error, REG_FLOW event);
  // The submits of the simple form and of the fill-up.
  void Register();
  void UserFillUp();
  // Makes the account current and keeps it among the saved accounts.
  void FinishedRegister(const std::string& sex, const std::string& account, const std::string& password);

  // State the tests read.
  int GetPanel() const { return m_nPanel; }
  REG_STEP GetStep() const { return m_nStep; }
  bool IsRegistered() const { return m_bRegistered; }
  int GetCountDown() const { return m_nCountDown; }
  bool IsPicPending() const { return m_bPicPending; }
  const std::string& GetRequestId() const { return m_strRequestId; }
  const std::string& GetPicUrl() const { return m_strPicUrl; }
  // The file the pending or last picture code was downloaded to.
  std::string PictureFile() const;

 protected:
  // Opens the local help page (its second one) over "KW_WEB_SIZE_TEXT";
  // false, nothing opened, without that widget.
  bool OpenHelpWeb(bool second);

 private:
  // Commands -----------------------------------------------------------------
  void OnClick(const std::string& key);
  void OnRadio(const std::string& key);
  void GoToLobby();
  void LoginNewAccount();
  void SendQuickRegisterSms();
  void QuickRegister();
  void OpenHelpPage(bool second);
  // Step machine ---------------------------------------------------------------
  void StartStep(REG_STEP step);
  void StopStep();
  void StopOnError();
  void RunStep(REG_FLOW event);
  // The check of the field on its edit, with its tip and its failure count;
  // true when accepted or when the edit is missing.
  bool CheckField(BASIC_ERROR kind);
  void CountFailure(const std::string& label) const;
  // The answer of either account registration; the failure is its event.
  int OnAccountRegistered(int status, const std::string& message, const std::string& userName,
                          const std::string& userId, const char* failure);
  void RegisterNickname();
  void DownloadPicture();
  void EndPictureWait();
  void CompleteRegistration(const char* success, int panel);
  // The account's answer and the nickname's of either register step.
  void EndRegisterStep(REG_FLOW event, const char* success, int panel);
  // Per-frame steps -----------------------------------------------------------
  void UpdateNameField();
  void UpdatePicture();
  void UpdateCountDown();
  void UpdateFocusChecks();
  // Widgets -------------------------------------------------------------------
  // The widget of a panel base key ("%s_%d" with the current panel), or of
  // the key itself without a panel.
  GUI* PanelGui(const char* base) const;
  GUI* PanelGui(const char* base, int panel) const;
  std::string PanelKey(const char* base, int panel) const;
  std::string FieldText(BASIC_ERROR kind) const;
  void SetTouchable(GUI* widget, bool touchable) const;
  // The text of an edit or a text widget.
  void SetFieldText(const std::string& key, const std::string& text);
  // The panel's code button at its first frame, taking touches.
  void ResetCodeButton(int panel);
  void ShowBox(const std::string& title, const std::string& text);
  bool IsChecked(const char* key) const;
  bool IsFillUpMode() const;

  int m_nPanel = PANEL_NONE;
  int m_nRegisterType = 0;
  REG_STEP m_nStep = REG_STEP_NONE;
  std::string m_strAccount;
  std::string m_strPassword;
  std::string m_strRequestId;
  bool m_bRegistered = false;
  std::string m_strUserName;
  std::string m_strUserId;
  int m_nCountDown = COUNT_DOWN_SECONDS;
  bool m_bPicPending = false;
  int m_nPicTick = 0;
  std::string m_strPicUrl;
  std::string m_strSessionKey;
  // The last password that passed its check; the repeat must match it.
  std::string m_strRememberedPassword;
  // The name field of the simple form or the fill-up, and its hint.
  std::string m_strNameKey;
  std::string m_strNameHintKey;
  bool m_bNameFocus = false;
  // Which of the account, nickname, password and repeat edits had the focus.
  bool m_bFieldFocus[4] = {false, false, false, false};
  bool m_bPictureLoaded = false;
  int m_nPicWaitStart = 0;
  // The last picture code file, removed when the next comes and with the screen.
  std::string m_strPicFile;
};
