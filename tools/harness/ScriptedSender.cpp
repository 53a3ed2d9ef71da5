/*
 * Plays seat 0 by reacting to the server's packets. SendMsg copies each packet and passes it to
 * Handle, which decodes it, updates the tracked hand, limits and step, and writes a transcript
 * line. Answers are not sent from there, because SendMsg runs inside a server call: they wait in a
 * queue until Flush hands them to the console. The hand follows what the server reports, not what
 * was answered, so it also holds when the server plays for the seat.
 */
#include "tools/harness/ScriptedSender.h"

#include "server/CSMahJudge.h"
#include "server/FrameworkRecords.h"
#include "server/IConsoleClient.h"
#include "server/MahMessages.h"
#include "server/bistream.h"
#include "tools/harness/ServerBytes.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

namespace {

constexpr unsigned char kSeat = 0;

template <typename R>
R Decode(const std::vector<char>& body) {
  // attach gets a writable pointer, so the stream reads a copy and the body stays as received for
  // the record.
  std::vector<char> copy = body;
  R rec{};
  bistream in(false);
  in.attach(copy.data(), static_cast<long>(copy.size()));
  in >> rec;
  return rec;
}

const std::map<int, const char*>& Names() {
  static const std::map<int, const char*> names = {
      {msgMessageBox::TYPE, "MessageBox"}, {msgShowBtn::TYPE, "ShowBtn"},
      {msgTableData::TYPE, "TableData"},   {msgPlayerItem::TYPE, "PlayerItem"},
      {msgPlayerData::TYPE, "PlayerData"}, {msgPlayerDataEx::TYPE, "PlayerDataEx"},
      {msgPlayerEnter::TYPE, "PlayerEnter"}, {msgPlayerLeave::TYPE, "PlayerLeave"},
      {msgPlayerTimer::TYPE, "PlayerTimer"}, {msgStarted::TYPE, "Started"},
      {msgQueryAction::TYPE, "QueryAction"}, {msgReplyAction::TYPE, "ReplyAction"},
      {msgReplyActionSetup::TYPE, "ReplyActionSetup"}, {msgAdUrl::TYPE, "AdUrl"},
      {msgBtnToRoom::TYPE, "BtnToRoom"},   {msgTalkMsg::TYPE, "TalkMsg"},
      {msgEnding::TYPE, "Ending"},         {msgPlayerStart::TYPE, "PlayerStart"},
      {msgStartGame::TYPE, "StartGame"},   {msgEndGame::TYPE, "EndGame"},
      {msgTrust::TYPE, "Trust"},           {msgPower::TYPE, "Power"},
      {msgGameStep::TYPE, "GameStep"},     {msgClock::TYPE, "Clock"},
      {msgWallMah::TYPE, "WallMah"},       {msgOpenWall::TYPE, "OpenWall"},
      {msgThrowChip::TYPE, "ThrowChip"},   {msgTakeFirst::TYPE, "TakeFirst"},
      {msgPlayerMah::TYPE, "PlayerMah"},   {msgPlayerBack::TYPE, "PlayerBack"},
      {msgJoker::TYPE, "Joker"},           {msgReplace::TYPE, "Replace"},
      {msgTake::TYPE, "Take"},             {msgPlay::TYPE, "Play"},
      {msgHu::TYPE, "Hu"},                 {msgHuEx::TYPE, "HuEx"},
      {msgAction::TYPE, "Action"},         {msgPanData::TYPE, "PanData"},
      {msgTurnData::TYPE, "TurnData"},     {msgFlower::TYPE, "Flower"},
      {msgOutMah::TYPE, "OutMah"},         {msgFanCnt::TYPE, "FanCnt"},
      {msgEndResult::TYPE, "EndResult"},   {msgTWait::TYPE, "TWait"},
      {msgPlayLmts::TYPE, "PlayLmts"},     {msgResult::TYPE, "Result"},
      {msgGameUrl::TYPE, "GameUrl"},       {msgAllWinLost::TYPE, "AllWinLost"},
      {msgGameRuleZhuaDa::TYPE, "ZhuaDa"}, {msgGameWaitLastType::TYPE, "WaitLastType"}};
  return names;
}

// One transcript line, written only when the transcript is kept: a whole
// game in the benchmark writes none.
class Line {
 public:
  explicit Line(bool kept) {
    if (kept) m_text.emplace();
  }
  // By value: fields of packed records bind to no reference.
  template <typename T>
  Line& operator<<(T value) {
    // Drops the value when nothing is kept; the caller has still built its argument, such as the
    // text from Tiles.
    if (m_text) *m_text << value;
    return *this;
  }
  std::string str() const { return m_text ? m_text->str() : std::string(); }

 private:
  std::optional<std::ostringstream> m_text;
};

// Tiles 0x15 and 0x41 give "[5C EW]", no tiles give "[]".
std::string Tiles(const MAHS& tiles) {
  std::string text;
  for (const unsigned char tile : tiles) text += (text.empty() ? "" : " ") + ScriptedSender::TileName(tile);
  return "[" + text + "]";
}

}  // namespace

std::string ScriptedSender::PacketName(int type) {
  const auto name = Names().find(type);
  return name != Names().end() ? name->second : "Packet" + std::to_string(type);
}

std::string ScriptedSender::TileName(unsigned char tile) {
  // The high four bits are the suit and the low four the rank: 0x23 is suit 2, rank 3, so "3B".
  // The rank checks below keep the array lookups in bounds.
  const int suit = tile >> 4;
  const int rank = tile & 0x0F;
  switch (suit) {
    case 1: return std::to_string(rank) + "C";
    case 2: return std::to_string(rank) + "B";
    case 3: return std::to_string(rank) + "D";
    case 4: {
      static const char* winds[] = {"?W", "EW", "SW", "WW", "NW"};
      return rank <= 4 ? winds[rank] : "?W";
    }
    case 5: {
      static const char* dragons[] = {"?", "Red", "Green", "White"};
      return rank <= 3 ? dragons[rank] : "?";
    }
    case 6: return "F" + std::to_string(rank);
    default: return tile == MAH_HIDDEN ? "??" : "x" + std::to_string(tile);
  }
}

template <typename R>
void ScriptedSender::Answer(const R& rec) {
  Queue(R::TYPE, ServerBytes(rec));
}

void ScriptedSender::Queue(int type, std::vector<char> body) {
  m_queue.push_back({type, std::move(body)});
}

void ScriptedSender::Flush() {
  // A Flush reached from inside ReceiveMessage returns at once; the outer loop then sends whatever
  // was queued meanwhile, so answers stay in order and calls do not nest.
  if (m_flushing) return;
  m_flushing = true;
  while (!m_queue.empty() && m_console) {
    // Taken out of the queue before the call, since the server's replies may append to the queue
    // while this body is still being read.
    const Packet next = std::move(m_queue.front());
    m_queue.pop_front();
    m_console->ReceiveMessage(next.type, next.body.data(), static_cast<int>(next.body.size()));
  }
  m_flushing = false;
}

// The early return skips decoding, but lets msgResult through because Games() counts results and
// GameHarness::Play waits on that count.
int ScriptedSender::SendMsg(int type, const char* data, int length) {
  // Trust mode without a transcript answers only these.
  if (!m_keepTranscript && m_mode == Mode::Trust && type != msgEnding::TYPE &&
      type != msgStartGame::TYPE && type != msgResult::TYPE)
    return 0;
  // Null data or a length of zero or less gives an empty body.
  std::vector<char> body(data, data + (data && length > 0 ? length : 0));
  try {
    Handle(type, body);
  } catch (const biosexception&) {
    // The exception leaves Handle before its line is stored, so such a packet is missing from the
    // transcript but still joins m_received; the two lists can differ in length.
    ++m_undecodable;
  }
  if (m_keepTranscript) m_received.push_back({type, std::move(body)});
  return 0;
}

// Removes one copy only, and ignores a tile that is not in the hand.
void ScriptedSender::Remove(unsigned char tile) {
  const auto place = std::find(m_hand.begin(), m_hand.end(), tile);
  if (place != m_hand.end()) m_hand.erase(place);
}

// Searches from the back, where msgTake puts a drawn tile. With hand 0x11 0x15 0x23 and limit 0x23
// it picks 0x15. If the limits cover the whole hand it falls back to the last tile, and an empty
// hand gives 0.
unsigned char ScriptedSender::ChooseDiscard() const {
  for (auto tile = m_hand.rbegin(); tile != m_hand.rend(); ++tile) {
    if (std::find(m_limits.begin(), m_limits.end(), *tile) == m_limits.end()) return *tile;
  }
  return m_hand.empty() ? 0 : m_hand.back();
}

void ScriptedSender::Handle(int type, const std::vector<char>& body) {
  Line line(m_keepTranscript);
  line << PacketName(type);
  switch (type) {
    case msgEnding::TYPE:
      Answer(msgPlayerStart{});
      break;
    case msgStartGame::TYPE:
      m_hand.clear();
      m_limits.clear();
      m_revealing = false;
      if (m_mode == Mode::Trust) Answer(msgTrust{kSeat, 1});
      break;
    case msgGameStep::TYPE:
      // Kept because msgEndWait has to carry the latest step back.
      m_step = Decode<msgGameStep>(body).StepID;
      line << " " << static_cast<int>(m_step);
      break;
    case msgThrowChip::TYPE:
    case msgTakeFirst::TYPE:
      if (m_mode == Mode::Scripted) Answer(msgEndWait{m_step, kSeat});
      break;
    case msgPlayerMah::TYPE: {
      const auto rec = Decode<msgPlayerMah>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << Tiles(rec.Hands.to_mahs());
      // Replaces the whole hand, so any drift in the tracking ends here. Packets during the reveal
      // leave it alone.
      if (rec.Seat == kSeat && !m_revealing) {
        m_hand = rec.Hands.to_mahs();
      } else if (rec.Seat != kSeat && !m_revealing && rec.Hands.count > 0) {
        // The winning-groups form (no hand) is the winner's reveal.
        ++m_leaks;
      }
      break;
    }
    case msgTake::TYPE: {
      const auto rec = Decode<msgTake>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << TileName(rec.Mah);
      // A draw by another seat should arrive as MAH_HIDDEN; a real tile outside the reveal is a
      // leak.
      if (rec.Seat == kSeat) m_hand.push_back(rec.Mah);
      else if (rec.Mah != MAH_HIDDEN && !m_revealing) ++m_leaks;
      break;
    }
    case msgPlay::TYPE: {
      const auto rec = Decode<msgPlay>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << TileName(rec.Mah);
      if (rec.Seat == kSeat) Remove(rec.Mah);
      break;
    }
    case msgReplace::TYPE: {
      const auto rec = Decode<msgReplace>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << TileName(rec.Mah);
      // Only takes the tile out; the hand grows through msgTake or a new msgPlayerMah.
      if (rec.Seat == kSeat) Remove(rec.Mah);
      break;
    }
    case msgAction::TYPE: {
      const auto rec = Decode<msgAction>(body);
      MAHS used = rec.Comb.Mahs.to_mahs();
      line << " seat " << static_cast<int>(rec.Seat) << " kind " << static_cast<int>(rec.Comb.Kind)
           << " " << Tiles(used);
      if (rec.Seat == kSeat) {
        // Tiles in OutMahs did not come from the hand, so they are struck from the meld first, one
        // copy per entry. A meld 5C 5C 5C with 5C in OutMahs removes two 5C from the hand.
        for (const unsigned char outside : rec.Comb.OutMahs.to_mahs()) {
          const auto place = std::find(used.begin(), used.end(), outside);
          if (place != used.end()) used.erase(place);
        }
        for (const unsigned char tile : used) Remove(tile);
      }
      break;
    }
    case msgPlayLmts::TYPE: {
      const auto rec = Decode<msgPlayLmts>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << Tiles(rec.Lmts.to_mahs());
      // Replaces the earlier limits, which otherwise last until the next msgStartGame.
      if (rec.Seat == kSeat) m_limits = rec.Lmts.to_mahs();
      break;
    }
    case msgPower::TYPE: {
      const auto rec = Decode<msgPower>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " 0x" << std::hex << rec.Power << std::dec;
      if (m_mode != Mode::Scripted || rec.Seat != kSeat) break;
      // At most one answer per power packet, and the order decides it: win and discard offered
      // together give msgHu, and a discard is sent only when neither win nor pass is offered.
      if (rec.Power & CSMahJudge::POWER_HU) Answer(msgHu{kSeat});
      else if (rec.Power & CSMahJudge::POWER_CANCEL) Answer(msgCancel{kSeat});
      else if (rec.Power & CSMahJudge::POWER_PLAY) Answer(msgPlay{kSeat, ChooseDiscard()});
      break;
    }
    case msgClock::TYPE: {
      const auto rec = Decode<msgClock>(body);
      line << " seat " << static_cast<int>(rec.Seat) << " " << static_cast<int>(rec.Seconds) << " s";
      break;
    }
    case msgHu::TYPE:
      line << " seat " << static_cast<int>(Decode<msgHu>(body).Seat);
      // From here to the next msgStartGame other seats' tiles may be shown without counting as
      // leaks.
      m_revealing = true;
      break;
    case msgEndGame::TYPE:
      line << " type " << static_cast<int>(Decode<msgEndGame>(body).EndType);
      // Set here too, for a game that ends without msgHu.
      m_revealing = true;
      break;
    case msgEndResult::TYPE: {
      const auto rec = Decode<msgEndResult>(body);
      // The length is bounded because a text filling the whole array has no terminator.
      line << " " << std::string(rec.Result, strnlen(rec.Result, sizeof rec.Result));
      break;
    }
    case msgResult::TYPE: {
      const auto rec = Decode<msgResult>(body);
      m_results.push_back({rec.Scores[0], rec.Scores[1], rec.Scores[2], rec.Scores[3]});
      line << " " << rec.Scores[0] << " " << rec.Scores[1] << " " << rec.Scores[2] << " "
           << rec.Scores[3] << " tile " << TileName(rec.ResultMah);
      break;
    }
    case msgFanCnt::TYPE: {
      const auto rec = Decode<msgFanCnt>(body);
      line << " seat " << static_cast<int>(rec.Seat);
      // Fan 12 counted twice prints as "12x2".
      for (unsigned char i = 0; i < rec.FanCount; ++i)
        line << " " << rec.Fans[i].FanID << "x" << static_cast<int>(rec.Fans[i].Count);
      break;
    }
    default:
      // The body is not decoded here, so unknown types cannot count as undecodable.
      line << " len " << body.size();
      break;
  }
  if (m_keepTranscript) m_transcript.push_back(line.str());
}
