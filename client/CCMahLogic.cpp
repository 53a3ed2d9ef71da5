/*
 * Connects the client framework, the rules judge and the table server. Incoming packets go from
 * OnReceivePacket through the route table to one handler per message type. Outgoing requests first
 * test whether the local player may make them, then fill a zeroed record that SendStreamPacket
 * encodes into the shared send buffer and hands to the frame. oncreate must run before most
 * operations do anything, because check() asks for the frame and the judge with its objects. The
 * seat functions at the end translate between table seats and positions seen from the local
 * player.
 */
#include "client/CCMahLogic.h"

#include "GUI/Source/GuiHelpers.h"
#include "client/CCMahLogicEx.h"
#include "client/TableCodes.h"
#include "rules/CMahData.h"
#include "server/GameSteps.h"
#include "server/agproexception.h"
#include "server/biosexception.h"

#include <algorithm>

namespace {

// The version lines go to the log for the first logic of the process only.
bool g_bVersionLogged = false;

// The flag is set before the first line is written, so later logics in the same process return at
// once.
void LogVersions() {
  if (g_bVersionLogged) return;
  g_bVersionLogged = true;
  WriteLog(0, "==逻辑库版本======================");
  WriteLog(0, "BaseFuncVersion:%s", "2.00.708.00");
  WriteLog(0, "MahRuleVersion: %s", "1.05.0409.0");
  WriteLog(0, "MahProVersion:\t %s", "1.04.1124.00");
  WriteLog(0, "CMahLogicVersion: %s", "1.05.0103.0");
  WriteLog(0, "================================");
}

}  // namespace

// Runs read over the body and turns a stream exception into false, so a malformed packet is logged
// and dropped instead of unwinding into the framework. Whatever read stored before the throw stays
// in the caller's record, which should therefore not be used after false.
bool DecodeGameMessage(const char* body, unsigned short length, unsigned short type,
                       const std::function<void(bistream&)>& read) {
  try {
    bistream in(false);
    // The reader only reads; it takes a writable pointer for both ways.
    in.attach(const_cast<char*>(body), length);
    read(in);
    return true;
  } catch (const biosexception&) {
  } catch (const agproexception&) {
  }
  WriteLog(0, "game message %u of %u bytes dropped: it does not decode", type, length);
  return false;
}

// Answers the number of bytes written, or -1 when the record overruns capacity. Callers must test
// for a negative value before narrowing the length to unsigned short, since -1 would become 65535.
int EncodeGameMessage(char* buffer, unsigned short capacity, unsigned short type,
                      const std::function<void(bostream&)>& write) {
  try {
    bostream out(false);
    out.attach(buffer, capacity);
    write(out);
    return static_cast<int>(out.length());
  } catch (const biosexception&) {
    WriteLog(0, "game message %u not sent: it does not fit its record", type);
    return -1;
  }
}

// The helper exists from construction on, so the wait-key calls further down can use it without
// check(). The judge and the frame arrive later, in oncreate.
CCMahLogic::CCMahLogic() : m_pLML(std::make_unique<CCLML>()) { m_pLML->init(this); }

// The body runs before the members are destroyed, so m_pLML still exists while the judge is
// released. A logic without a judge is fine, as release_mah_judge takes null.
CCMahLogic::~CCMahLogic() { CCMahJudge::release_mah_judge(m_pJudge); }

int CCMahLogic::init() { return OnInit(); }

// A null frame is accepted and the answer is 1 either way, also when no judge could be made.
// check() is what tells whether the logic is usable.
int CCMahLogic::oncreate(GCFW::uiFrameworkInterface* frame) {
  m_pFrame = frame;
  if (frame != nullptr) {
    SetGameView(frame->GetGameView(""));
    SetGameShell(frame->GetGameShell());
  }
  m_pJudge = CCMahJudge::create_mah_judge();
  LogVersions();
  return 1;
}

void CCMahLogic::set_max_player(short n) {
  if (check()) m_pJudge->set_max_player(n);
}

// Falls back to 4, the same number the judge gives before it is created.
short CCMahLogic::get_max_player() { return check() ? getmd()->get_max_player() : 4; }

CCMahJudge* CCMahLogic::getmj() const { return m_pJudge; }
// This getter and the two after it pass on null when there is no judge, so callers outside a
// check() must test the result.
CMahData* CCMahLogic::getmd() const { return m_pJudge != nullptr ? m_pJudge->getmd() : nullptr; }
CMahRule* CCMahLogic::getmr() const { return m_pJudge != nullptr ? m_pJudge->getmr() : nullptr; }
CMahFan* CCMahLogic::getmf() const { return m_pJudge != nullptr ? m_pJudge->getmf() : nullptr; }
GCFW::uiFrameworkInterface* CCMahLogic::getfw() const { return m_pFrame; }

// Nearly every operation opens with it: the judge's objects are asked of
// the judge itself.
bool CCMahLogic::check() const {
  // The frame counts too: with a complete judge but no frame, every operation guarded by this test
  // stays idle.
  return m_pJudge != nullptr && m_pJudge->getmd() != nullptr && m_pJudge->getmr() != nullptr &&
         m_pJudge->getmf() != nullptr && m_pLML != nullptr && m_pFrame != nullptr;
}

bool CCMahLogic::checkseat(short seat) const {
  return check() && seat >= 0 && seat < m_pJudge->get_max_player();
}

int CCMahLogic::OnPlayerTimer() { return 0; }
int CCMahLogic::OnGameTimer() { return 0; }

int CCMahLogic::OnReceivePacket(unsigned short type, const char* body, unsigned short length) {
  return OnMahLogicMsg(type, body, length);
}

// The crop area takes the size of the scroll background before it is arranged. The content and the
// scroll bar are then both set to 100, so that they start in agreement.
int CCMahLogic::OnFrameworkCreated() {
  float w = 0, h = 0;
  GetSize("KW_ROBOT_SCROLL_BACK", w, h);
  SetSize("KW_ROBOT_CROP", w, h);
  Arrange("KW_ROBOT_CROP");
  OnRobotScroll(100);
  SetScrollBarPos("KW_ROBOT_SCROLL_BAR", 100);
  return 0;
}

namespace {

// A new message type needs an entry here, because OnMahLogicMsg ignores a type it does not find
// and answers 0.
constexpr MessageRoute<CCMahLogic> kRoutes[] = {
    Route<CCMahLogic, &CCMahLogic::OnMsgStartGame>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgEndGame>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgRelinkEnter>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgLookEnter>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgTrust>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPower>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgGameStep>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgClock>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgSpecfData>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgSpecfPower>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgSpecfEnd>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgWallMah>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgOpenWall>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgInvldWall>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgThrowChip>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgTakeFirst>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPlayerMah>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPlayerBack>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgJoker>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgReplace>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgTake>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPlay>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgHu>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgHuEx>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgAction>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPanData>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgTurnData>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgFlower>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgOutMah>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgFanCnt>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgEndResult>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgTWait>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgJustWaiting>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgWaiting>(),
    Route<CCMahLogic, &CCMahLogic::OnMsgPlayLmts>(),
};

}  // namespace

int CCMahLogic::OnMahLogicMsg(unsigned short type, const char* body, unsigned short length) {
  const MessageRoute<CCMahLogic>* route = FindRoute(kRoutes, type);
  return route != nullptr ? route->deliver(*this, body, length) : 0;
}

// The size must match exactly; a longer message is refused just like a shorter one.
bool CCMahLogic::Opening(const void* msg, int size, int expected) const {
  return msg != nullptr && size == expected && check();
}

template <class Record>
void CCMahLogic::SendStreamPacket(const Record& record) {
  // Checked at compile time for each record type: the record's size in memory may not exceed the
  // send buffer.
  static_assert(sizeof(Record) <= sizeof m_sendBuffer);
  const int length = EncodeGameRecord(record, m_sendBuffer);
  // A failed encoding sends nothing and leaves m_nSendLength at its former value. The buffer is
  // shared, so each send overwrites the one before.
  if (length < 0) return;
  m_nSendLength = static_cast<unsigned short>(length);
  if (m_pFrame != nullptr) m_pFrame->SendPacket(Record::TYPE, m_sendBuffer, m_nSendLength);
}

// Zero bits ask only for a usable logic and a player who is not looking on. The shortcut is needed
// because HaveActionPower(0) is false for any power word.
bool CCMahLogic::CanRequest(long bits) {
  if (!check() || IsSelfLooker()) return false;
  return bits == 0 || HaveActionPower(bits);
}

void CCMahLogic::SendEndWait() {
  if (!CanRequest(0)) return;
  msgEndWait rec{};
  // The current step goes along in the record, narrowed to one byte.
  rec.StepID = static_cast<unsigned char>(getmd()->get_game_step_id());
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

void CCMahLogic::SendTrust(unsigned char on) {
  if (!CanRequest(0)) return;
  msgTrust rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  // Any nonzero argument is sent as 1.
  rec.Trust = on != 0 ? 1 : 0;
  SendStreamPacket(rec);
}

// Asks for a running game but for no particular power bit, unlike the requests that go through
// CanRequest with a bit.
void CCMahLogic::SendAction(const TCOMB& comb) {
  if (!check() || IsSelfLooker() || !IsGameing()) return;
  // The record holds 21 tiles a list; a longer meld would go out cut.
  if (comb.mahs.size() > 21 || comb.outmahs.size() > 21) {
    WriteLog(0, "meld of %zu tiles not sent: it does not fit its record", comb.mahs.size());
    return;
  }
  msgAction rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  Comb_Comb(comb, rec.Comb);
  SendStreamPacket(rec);
}

void CCMahLogic::SendPlay(unsigned char mah) {
  if (!CanRequest(CCMahJudge::POWER_PLAY)) return;
  msgPlay rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  rec.Mah = mah;
  SendStreamPacket(rec);
  // Reached only past the power test, so a refused request leaves the mark untouched.
  m_bySelfPlay = 1;
}

void CCMahLogic::SendCancel() {
  if (!CanRequest(CCMahJudge::POWER_CANCEL)) return;
  msgCancel rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

void CCMahLogic::SendHu() {
  if (!CanRequest(CCMahJudge::POWER_HU)) return;
  msgHu rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

void CCMahLogic::SendTWait() {
  if (!CanRequest(CCMahJudge::POWER_TWAIT)) return;
  msgTWait rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

void CCMahLogic::SendReplace(unsigned char mah) {
  if (!CanRequest(CCMahJudge::POWER_REPLACE)) return;
  msgReplace rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  rec.Mah = mah;
  SendStreamPacket(rec);
}

// The one request without a test of its own: it also goes out for an onlooker or outside a game.
// Only a missing frame or a failed encoding stops it, inside SendStreamPacket.
void CCMahLogic::SendRobotLevel(unsigned char level) {
  msgRobotLevel rec{};
  rec.Level = level;
  SendStreamPacket(rec);
}

// The tile-specifying tool's requests, each in its game step.

namespace {

// check() comes first because getmd() is dereferenced right after. Onlookers are refused in every
// step.
bool InStep(CCMahLogic& logic, std::initializer_list<int> steps) {
  if (!logic.check() || logic.IsSelfLooker()) return false;
  const int step = logic.getmd()->get_game_step_id();
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

void CCMahLogic::SendSpecfReq() {
  if (!InStep(*this, {STEP_PLAY_MAH})) return;
  msgSpecfReq rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

void CCMahLogic::SendSpecfHand() {
  // The list must hold a tile, since an empty hand would specify nothing. SendSpecfDf depends on
  // the same test before it takes front().
  if (!InStep(*this, {STEP_SPECF_MAH}) || getgld()->specfMahs.empty()) return;
  msgSpecfHand rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  rec.Mahs.assign(getgld()->specfMahs);
  SendStreamPacket(rec);
}

void CCMahLogic::SendSpecfDf() {
  if (!InStep(*this, {STEP_SPECF_MAH}) || getgld()->specfMahs.empty()) return;
  msgSpecfDanFang rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  rec.Mah = getgld()->specfMahs.front();
  SendStreamPacket(rec);
}

// Wall tiles are specified during play, not in STEP_SPECF_MAH as the hand is, and the record
// carries no seat.
void CCMahLogic::SendSpecfWall() {
  if (!InStep(*this, {STEP_PLAY_MAH}) || getgld()->specfMahs.empty()) return;
  msgSpecfWall rec{};
  rec.Mahs.assign(getgld()->specfMahs);
  SendStreamPacket(rec);
}

void CCMahLogic::SendSpecfEnd() {
  // Both steps are accepted, so the tool can be closed from play as well as from the specifying
  // step.
  if (!InStep(*this, {STEP_PLAY_MAH, STEP_SPECF_MAH})) return;
  msgSpecfEnd rec{};
  rec.Seat = static_cast<unsigned char>(GetMySeatNo());
  SendStreamPacket(rec);
}

// True when at least one of the bits is set. With a word of 12, bits 8 gives 12 & 8 = 8, so true,
// while bits 16 gives 0. The word starts at 0, so a lookup that fills nothing in reads as no
// power.
bool CCMahLogic::HaveActionPower(long bits) {
  if (!check()) return false;
  int word = 0;
  getmd()->get_act_power(GetMySeatNo(), word);
  return (word & bits) != 0;
}

void CCMahLogic::ClearWaitAniKey() { m_pLML->ClearWaitAniKey(); }
void CCMahLogic::SetWaitAniKey(const std::string& key) { m_pLML->SetWaitAniKey(key); }
bool CCMahLogic::TestWaitAniKey(const std::string& key) { return m_pLML->TestWaitAniKey(key); }

// Without a frame or a known player the answer is false, which does not prove that the user is
// playing. Callers pair it with check().
bool CCMahLogic::IsSelfLooker() {
  GCFW::IPLAYER* self = nullptr;
  return m_pFrame != nullptr && m_pFrame->GetSelfPlayer(self) && self != nullptr &&
         self->getState() == GCFW::IPLAYER::STATE_LOOKER;
}

bool CCMahLogic::IsGameing() { return check() && getmd()->get_game_step_id() != STEP_NONE; }

// Builds the ruleset's logic and returns it even when oncreate left it without a judge. The caller
// owns it and gives it back through release_mah_logic.
CCMahLogic* CCMahLogic::create_mah_logic(GCFW::uiFrameworkInterface* frame) {
  CCMahLogic* logic = new CCMahLogicEx;
  logic->oncreate(frame);
  return logic;
}

void CCMahLogic::release_mah_logic(CCMahLogic* logic) { delete logic; }

// Two fallbacks differ: -1 while the logic is not usable, but 0 when the frame does not know the
// local player yet. Otherwise the cast keeps the seat within 0 to 255.
short CCMahLogic::GetMySeatNo() {
  if (!check()) return -1;
  long long id = 0;
  GCFW::IPLAYER* player = nullptr;
  if (!m_pFrame->GetSelfUserID(id) || !m_pFrame->GetPlayerData(id, player) || player == nullptr)
    return 0;
  return static_cast<unsigned char>(player->getSeat());
}

// Local position 1 is the player's own seat and 0 the seat before it. With 4 seats and own seat 2,
// local 3 gives ((3 - 1 + 4) % 4 + 2) % 4 = 0. A negative local gives -1, and one of n or more
// gives n, so callers must expect both as no seat.
short CCMahLogic::GetSeatByLocal(short local) {
  if (!check() || local < 0) return -1;
  const short n = get_max_player();
  if (local >= n) return n;
  const short m = GetMySeatNo();
  return static_cast<short>(((local - 1 + n) % n + m) % n);
}

// The inverse of GetSeatByLocal, with reference as the seat shown at position 1; -1 stands for the
// player's own seat. With 4 seats and reference 2, seat 0 gives ((0 - 2 + 4) % 4 + 1) % 4 = 3.
// Adding n keeps the left operand of % from going negative.
short CCMahLogic::GetLocalBySeat(short seat, short reference) {
  if (!check() || seat < 0) return -1;
  const short n = get_max_player();
  if (seat >= n) return n;
  const short r = reference == -1 ? GetMySeatNo() : reference;
  return static_cast<short>(((seat - r + n) % n + 1) % n);
}

// Null covers an unusable logic, an unknown user id and a failed lookup alike.
GCFW::IPLAYER* CCMahLogic::GetSelfPlayer() {
  if (!check()) return nullptr;
  long long id = 0;
  GCFW::IPLAYER* player = nullptr;
  if (!m_pFrame->GetSelfUserID(id) || !m_pFrame->GetPlayerData(id, player)) return nullptr;
  return player;
}

// The seat is not range-checked here; the frame's lookup decides, and its false becomes null.
GCFW::IPLAYER* CCMahLogic::GetPlayerBySeat(short seat) {
  if (!check()) return nullptr;
  GCFW::IPLAYER* player = nullptr;
  return m_pFrame->GetPlayerByFilter(0, seat, 0, player) ? player : nullptr;
}

GCFW::IPLAYER* CCMahLogic::GetPlayerByLocal(short local) {
  return GetPlayerBySeat(GetSeatByLocal(local));
}
