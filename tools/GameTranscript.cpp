#include "tools/GameTranscript.h"

#include "rules/CMahBaseFunc.h"
#include "rules/CMahFanEx.h"
#include "rules/MahConfig.h"
#include "rules/TCOMB.h"
#include "server/CSMahJudge.h"
#include "server/CSMahJudgeEx.h"
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"
#include "server/bistream.h"

#include <cstring>
#include <optional>
#include <sstream>

namespace {

constexpr int kSeats = 4;

template <typename R>
std::optional<R> Decode(const std::vector<char>& body) {
  std::vector<char> copy = body;
  R rec{};
  try {
    bistream in(false);
    in.attach(copy.data(), static_cast<long>(copy.size()));
    in >> rec;
  } catch (const biosexception&) {
    return std::nullopt;
  }
  return rec;
}

std::string Seat(int seat) { return "seat " + std::to_string(seat); }

std::string Meld(const msgComb& comb) {
  return GameTranscript::KindName(comb.Kind) + " " + GameTranscript::Tiles(comb.Mahs.to_mahs());
}

// "FS,-1'-2'4'-1;..." : each part a label and the change of every seat.
std::string ExplainResult(const std::string& text) {
  std::string explained;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ';');) {
    const std::size_t comma = part.find(',');
    if (comma == std::string::npos) continue;
    explained += (explained.empty() ? "" : "; ") + part.substr(0, comma) + ":";
    std::istringstream values(part.substr(comma + 1));
    int seat = 0;
    for (std::string value; std::getline(values, value, '\''); ++seat)
      explained += std::string(seat ? "," : "") + " " + Seat(seat) + " " + value;
  }
  return explained;
}

}  // namespace

GameTranscript::GameTranscript()
    : m_judge(CSMahJudge::create_mah_judge(), &CSMahJudge::release_mah_judge) {
  auto* judge = static_cast<CSMahJudgeEx*>(m_judge.get());
  init_mah_cfg(judge->getmdx(), judge->getmrx(), judge->getmfx());
  m_fans = judge->getmfx();
}

std::string GameTranscript::FanName(long id) const {
  const std::string name = m_fans->get_ft_name(id);
  if (name.empty()) return "fan " + std::to_string(id);
  const int points = m_fans->get_ft_point(id);
  return name + " (" + std::to_string(points) + (points == 1 ? " point)" : " points)");
}

std::string GameTranscript::Tiles(const MAHS& tiles) {
  return tiles.empty() ? "-" : CMahBaseFunc::mahs_s(tiles);
}

std::string GameTranscript::KindName(unsigned char kind) {
  switch (kind) {
    case TCOMB::KIND_CHOW: return "chow";
    case TCOMB::KIND_PUNG: return "pung";
    case TCOMB::KIND_MKONG: return "kong";
    case TCOMB::KIND_CKONG: return "concealed kong";
    case TCOMB::KIND_TKONG: return "added kong";
    case TCOMB::KIND_SEP_CHOW: return "chow";
    case TCOMB::KIND_SEP_PUNG: return "pung";
    case TCOMB::KIND_PAIR: return "pair";
    case TCOMB::KIND_JOKER3: return "three jokers";
    case TCOMB::KIND_JOKER2: return "joker pair";
    case TCOMB::KIND_SPECIAL: return "special hand";
    case TCOMB::KIND_SINGLE: return "single";
    default: return "meld " + std::to_string(kind);
  }
}

std::string GameTranscript::PowerNames(unsigned power) {
  static const struct {
    unsigned bit;
    const char* name;
  } kPowers[] = {
      {CSMahJudge::POWER_PLAY, "discard"},    {CSMahJudge::POWER_CHOW, "chow"},
      {CSMahJudge::POWER_PUNG, "pung"},       {CSMahJudge::POWER_MKONG, "kong"},
      {CSMahJudge::POWER_CKONG, "concealed kong"}, {CSMahJudge::POWER_TKONG, "added kong"},
      {CSMahJudge::POWER_HU, "win"},          {CSMahJudge::POWER_CANCEL, "pass"},
      {CSMahJudge::POWER_TWAIT, "declare ready"}, {CSMahJudge::POWER_CWAIT, "chow and wait"},
      {CSMahJudge::POWER_PWAIT, "pung and wait"}, {CSMahJudge::POWER_REPLACE, "replace"},
  };
  std::string names;
  for (const auto& entry : kPowers)
    if (power & entry.bit) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

std::vector<std::string> GameTranscript::Print(const std::vector<ScriptedSender::Packet>& packets,
                                               long seed) const {
  std::vector<std::string> lines = {
      "seed " + std::to_string(seed),
      "tiles: the game's codes, 16 x suit + rank: 17-25 characters 1-9, 33-41 bamboos 1-9, "
      "49-57 dots 1-9, 65-68 winds east south west north, 81-83 dragons red green white, "
      "97-104 flowers, 114 a hidden tile"};
  std::optional<unsigned> powers[kSeats];
  std::optional<std::pair<int, int>> clock;
  bool won = false;
  for (const ScriptedSender::Packet& packet : packets) {
    const std::vector<char>& body = packet.body;
    std::string line = ScriptedSender::PacketName(packet.type) + ": ";
    switch (packet.type) {
      case msgStartGame::TYPE: line += "a new game starts"; break;
      case msgPlayerMah::TYPE: {
        const auto rec = Decode<msgPlayerMah>(body);
        if (!rec) continue;
        std::string melds;
        for (int i = 0; i < rec->CombCount && i < 9; ++i) melds += (melds.empty() ? "" : ", ") + Meld(rec->Combs[i]);
        if (rec->Hands.count == 0 && rec->CombCount > 0) {
          // The hands shown at the end: the winner's groups come before the
          // win is declared, the others' tiles after it.
          const bool tilesOnly = rec->CombCount == 1 && rec->Combs[0].Kind == TCOMB::KIND_SPECIAL;
          if (!won) line += Seat(rec->Seat) + " shows the winning hand: " + melds;
          else if (tilesOnly) line += Seat(rec->Seat) + " shows its tiles " + Tiles(rec->Combs[0].Mahs.to_mahs());
          else line += Seat(rec->Seat) + " shows " + melds;
        } else {
          line += Seat(rec->Seat) + " holds " + Tiles(rec->Hands.to_mahs());
          if (!melds.empty()) line += ", melds " + melds;
        }
        break;
      }
      case msgTake::TYPE: {
        const auto rec = Decode<msgTake>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " draws " + (rec->Mah == MAH_HIDDEN ? "a hidden tile" : Tiles({rec->Mah}));
        break;
      }
      case msgPlay::TYPE: {
        const auto rec = Decode<msgPlay>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " discards " + Tiles({rec->Mah});
        break;
      }
      case msgReplace::TYPE: {
        const auto rec = Decode<msgReplace>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " replaces " + Tiles({rec->Mah});
        break;
      }
      case msgAction::TYPE: {
        const auto rec = Decode<msgAction>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " claims a " + Meld(rec->Comb);
        break;
      }
      case msgPower::TYPE: {
        const auto rec = Decode<msgPower>(body);
        if (!rec || rec->Seat >= kSeats) continue;
        // Copied out of the packed record before anything binds to it.
        const unsigned power = rec->Power;
        if (powers[rec->Seat] == power) continue;
        powers[rec->Seat] = power;
        line += Seat(rec->Seat) + (power ? " may " + PowerNames(power) : " may do nothing now");
        break;
      }
      case msgClock::TYPE: {
        const auto rec = Decode<msgClock>(body);
        if (!rec) continue;
        const int seat = rec->Seat;
        const int seconds = rec->Seconds;
        const std::pair<int, int> now{seat, seconds};
        if (clock == now) continue;
        clock = now;
        line += Seat(rec->Seat) + " has " + std::to_string(rec->Seconds) + " s";
        break;
      }
      case msgHu::TYPE: {
        const auto rec = Decode<msgHu>(body);
        if (!rec) continue;
        won = true;
        line += Seat(rec->Seat) + " declares a win";
        break;
      }
      case msgEndGame::TYPE: {
        const auto rec = Decode<msgEndGame>(body);
        if (!rec) continue;
        line += "the hand ends (end type " + std::to_string(rec->EndType) + ")";
        break;
      }
      case msgFanCnt::TYPE: {
        const auto rec = Decode<msgFanCnt>(body);
        if (!rec) continue;
        line += "fans of " + Seat(rec->Seat) + ":";
        for (unsigned char i = 0; i < rec->FanCount; ++i) {
          const long id = rec->Fans[i].FanID;
          line += std::string(i ? ", " : " ") + FanName(id) + " x" + std::to_string(rec->Fans[i].Count);
        }
        break;
      }
      case msgEndResult::TYPE: {
        const auto rec = Decode<msgEndResult>(body);
        if (!rec) continue;
        const std::string text(rec->Result, strnlen(rec->Result, sizeof rec->Result));
        line += "\"" + text + "\", each part a score's label and the change of every seat: " +
                ExplainResult(text);
        break;
      }
      case msgResult::TYPE: {
        const auto rec = Decode<msgResult>(body);
        if (!rec) continue;
        line += "score changes:";
        for (int seat = 0; seat < kSeats; ++seat)
          line += std::string(seat ? "," : "") + " " + Seat(seat) + " " + std::to_string(rec->Scores[seat]);
        line += ", last tile " + Tiles({rec->ResultMah});
        lines.push_back(line);
        return lines;
      }
      default: line += std::to_string(body.size()) + " bytes"; break;
    }
    lines.push_back(line);
  }
  lines.push_back("the game did not end");
  return lines;
}
