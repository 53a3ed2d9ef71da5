/*
 * Holds the one maker pointer through which a ruleset plugs in its table area, and gives the
 * optional hooks their neutral answers. SetCreator and CreateGameInterface share that pointer, so
 * a maker has to be installed before the first area is asked for. The hooks here keep no state and
 * leave their arguments untouched, so an area overrides just the events it wants and inherits the
 * rest.
 */
#include "table/area/uiGameInterface.h"

namespace GCFW {

namespace {
// Null is a constant initialiser, set before any dynamic initialisation runs, so a maker installed
// by another file's static initialiser is not wiped afterwards.
uiGameInterface::Creator g_creator = nullptr;
}

// Uses the maker installed at the moment of the call; a later SetCreator does not affect areas
// already made. Callers must check for null.
uiGameInterface* uiGameInterface::CreateGameInterface(int width, int height, GUI* parent,
                                                      uiFrameworkInterface* frame) {
  return g_creator ? g_creator(width, height, parent, frame) : nullptr;
}

// The answer lets a caller put the old maker back: with A installed, SetCreator(B) answers A, and
// SetCreator(A) then restores it and answers B.
uiGameInterface::Creator uiGameInterface::SetCreator(Creator creator) {
  const Creator previous = g_creator;
  g_creator = creator;
  return previous;
}

uiGameInterface::~uiGameInterface() = default;

int uiGameInterface::OnReceivePacket(unsigned short, const char*, unsigned short) { return 0; }
int uiGameInterface::OnReplayPacket(unsigned short, const char*, unsigned short) { return 0; }
int uiGameInterface::OnSendChat(unsigned long, const std::string&, signed char) { return 0; }
int uiGameInterface::OnShowChat(long long, unsigned int, const std::string&) { return 0; }
int uiGameInterface::OnSendTalk(unsigned long, short, const std::string&, signed char) { return 0; }
int uiGameInterface::OnShowTalk(long long, unsigned int, short, const std::string&) { return 0; }
// The 0 counts as a match here, so an area without its own filter turns no player away.
int uiGameInterface::OnPlayerFilter(unsigned long, unsigned int, unsigned long, IPLAYER*) { return 0; }
int uiGameInterface::OnPlayerData(unsigned long long, unsigned long) { return 0; }
int uiGameInterface::OnPlayerEnter(unsigned long long, signed char) { return 0; }
int uiGameInterface::OnPlayerLeave(unsigned long long, const std::string&) { return 0; }
int uiGameInterface::OnPlayerStart(unsigned long long, unsigned long) { return 0; }
int uiGameInterface::OnPlayerTimer(unsigned long long, unsigned long, unsigned int) { return 0; }
int uiGameInterface::OnGameTimer(unsigned int, unsigned int) { return 0; }
// The version is left as it came in, so a caller must look at the answer before reading it.
int uiGameInterface::GetClientVersion(unsigned long&) { return 0; }
int uiGameInterface::OnQueryAction(long long, long long, unsigned int, unsigned int) { return 0; }
int uiGameInterface::OnReplyAction(long long, long long, unsigned int, unsigned int) { return 0; }
int uiGameInterface::OnRptAttUpdate() { return 0; }
// Compares with the character '1', which is 49 in ASCII; a byte holding the number 1 is not male.
bool uiGameInterface::IsMale(unsigned char sex) { return sex == SEX_MALE; }
// Tests the byte itself and does not call IsMale, so an area that changes one of the two must
// change the other as well.
bool uiGameInterface::IsFemale(unsigned char sex) { return sex != SEX_MALE; }
bool uiGameInterface::GetShownScore(short, long long&) { return false; }
int uiGameInterface::OnFrameworkCreated() { return 0; }
int uiGameInterface::OnShowBtn(unsigned char) { return 0; }
int uiGameInterface::OnWillSendPlayerChat(unsigned int&, std::string&) { return 0; }
int uiGameInterface::OnChatMsg(long long, unsigned char, unsigned int, const std::string&) { return 0; }
int uiGameInterface::OnTalkMsg(long long, unsigned char, unsigned int, short) { return 0; }
int uiGameInterface::ShowDialogHint(bool, const std::string&, const std::string&) { return 0; }
// This is a count of seats, not a handled-or-not answer like its neighbours' 0.
int uiGameInterface::GetMaxPlayer() { return 4; }
int uiGameInterface::OnSceneEnter() { return 0; }
int uiGameInterface::OnSceneExit() { return 0; }
int uiGameInterface::OnShake() { return 0; }
int uiGameInterface::OnKeyBackClickedInGame() { return 0; }
int uiGameInterface::ShowMatchRank() { return 0; }
int uiGameInterface::updataPlayerMatchInfo() { return 0; }
int uiGameInterface::ShowMatchPrizeGivingTime(int) { return 0; }
int uiGameInterface::ShowMatchRestTime(int, bool) { return 0; }
int uiGameInterface::ShowMatchAwardPool() { return 0; }
int uiGameInterface::ShowMatchBroadMsg(const std::string&) { return 0; }
int uiGameInterface::ShowMatchContinueBtn() { return 0; }
int uiGameInterface::ShowMatchWaitPanel() { return 0; }
int uiGameInterface::ShowMatchResult(int, int) { return 0; }
int uiGameInterface::WaitForMatchStart(bool) { return 0; }
int uiGameInterface::ExitMatch() { return 0; }
int uiGameInterface::setPrizeGivingTime(int) { return 0; }
int uiGameInterface::setRestTime(int) { return 0; }
int uiGameInterface::setZQMatchRestTime(int) { return 0; }
int uiGameInterface::ShowZQMatchRestTime(int, bool) { return 0; }
int uiGameInterface::ShowZQMatchWaitResult(int) { return 0; }
int uiGameInterface::ShowZQMatchRank() { return 0; }
int uiGameInterface::ShowZQMatchResult(int, const std::string&) { return 0; }
int uiGameInterface::ExitZQMatch() { return 0; }
int uiGameInterface::setZQMatchEndTime(int) { return 0; }
int uiGameInterface::ShowZQMatchEndTime(int) { return 0; }

}  // namespace GCFW
