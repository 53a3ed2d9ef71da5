#pragma once
// The root of the bank screen (scene 18): the wallet and bank balances and
// the two transfers between them, each chosen on an edit, a scroll bar
// (a share in percent) and fine-tune buttons. Balances and amounts are
// 64-bit; what a transfer asks for is cut to the 32 bits the request
// carries, and the edit shows exactly that amount, so that nothing is sent
// that the player did not see. The lobby answers the balances, the
// transfers and the room's leave here.
//
//   SceneBankInfo::setFromScene(17);   // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiBankInfo : public uiRoot {
 public:
  // The scene the screen returns to.
  static unsigned ms_nFromScene;

  // Transfer kinds as the lobby takes them.
  enum Transfer : int { TRANSFER_NONE = 0, TRANSFER_WITHDRAW = 1, TRANSFER_DEPOSIT = 2 };

  // The frame's creation; then, with a lobby, stands up and asks for the
  // balances; reads the minimum and the fine-tune step.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

  // Lobby answers.
  int OnRespSR(long long wallet, long long bank, unsigned char, unsigned char) override;
  int OnRespHZ(long long wallet, long long bank, unsigned char code) override;
  int OnRespRemit(long long amount, unsigned char code) override;
  int OnRespSetBankPwd(unsigned char code) override;
  // Code 10 (the bank room left) goes back to the scene it came from.
  int OnRespRoom(int code, const std::string& text) override;

  void updataBankInfo(long long wallet, long long bank);
  // The deposit amount, kept between 0 and what may leave the wallet.
  void updataWalletGui(long long amount);
  // The withdrawal amount, kept between 0 and the bank balance.
  void updataBankGui(long long amount);
  // Whether every byte is a decimal digit (the empty text is).
  static bool judgeNum(const std::string& text);
  // The decimal value of an edit text: 0 for a text that is not all
  // digits; a run too long for 64 bits stays at the largest value.
  static long long AmountOf(const std::string& text);
  // The share of range in percent as the bar shows it: rounded at the
  // first decimal, above 97 shown full; 0 for a range of 0 or less.
  static int SharePosition(long long amount, long long range);
  void setWalletBtnEnable(bool on);
  bool IsWalletBtnEnable() const { return m_cWalletEnabled != 0; }
  void setBankBtnEnable(bool on);
  bool IsBankBtnEnable() const { return m_cBankEnabled != 0; }
  // Asks the lobby for the transfer of the matching edit's amount.
  void reqHuaZhang(int kind);

  long long GetWallet() const { return m_llWallet; }
  long long GetBank() const { return m_llBank; }
  int GetLastTransfer() const { return m_nLastTransfer; }

 private:
  // The widgets of one side of the screen.
  struct Side {
    const char* edit;
    const char* bar;
    const char* fill;
    const char* crop;
    const char* action;
    const char* down;
    const char* up;
  };
  static const Side WALLET;
  static const Side BANK;

  void showAmount(const Side& side, long long amount, long long range);
  void enableSide(const Side& side, bool on);
  long long editAmount(const char* key);
  void onClick(const std::string& key);
  void onTransferDone(long long wallet, long long bank);

  long long m_llBank = 0;
  long long m_llWallet = 0;
  int m_nMinimum = 0;
  int m_nFineTune = 0;
  int m_nLastTransfer = TRANSFER_NONE;
  unsigned char m_cWalletEnabled = 1;
  unsigned char m_cBankEnabled = 1;
};
