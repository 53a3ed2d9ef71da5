/*
 * Turns the packets recorded from one game into lines of text for a reader. Print walks the
 * packets in order, decodes each known record from its bytes and words it with the helpers for
 * tiles, melds, powers and fans. Some packets also leave state for later lines: the jokers, the
 * last discarder, the last seat to make a kong and the winners, so the order of the packets
 * matters. That state is local to one call of Print; the object itself holds only the judge and
 * its fan table, from which the fan names come.
 */
#include "tools/GameTranscript.h"

#include "rules/CMahFanEx.h"
#include "rules/HuType.h"
#include "rules/MahConfig.h"
#include "rules/TCOMB.h"
#include "server/CSMahJudge.h"
#include "server/CSMahJudgeEx.h"
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"
#include "server/bistream.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>

namespace {

constexpr int kSeats = 4;

// Reads one record from a packet's bytes. When the stream reports that it cannot, the result is
// empty and Print leaves the packet out; other exceptions pass through.
template <typename R>
std::optional<R> Decode(const std::vector<char>& body) {
  // The stream is attached to a writable buffer while the body is const, so it reads from a copy
  // that lives as long as the stream.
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

// What a label of the result line stands for.
std::string ResultLabel(const std::string& label) {
  // Other labels are printed as they are, in quotes.
  if (label == "FS") return "the fan score (FS)";
  return "\"" + label + "\"";
}

// "FS,-1'-2'4'-1;..." : each part a label and what every seat wins or pays.
std::string ExplainResult(const std::string& text) {
  // For example "FS,0'-2'2'0" gives "the fan score (FS): seat 0 nothing, seat 1 pays 2, seat 2
  // wins 2, seat 3 nothing". The seat is simply the position of the value in its part.
  std::string explained;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ';');) {
    const std::size_t comma = part.find(',');
    // A part without a comma has no values to explain and is skipped; if no part is left, the text
    // says that nothing is won or paid.
    if (comma == std::string::npos) continue;
    explained += (explained.empty() ? "" : "; ") + ResultLabel(part.substr(0, comma)) + ":";
    std::istringstream values(part.substr(comma + 1));
    int seat = 0;
    for (std::string value; std::getline(values, value, '\''); ++seat) {
      // The word "pays" carries the direction, so the minus sign is cut off the amount.
      const bool pays = !value.empty() && value[0] == '-';
      const std::string amount = pays ? value.substr(1) : value;
      const std::string share = amount == "0" ? " nothing" : (pays ? " pays " : " wins ") + amount;
      explained += std::string(seat ? "," : "") + " " + Seat(seat) + share;
    }
  }
  return explained.empty() ? "nothing is won or paid" : explained;
}

// How a hand was won, by its end type.
std::string HowWon(int endType, int discarder, int kongSeat) {
  // A negative seat means that no discard or kong was seen; the " of seat N" is then left out and
  // the rest still reads.
  const auto from = [](const char* what, int seat, const char* name) {
    return std::string(what) + (seat >= 0 ? " of " + Seat(seat) : std::string()) + " (" + name + ")";
  };
  switch (endType) {
    case HU_SELF_DRAWN: return "on its own draw (自摸)";
    case HU_DISCARD: return from("on the discard", discarder, "点炮");
    case HU_ROB_KONG: return from("by robbing the kong", kongSeat, "抢杠");
    case HU_ROB_FLOWER: return "by robbing a replaced flower (抢花)";
    // An end type without a wording is shown by its number, so it stays visible in the transcript.
    default: return "(end type " + std::to_string(endType) + ")";
  }
}

}  // namespace

// The judge is given back through its own release function, not by delete. The cast is unchecked:
// it relies on create_mah_judge making a CSMahJudgeEx.
GameTranscript::GameTranscript()
    : m_judge(CSMahJudge::create_mah_judge(), &CSMahJudge::release_mah_judge) {
  auto* judge = static_cast<CSMahJudgeEx*>(m_judge.get());
  // Sets up the judge's three tables; the fan table among them is the one FanName reads later.
  init_mah_cfg(judge->getmdx(), judge->getmrx(), judge->getmfx());
  m_fans = judge->getmfx();
}

std::string GameTranscript::FanName(long id) const {
  const std::string name = m_fans->get_ft_name(id);
  // An id without a name is shown as "fan" and its number, the form the tests look for to find
  // unnamed fans.
  if (name.empty()) return "fan " + std::to_string(id);
  const int points = m_fans->get_ft_point(id);
  return name + " (" + std::to_string(points) + (points == 1 ? " point)" : " points)");
}

// The high four bits are the suit and the low four the rank, counted from 1: 0x35 is suit 3, rank
// 5, so 五筒.
std::string GameTranscript::TileName(unsigned char tile) {
  static const char* const kRanks[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* const kSuits[] = {"万", "条", "筒"};
  static const char* const kHonours[] = {"东", "南", "西", "北"};
  static const char* const kDragons[] = {"中", "发", "白"};
  static const char* const kFlowers[] = {"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"};
  const int suit = tile >> 4;
  const int rank = tile & 0x0F;
  // The rank is checked on both sides because it is used as rank - 1 to index the names; a rank of
  // 0 would read before the array.
  if (suit >= 1 && suit <= 3 && rank >= 1 && rank <= 9) return std::string(kRanks[rank - 1]) + kSuits[suit - 1];
  if (suit == 4 && rank >= 1 && rank <= 4) return kHonours[rank - 1];
  if (suit == 5 && rank >= 1 && rank <= 3) return kDragons[rank - 1];
  if (suit == 6 && rank >= 1 && rank <= 8) return kFlowers[rank - 1];
  if (tile == MAH_HIDDEN) return "?";
  // Anything else keeps its decimal value, so 0x45 reads "tile 69".
  return "tile " + std::to_string(tile);
}

std::string GameTranscript::Tiles(const MAHS& tiles, const MAHS& jokers) {
  // An empty list still gets a sign, so that a line does not end in nothing after its colon.
  if (tiles.empty()) return "-";
  std::string text;
  for (const unsigned char tile : tiles) {
    text += (text.empty() ? "" : " ") + TileName(tile);
    // Jokers are matched by tile value, so each copy is marked. Without a joker list nothing is.
    if (std::find(jokers.begin(), jokers.end(), tile) != jokers.end()) text += "(财神)";
  }
  return text;
}

std::string GameTranscript::KindName(unsigned char kind) {
  switch (kind) {
    case TCOMB::KIND_CHOW: return "chow";
    case TCOMB::KIND_PUNG: return "pung";
    case TCOMB::KIND_MKONG: return "kong";
    case TCOMB::KIND_CKONG: return "concealed kong";
    case TCOMB::KIND_TKONG: return "added kong";
    // The two SEP kinds share the names of the plain chow and pung, so the text does not tell them
    // apart.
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

// Joins the names of the set bits in the order of the table. Bits that are not in the table add
// nothing, and 0 gives an empty text, for which Print has its own wording.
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

// The kind, then the tiles, as in "pung 五筒 五筒 五筒".
std::string GameTranscript::Meld(const msgComb& comb, const MAHS& jokers) {
  return KindName(comb.Kind) + " " + Tiles(comb.Mahs.to_mahs(), jokers);
}

// What the end of a hand has shown of one seat: as its hand, and as the
// winning hand should the seat's win be declared.
struct GameTranscript::Shown {
  // An index rather than a pointer, because the list of lines grows and may move its elements.
  std::size_t line;
  int seat;
  // The complete replacement line with its packet name, ready to be put in place of the first
  // wording.
  std::string winning;
};

// Returns the seed, a legend and one line for each packet worth printing, up to the first score
// changes. In the switch, break leads to the line being added, while continue drops the packet
// without a line.
std::vector<std::string> GameTranscript::Print(const std::vector<ScriptedSender::Packet>& packets,
                                               long seed) const {
  std::vector<std::string> lines = {
      "seed " + std::to_string(seed),
      "tiles as players name them: 一万 ... 九万 the characters, 一条 ... 九条 the bamboos, "
      "一筒 ... 九筒 the dots, 东 南 西 北 the winds, 中 发 白 the dragons, 春 夏 秋 冬 梅 兰 竹 菊 the flowers, "
      "? a hidden tile; a joker is marked (财神)"};
  // Empty until the seat's first power packet, so that even a first power of 0 is printed.
  std::optional<unsigned> powers[kSeats];
  std::optional<std::pair<int, int>> clock;
  // Empty until the joker packet, so tiles printed before it carry no mark.
  MAHS jokers;
  std::vector<int> winners;
  std::vector<Shown> shown;
  // -1 stands for none seen yet; HowWon then names no seat.
  int discarder = -1, kongSeat = -1;
  // Records a winner and rewrites the hand it has already shown. At the time of showing it is not
  // yet known who wins, so both wordings are made then and the choice falls here.
  const auto declare = [&](int seat) {
    winners.push_back(seat);
    for (const Shown& hand : shown)
      if (hand.seat == seat) lines[hand.line] = hand.winning;
  };
  for (const ScriptedSender::Packet& packet : packets) {
    const std::vector<char>& body = packet.body;
    const std::string name = ScriptedSender::PacketName(packet.type) + ": ";
    std::string line = name;
    switch (packet.type) {
      case msgStartGame::TYPE: line += "a new game starts"; break;
      case msgPlayerMah::TYPE: {
        const auto rec = Decode<msgPlayerMah>(body);
        if (!rec) continue;
        // An empty hand with combs is how a seat's tiles arrive at the end of the hand; any other
        // record is a hand still in play.
        if (rec->Hands.count == 0 && rec->CombCount > 0) {
          // The hands shown at the end: the melds, the concealed rest as one
          // group; the winner's groups, which come before its win.
          std::string hand, groups;
          // The count comes from the packet, so the second bound stops the loop at nine combs
          // whatever it says.
          for (int i = 0; i < rec->CombCount && i < 9; ++i) {
            const msgComb& comb = rec->Combs[i];
            groups += (groups.empty() ? "" : ", ") + Meld(comb, jokers);
            // The two wordings differ only in a special comb: "its hand" with the tiles here,
            // "special hand" among the winner's groups.
            hand += (hand.empty() ? "" : ", ") +
                    (comb.Kind == TCOMB::KIND_SPECIAL ? "its hand " + Tiles(comb.Mahs.to_mahs(), jokers)
                                                      : Meld(comb, jokers));
          }
          line += Seat(rec->Seat) + " shows " + hand;
          // lines.size() is the index this line will get when it is added after the switch, so
          // nothing may be added in between.
          shown.push_back({lines.size(), rec->Seat, name + Seat(rec->Seat) + " shows the winning hand: " + groups});
        } else {
          line += Seat(rec->Seat) + "'s hand: " + Tiles(rec->Hands.to_mahs(), jokers);
          std::string melds;
          for (int i = 0; i < rec->CombCount && i < 9; ++i)
            melds += (melds.empty() ? "" : ", ") + Meld(rec->Combs[i], jokers);
          if (!melds.empty()) line += ", melds " + melds;
        }
        break;
      }
      case msgJoker::TYPE: {
        const auto rec = Decode<msgJoker>(body);
        if (!rec) continue;
        // Stored before the line is worded, so the jokers are already marked in their own line and
        // in those that follow.
        jokers = rec->Jokers.to_mahs();
        line += "the jokers (财神) are " + Tiles(jokers) + ": each stands for any tile";
        break;
      }
      case msgTake::TYPE: {
        const auto rec = Decode<msgTake>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " draws " + (rec->Mah == MAH_HIDDEN ? "a hidden tile" : Tiles({rec->Mah}, jokers));
        break;
      }
      case msgPlay::TYPE: {
        const auto rec = Decode<msgPlay>(body);
        if (!rec) continue;
        discarder = rec->Seat;
        line += Seat(rec->Seat) + " discards " + Tiles({rec->Mah}, jokers);
        break;
      }
      case msgReplace::TYPE: {
        const auto rec = Decode<msgReplace>(body);
        if (!rec) continue;
        line += Seat(rec->Seat) + " replaces " + Tiles({rec->Mah}, jokers);
        break;
      }
      case msgAction::TYPE: {
        const auto rec = Decode<msgAction>(body);
        if (!rec) continue;
        const unsigned char kind = rec->Comb.Kind;
        // Only the three kong kinds count; a chow or pung leaves the last kong's seat as it was.
        if (kind == TCOMB::KIND_MKONG || kind == TCOMB::KIND_CKONG || kind == TCOMB::KIND_TKONG)
          kongSeat = rec->Seat;
        line += Seat(rec->Seat) + " claims a " + Meld(rec->Comb, jokers);
        break;
      }
      case msgPower::TYPE: {
        const auto rec = Decode<msgPower>(body);
        // The seat indexes powers, so a seat outside the table is dropped together with an
        // unreadable record.
        if (!rec || rec->Seat >= kSeats) continue;
        // Copied out of the packed record before anything binds to it.
        const unsigned power = rec->Power;
        // Compared with the last power of this same seat, so packets for other seats in between do
        // not bring a repeat back.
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
        // One value is kept for the whole table: the same seat and seconds twice give one line,
        // but a clock that goes to another seat and back is printed again.
        if (clock == now) continue;
        clock = now;
        line += Seat(rec->Seat) + " has " + std::to_string(rec->Seconds) + " s";
        break;
      }
      case msgHu::TYPE: {
        const auto rec = Decode<msgHu>(body);
        if (!rec) continue;
        declare(rec->Seat);
        line += Seat(rec->Seat) + " declares a win";
        break;
      }
      case msgHuEx::TYPE: {
        const auto rec = Decode<msgHuEx>(body);
        if (!rec) continue;
        line += "winners:";
        for (const unsigned char seat : rec->Seats.to_mahs()) {
          // A seat that msgHu has already declared is not declared twice, or the end would name it
          // twice. It is still listed in this line.
          if (std::find(winners.begin(), winners.end(), seat) == winners.end()) declare(seat);
          line += " " + Seat(seat);
        }
        break;
      }
      case msgEndGame::TYPE: {
        const auto rec = Decode<msgEndGame>(body);
        if (!rec) continue;
        line += "the hand ends: ";
        // Without a declared winner the hand is worded as drawn whatever the end type, so the win
        // packets have to come before this one.
        if (rec->EndType == HU_DRAWN || winners.empty()) {
          line += "the wall is spent and nobody wins, a drawn hand (流局)";
        } else {
          for (std::size_t i = 0; i < winners.size(); ++i)
            line += (i ? " and " : "") + Seat(winners[i]);
          // Two winners read "seat 0 and seat 2 win", a single one "seat 0 wins".
          line += std::string(winners.size() > 1 ? " win " : " wins ") + HowWon(rec->EndType, discarder, kongSeat);
        }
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
        // The text may fill its field without a closing zero, so its length is limited to the
        // field's size.
        const std::string text(rec->Result, strnlen(rec->Result, sizeof rec->Result));
        line += "the result line \"" + text + "\" (a label, then each seat's share from seat 0): " +
                ExplainResult(text);
        break;
      }
      case msgResult::TYPE: {
        const auto rec = Decode<msgResult>(body);
        if (!rec) continue;
        line += "score changes:";
        for (int seat = 0; seat < kSeats; ++seat)
          line += std::string(seat ? "," : "") + " " + Seat(seat) + " " + std::to_string(rec->Scores[seat]);
        // A tile of 0 means that there is no winning tile to name, as after a drawn hand.
        if (rec->ResultMah != 0) line += "; the winning tile " + Tiles({rec->ResultMah}, jokers);
        lines.push_back(line);
        // The game is over with the scores; packets after them, such as those of a next deal, are
        // not printed.
        return lines;
      }
      // A type without a case is shown by its name and size, without decoding.
      default: line += std::to_string(body.size()) + " bytes"; break;
    }
    lines.push_back(line);
  }
  // Reached when no readable score packet came, so a transcript that was cut short says so.
  lines.push_back("the game did not end");
  return lines;
}
