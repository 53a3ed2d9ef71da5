#pragma once
// The root of the user information screen (scene 17): the logged-in
// player's profile, the nickname check with its local rename, the server
// changes of nickname and sex or of province and city (each after a
// temporary session), the province and city lists of "CityList.xml", the
// way to the store and to the bank, and the account login panel that
// slides up over the profile.
//
//   SceneUserInfo::setFromScene(2);    // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>
#include <vector>

class uiUserInfo : public uiRoot {
 public:
  // One province of the city table and its cities in file order.
  struct City {
    std::string province;
    std::vector<std::string> cities;
  };
  // A remembered start position of a sliding panel widget.
  struct StartPos {
    float x = 0;
    float y = 0;
  };
  // The sliding widgets of the login panel, in the order of the fields.
  enum Slider : int { EDIT_BACK = 0, TYPE_LOGO, TYPE_BAR, CHANGE_USER, SLIDERS };

  // The scene the back button returns to.
  static unsigned ms_nFromScene;
  // The pending modifications of the game data cache.
  static constexpr int MODIFY_NONE = 0;
  static constexpr int MODIFY_NAME_SEX = 4;
  static constexpr int MODIFY_PROVINCE_CITY = 5;
  // The milliseconds a bank entry waits before its cancel button shows.
  static constexpr int BANK_WAIT_MS = 7000;

  // The province and city table of a "CityList.xml" text; a text that is
  // no XML document gives none.
  static std::vector<City> ParseCityList(const std::string& xml);

  uiUserInfo();
  // Hides the loading layer.
  ~uiUserInfo() override;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  bool ShowLoading(signed char show, long seconds, ShowLoadType kind) override;
  int OnRespSRS(int code, const std::string& text) override;
  int OnRespUserInfo() override;

  // Own operations, in slot order ---------------------------------------------

  virtual void ShowUserInfo(signed char show);
  virtual void UserRename();
  virtual void UserRecharge();
  // True with the message in text at the first rule the nickname breaks.
  virtual bool CheckNameError(std::string& text);
  virtual void ShowListUser(signed char show);
  virtual void ShowLoginPanel(signed char show);
  virtual void Login();
  virtual void AutoLoad(int type, const std::string& name);
  virtual void OnBtnUserType(int type);
  virtual void LoadCurUser();
  virtual void LoadListName(int type);
  virtual void ShowHideShowLoadingBtn(signed char show);
  void OnRespTempSession(bool ok) override;
  int OnRespRoom(int code, const std::string& text) override;
  int OnRespSR(long long wallet, long long bank, unsigned char kind, unsigned char code) override;
  int OnRespUserInfoEx(int code, const std::string& message, const std::string& numid,
                       const std::string& province, const std::string& city) override;
  virtual void LoadCitysInfo();
  virtual void ShowUserCityInfo();
  virtual void UpdateProvinceIdxByName(const std::string& name);
  virtual void ShowProvinceList(signed char show);
  virtual void ShowCityList(signed char show);
  int OnRespModifyUserInfoEx(int code, const std::string& message) override;
  int OnRespModifyUserInfo(int code, const std::string& message) override;

  // State the tests read.
  int GetCurUserType() const { return m_nCurUserType; }
  int GetShakeCount() const { return m_nShakeCount; }
  int GetProvinceIdx() const { return m_nProvinceIdx; }
  int GetBankWaitDeadline() const { return m_nBankWaitDeadline; }
  const std::vector<City>& GetCitys() const { return m_vecCitys; }
  const StartPos& GetStartPos(Slider slider) const { return m_posStart[slider]; }

 private:
  // The user type of a type button's key; -1 for any other key.
  int UserTypeOfButton(const std::string& key) const;
  void OnClick(const std::string& key);
  void OnPanelMoveEnd(const std::string& key);
  void PrepareLoginPanel();
  void ChooseCurUserType();
  void ShowProfileCounts();
  void ShowSex(int frame);
  void ShowBox(const std::string& title, const std::string& text);
  void StartModification(int pending);
  void NextShakeStep();
  void SaveCityKeys(const std::string& numid, const std::string& province, const std::string& city,
                    bool cityKey);
  void ChooseProvince(int index);
  void ChooseCity(int index);

  GUI* m_pEditName = nullptr;
  GUI* m_pNameHint = nullptr;
  StartPos m_posStart[SLIDERS];
  int m_nActionId[SLIDERS] = {-1, -1, -1, -1};
  int m_nShakeCount = 0;
  int m_nCurUserType = -1;
  int m_nBankWaitDeadline = 0;
  std::vector<City> m_vecCitys;
  int m_nProvinceIdx = -1;
};
