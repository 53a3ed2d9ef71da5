// CCMahLogicEx: the ruleset's voices (two dialects, two sexes), its own
// calls for jokers, wins and fans, the action animations and the particle
// effects at the seats.

#include "client/CCMahLogicEx.h"

#include "GUI/Source/uiParticle.h"
#include "client/TableCodes.h"
#include "rules/ActionPower.h"
#include "rules/CMahData.h"
#include "rules/HuType.h"
#include "rules/MahChance.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kPlainDiscard = 0x53;  // called with the plain discard sound

struct TileCall {
  unsigned char code;
  const char* call;
};

// The tiles' calls in table order.
std::vector<TileCall> TileCalls() {
  static const char* const kSuits[] = {"Wan", "Tiao", "Tong"};
  // The calls hold bare pointers into these strings, so the list must outlive the function. It is
  // filled once and not changed after that, which keeps the pointers valid.
  static std::vector<std::string> names;
  std::vector<TileCall> calls;
  if (names.empty())
    for (const char* suit : kSuits)
      for (int rank = 1; rank <= 9; ++rank) names.push_back(suit + std::to_string(rank));
  // The high digit is the suit and the low digit the rank. For i = 10 the code is 0x11 + 0x10 + 1
  // = 0x22, which pairs with names[10], "Tiao2".
  for (int i = 0; i < 27; ++i)
    calls.push_back({static_cast<unsigned char>(0x11 + (i / 9) * 0x10 + i % 9), names[i].c_str()});
  for (const TileCall& honour : {TileCall{0x41, "DongFeng"}, TileCall{0x42, "NanFeng"},
                                 TileCall{0x43, "XiFeng"}, TileCall{0x44, "BeiFeng"},
                                 TileCall{0x51, "HongZhong"}, TileCall{0x52, "FaCai"}})
    calls.push_back(honour);
  return calls;
}

const TileCall kActionCalls[] = {{POWER_CHOW, "Chow"}, {POWER_PUNG, "Pung"},
                                 {POWER_MKONG, "Kong"}, {POWER_CKONG, "Kong"},
                                 {POWER_TKONG, "Kong"}, {POWER_HU, "Hu"}};

std::string Voice(int lan, bool male, const std::string& call) {
  // Dialect 0 has the short prefixes and any other value the H_ ones: dialect 1, female, "Hu"
  // gives "Game.snd_H_W_Hu".
  const char* prefix = lan == 0 ? (male ? "M_" : "W_") : (male ? "H_M_" : "H_W_");
  return std::string("Game.snd_") + prefix + call;
}

struct ParticleKind {
  const char* parent;
  const char* name;
  const char* file;
};

// playActAniParticle picks a row by type - 1, so the order here must match the numbers 1 to 5 that
// callers pass.
const ParticleKind kParticles[] = {
    {"KW_PARTICLE_CPK_", "Particle.Pen", "Pen.plist"},
    {"KW_PARTICLE_HU_", "Particle.Hu2", "Hu2.plist"},
    {"KW_PARTICLE_PIAO_", "Particle.Piao", "Piao.plist"},
    {"PlayerFaceParticle_", "Particle.Pin", "Pin.plist"},
    {"PlayerFaceParticle_", "Particle.Pout", "Pout.plist"},
};

constexpr int kParticlesPerSeat = 6;

}  // namespace

void CCMahLogicEx::ResetSound(int lan) {
  // The dialect remembered is the current setting and not the argument. The callers here pass
  // GetLanFlag(), so the two agree; another argument would load voices that IsLanChange does not
  // notice.
  m_nSoundLan = GetLanFlag();
  ClearMahSound();
  ClearActSound();
  for (const TileCall& tile : TileCalls()) {
    AppendMahSound(tile.code, 1, Voice(lan, true, tile.call));
    AppendMahSound(tile.code, 0, Voice(lan, false, tile.call));
  }
  AppendMahSound(kPlainDiscard, 1, "Game.snd_Out");
  AppendMahSound(kPlainDiscard, 0, "Game.snd_Out");
  for (const TileCall& action : kActionCalls) {
    // Three takes are registered for each action, such as "Pung1" to "Pung3". A win has one
    // recording, so the same name is entered three times.
    for (int take = 1; take <= 3; ++take) {
      const std::string call =
          action.code == POWER_HU ? action.call : action.call + std::to_string(take);
      AppendActSound(action.code, 1, Voice(lan, true, call));
      AppendActSound(action.code, 0, Voice(lan, false, call));
    }
  }
}

bool CCMahLogicEx::IsLanChange() { return GetLanFlag() != m_nSoundLan; }

bool CCMahLogicEx::PlayHuSound(bool male, int lan, int fanId) {
  const char* call = nullptr;
  // Ids outside these few have no voice of their own. The false result then lets PlayActSound try
  // the next fan.
  if (fanId >= 1004 && fanId <= 1007)
    call = "GangKai";
  else if (fanId == 1001)
    call = "BaoTou";
  else if (fanId == 1002)
    call = "CaiPiao";
  if (call == nullptr) return false;
  PlayEffect(Voice(lan, male, call));
  return true;
}

void CCMahLogicEx::PlayMahSound(short local, unsigned char mah) {
  // A changed dialect setting is noticed here, at the next sound, and the tables are rebuilt
  // before anything is played.
  if (IsLanChange()) ResetSound(GetLanFlag());
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  if (player == nullptr) return;
  if (mah == kPlainDiscard) playActAniParticle(local, 3);
  if (getmd()->isjoker(mah)) {
    if (m_bZhuaDa != 0) PushMovingMsg("有人财飘了!本圈只能抓打");
    // In dialect 0 the male recording is used for both sexes; the other dialect chooses by the
    // player's sex.
    if (m_nSoundLan == 0)
      PlayEffect("Game.snd_M_BaiBan");
    else
      PlayEffect(Voice(m_nSoundLan, player->IsMale(), "BaiBan"));
    return;
  }
  // Remainders 50 to 99 speak the tile's name through the base class, and the rest give the plain
  // discard sound.
  if (MahChance::draw() % 100 > 49)
    CCMahLogic::PlayMahSound(local, mah);
  else
    PlayEffect("Game.snd_Out");
}

void CCMahLogicEx::PlayActSound(short local, long action) {
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  if (player == nullptr) return;
  if (IsLanChange()) ResetSound(GetLanFlag());
  if (action != POWER_HU) {
    CCMahLogic::PlayActSound(local, action);
    return;
  }
  const short seat = static_cast<unsigned char>(player->getSeat());
  using namespace tablecode;
  const unsigned char type = getmd()->get_hu_type(seat);
  if (type == HU_DISCARD || type == HU_ROB_KONG) {
    PlayEffect(Voice(m_nSoundLan, player->IsMale(), "ZhuoChong"));
    return;
  }
  std::vector<TFANCNT> fans;
  getmd()->get_hu_fancnts(seat, fans);
  // The first fan in the list that has its own voice ends the search. If none has, the ordinary
  // win call is played below.
  for (const TFANCNT& fan : fans)
    if (PlayHuSound(player->IsMale(), m_nSoundLan, fan.id)) return;
  CCMahLogic::PlayActSound(local, action);
}

void CCMahLogicEx::PlayActAni(short local, long action) {
  // A win gets just the particle effect here; its figure and caption are started by OnMsgResult.
  if (action == POWER_HU) {
    playActAniParticle(local, 2);
    return;
  }
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  if (IsOpenAniSwitch() == 0 || player == nullptr) return;
  std::string name;
  if (!GetActAni(static_cast<unsigned char>(action), player->IsMale() ? 1 : 0, name)) return;
  char key[260];
  std::snprintf(key, sizeof key, "%s_%d", name.c_str(), local);
  GUI* widget = FindGui("GV", key);
  if (widget == nullptr) return;
  widget->ReStartAni(1, 1, 0, 0);
  widget->SetRender(1);
  Relayout("", key);
  playActAniParticle(local, 1);
}

void CCMahLogicEx::playActAniParticle(short local, int type) {
  if (IsOpenAniSwitch() == 0 || type < 1 || type > 5) return;
  // Each seat owns a block of six slots, of which types 1 to 5 use the first five: seat 2 with
  // type 3 gives 2 * 6 + 3 - 1 = 14. The test below also catches a negative seat.
  const int slot = local * kParticlesPerSeat + type - 1;
  if (slot < 0 || slot >= static_cast<int>(m_lpParticle.size())) return;
  const ParticleKind& kind = kParticles[type - 1];
  // An effect is built on its first use and then kept in its slot. It starts hidden and stopped,
  // and the common code below shows and restarts it, so first and later uses take the same path.
  if (m_lpParticle[slot] == nullptr) {
    auto* particle = new uiParticle();
    particle->FromFile(kind.name, kind.name, kind.file);
    m_lpParticle[slot] = particle;
    if (GUI* parent = FindGui("", kind.parent + std::to_string(local)))
      parent->AppendChild(particle, 0, 0);
    particle->SetStartPos(0, 0);
    particle->SetRender(0);
    particle->StopSystem();
  }
  auto* particle = static_cast<uiParticle*>(m_lpParticle[slot]);
  particle->SetRender(1);
  particle->ResetSystem();
}
