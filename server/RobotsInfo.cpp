/*
 * Turns a robot player's statistics into one text line separated by "#" and back, and keeps that
 * line in the settings store. Load looks an entry up by index, converts it to GB and scans it over
 * the defaults; with nothing usable stored, it saves fresh defaults through Store. The field order
 * in Format and the scan pattern in Load must stay the same.
 */
#include "server/RobotsInfo.h"

#include "app/bridge/SysFunc.h"
#include "rules/MahChance.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

// Short, without blanks, GB2312 characters only.
constexpr std::array<const char*, RobotsInfo::COUNT> kNames = {
    "东风客", "南风客", "西风客", "北风客", "红中君", "发财君",
    "白板君", "一条龙", "清一色", "碰碰胡", "杠上花", "海底月"};

}  // namespace

// at() throws std::out_of_range for an index outside 0 to 11; a negative one becomes a huge size_t
// first.
const char* RobotsInfo::Name(int index) { return kNames.at(static_cast<std::size_t>(index)); }

std::string RobotsInfo::Key(unsigned int numberID) {
  return "RobotsInfo_" + std::to_string(static_cast<int>(numberID));
}

std::string RobotsInfo::Format(const CPlayer& player) {
  // Written after every game: the numbers as "%d" and "%lld" print them,
  // without printf's set-up.
  std::string text;
  text.reserve(96 + player.nickName.size());
  const auto number = [&text](auto value) {
    // The longest long long, sign included, takes 20 characters, so to_chars cannot run out of
    // room.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
    text += '#';
  };
  number(static_cast<int>(player.numberID));
  number(player.playTypeScore);
  number(player.win);
  number(player.lose);
  number(player.draw);
  number(player.escape);
  // Written as the character's code: '1' is stored as 49, and Load casts 49 back to '1'.
  number(static_cast<int>(player.sex));
  text += player.nickName.c_str();
  return text;
}

void RobotsInfo::Store(const CPlayer& player) {
  const std::string text = Format(player);
  std::string utf8;
  if (text.empty() || !SysFunc::GB_18030_2000ToUTF_8(text.c_str(), utf8)) return;
  SysFunc::SaveStringData(Key(player.numberID).c_str(), utf8.c_str());
}

void RobotsInfo::SetDefaults(int index, CPlayer& player, bool drawSex) {
  std::string name;
  SysFunc::UTF_8ToGB_18030_2000(Name(index), name);
  player.nickName = name;
  player.numberID = FIRST_NUMBER_ID + static_cast<unsigned int>(index);
  player.playTypeScore = 100000;
  player.win = player.lose = player.draw = player.escape = 0;
  // Load passes false before scanning a stored record, so the player keeps the sex he came with
  // unless the text supplies one.
  if (drawSex) player.sex = (MahChance::draw() & 1) != 0 ? '1' : '0';
}

void RobotsInfo::Load(int index, CPlayer& player) {
  std::string stored;
  std::string text;
  if (!SysFunc::LoadStringData(Key(FIRST_NUMBER_ID + static_cast<unsigned int>(index)).c_str(),
                               stored) ||
      stored.empty() || !SysFunc::UTF_8ToGB_18030_2000(stored.c_str(), text)) {
    SetDefaults(index, player, true);
    Store(player);
    return;
  }
  // What the scan does not fill keeps the first-run values.
  SetDefaults(index, player, false);
  int number = 0;
  long long score = player.playTypeScore;
  int sex = player.sex;
  std::array<char, 1000> nick{};
  // The scan stops at the first field that does not match: "1003#5000#2" gives 3, sets score and
  // wins, and leaves the rest at their defaults.
  const int read = std::sscanf(text.c_str(), "%d#%lld#%d#%d#%d#%d#%d#%999s", &number, &score,
                               &player.win, &player.lose, &player.draw, &player.escape, &sex,
                               nick.data());
  if (read >= 1) player.numberID = static_cast<unsigned int>(number);
  player.playTypeScore = score;
  player.sex = static_cast<unsigned char>(sex);
  if (read >= 8) player.nickName = nick.data();
  // An incomplete record, even one lacking just the nickname, gets the id of its index, so the
  // next Store writes to the key that Load reads.
  if (read < 8) player.numberID = FIRST_NUMBER_ID + static_cast<unsigned int>(index);
}
