// CCMahLogicEx: the AI discard hint: the search for a lone tile to discard
// and the place of the guide over it.

#include "client/CCMahLogicEx.h"

#include "client/IMahViews.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/MahChance.h"
#include "rules/TurnState.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr unsigned char kLoneDragon = 0x53;  // never suggested as a lone honour

// Splits the tile code: the high four bits give the suit and the low four the rank. 0x25 gives
// suit 2, while 0x41, an honour, gives 0, as does a code whose rank is outside 1 to 9.
int SuitOf(unsigned char mah) {
  const int suit = mah >> 4;
  const int rank = mah & 0x0F;
  return suit >= 1 && suit <= 3 && rank >= 1 && rank <= 9 ? suit : 0;
}

bool IsHonour(unsigned char mah) {
  return (mah >= 0x41 && mah <= 0x44) || (mah >= 0x51 && mah <= 0x53);
}

// The list must not be empty, since its size is the divisor; the callers test for that first. The
// cast to unsigned keeps the index from going below 0.
unsigned char Draw(const MAHS& from) {
  return from[static_cast<unsigned long>(MahChance::draw()) % from.size()];
}

struct Choices {
  MAHS first, second;
};

// The isolated tiles of every suit into first and second choice by their
// gaps to the suit's other isolated tiles.
Choices Classify(const std::array<MAHS, 4>& isolated, bool pairRule) {
  Choices out;
  for (int suit = 1; suit <= 3; ++suit) {
    const MAHS& list = isolated[suit];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int before = i == 0 ? 0 : list[i] - list[i - 1];
      const int after = i + 1 == list.size() ? 0 : list[i + 1] - list[i];
      const bool close = before == 1 || before == 2 || after == 1 || after == 2;
      if (!close)
        out.first.push_back(list[i]);
      else if (pairRule && (before == 2 || after == 2))
        out.second.push_back(list[i]);
    }
  }
  return out;
}

}  // namespace

// Ranks 1 to 8 of a suit map to 0 to 7; rank 9, honours and all other codes share 8. So 0x11 gives
// 0, 0x28 gives 7, and both 0x29 and 0x41 give 8.
int CCMahLogicEx::getMahValue(unsigned char mah) {
  return SuitOf(mah) != 0 && (mah & 0x0F) <= 8 ? (mah & 0x0F) - 1 : 8;
}

// Skips the tile's own copies on both sides, then tests just the nearest different tile each way.
// That is enough only because the list is sorted: anything further out is further in rank too.
bool CCMahLogicEx::haveNearby(unsigned char mah, int pos, const MAHS& sorted, int suit, int d) {
  if (suit == 0) return false;
  auto near = [&](int j) { return SuitOf(sorted[j]) == suit && std::abs(sorted[j] - mah) <= d; };
  int left = pos - 1;
  while (left >= 0 && sorted[left] == mah) --left;
  if (left >= 0 && near(left)) return true;
  int right = pos + 1;
  const int n = static_cast<int>(sorted.size());
  while (right < n && sorted[right] == mah) ++right;
  return right < n && near(right);
}

// Pairs equal values one to one. Both inputs are copies, so erasing from them leaves the caller's
// lists alone, and the results are appended to whatever the outputs hold. With a = 1, 1, 2 and b =
// 1, 3, common gains 1 and rest gains 1, 2, 3.
void CCMahLogicEx::tryFindMutiSigleFlagList(std::vector<short>& common, std::vector<short>& rest,
                                            std::vector<short> a, std::vector<short> b) {
  for (auto it = a.begin(); it != a.end();) {
    const auto match = std::find(b.begin(), b.end(), *it);
    if (match == b.end()) {
      ++it;
      continue;
    }
    b.erase(match);
    common.push_back(*it);
    it = a.erase(it);
  }
  rest.insert(rest.end(), a.begin(), a.end());
  rest.insert(rest.end(), b.begin(), b.end());
}

// The tile is input as well as output: its number of copies in the hand on entry switches the pair
// rule. A result of 0 (bad seat or empty hand) leaves it untouched; otherwise it holds the
// suggestion.
int CCMahLogicEx::AIStrengthenAIAutoPlay(short seat, unsigned char& mah, int mode) {
  if (!checkseat(seat)) return 0;
  CMahData* md = getmd();
  // The distance within which another tile of the suit stops a tile from being isolated: 2 by
  // default, 1 in mode 2, 0 in mode 3.
  const int d = mode == 2 ? 1 : mode == 3 ? 0 : 2;
  MAHS hand, danfang, limits, sorted;
  md->gethands(seat, hand);
  md->getdanfang(seat, danfang);
  const bool tookOne = md->getstate(0) == STATE_TOOK && danfang.size() == 1;
  if (tookOne) hand.push_back(danfang.front());
  sortmahs(hand, sorted);
  if (sorted.empty()) return 0;
  md->get_play_lmts(seat, limits);
  // Must be read before the search below, which overwrites the incoming tile.
  const bool pairRule = std::count(sorted.begin(), sorted.end(), mah) >= 2;

  std::array<MAHS, 4> isolated;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const unsigned char tile = sorted[i];
    // A limited tile can't be suggested here, but it stays in the sorted hand and so still counts
    // as a neighbour or pair partner of other tiles.
    if (std::find(limits.begin(), limits.end(), tile) != limits.end()) continue;
    const bool paired =
        (i > 0 && sorted[i - 1] == tile) || (i + 1 < sorted.size() && sorted[i + 1] == tile);
    if (const int suit = SuitOf(tile); suit != 0) {
      if (!paired && !haveNearby(tile, static_cast<int>(i), sorted, suit, d))
        isolated[suit].push_back(tile);
    } else if (getmr()->ishua(tile) || (IsHonour(tile) && !paired && tile != kLoneDragon)) {
      // The first such tile in hand order ends the search at once, so the isolated suit tiles
      // collected so far matter only when the hand has none of these.
      mah = tile;
      return 1;
    }
  }
  if (pairRule) {
    Choices choices = Classify(isolated, true);
    if (!choices.first.empty()) {
      // The second choices join the draw instead of waiting behind the first ones, so each listed
      // tile can come up.
      choices.first.insert(choices.first.end(), choices.second.begin(), choices.second.end());
      mah = Draw(choices.first);
      return 1;
    }
    if (!choices.second.empty()) {
      mah = Draw(choices.second);
      return 1;
    }
    if (mode == 1) AIStrengthenAIAutoPlay(seat, mah, 2);
  }
  const Choices choices = Classify(isolated, false);
  if (!choices.first.empty()) {
    mah = Draw(choices.first);
    return 1;
  }
  // Searches once more with the shorter distance; mode 2 doesn't search again, so this goes one
  // level deep. In a hand of 0x12, 0x14, 0x14 the 0x12 is blocked at distance 2 but isolated at
  // distance 1, and becomes the first choice.
  if (mode == 1) return AIStrengthenAIAutoPlay(seat, mah, 2);
  // Nothing stands alone, so the tile just taken is suggested, or else the lowest tile that is not
  // the lone dragon. Limits are not looked at here; ChooseAIPlayMah checks the result against
  // them.
  if (tookOne) {
    mah = danfang.front();
  } else {
    const auto plain = std::find_if(sorted.begin(), sorted.end(),
                                    [](unsigned char t) { return t != kLoneDragon; });
    mah = plain != sorted.end() ? *plain : sorted.back();
  }
  return 1;
}

struct CCMahLogicEx::AIPlayChoice {
  MAHS sorted;           // the candidates, ascending
  std::size_t jokers{};  // jokers among them
  unsigned char mah{};   // the choice, one of them
};

bool CCMahLogicEx::ChooseAIPlayMah(AIPlayChoice& choice) {
  const short seat = GetMySeatNo();
  if (!checkseat(seat)) return false;
  CMahData* md = getmd();
  MAHS stands, limits, plain, jokers;
  md->getstands(seat, stands);
  sortmahs(stands, choice.sorted);
  md->get_play_lmts(seat, limits);
  delmahs(choice.sorted, limits);
  TJOKERDATA jokerData;
  md->get_joker_data(jokerData);
  getmr()->sepjokers(choice.sorted, jokerData, plain, jokers);
  // Jokers are never enough for a suggestion: at least one plain tile must be left once the
  // limited tiles are gone.
  if (plain.empty()) return false;
  choice.jokers = jokers.size();
  AIStrengthenAIAutoPlay(seat, choice.mah, 1);
  // The limited tiles were deleted from this list, so a suggestion that fell back to one of them
  // is turned down here.
  return std::find(choice.sorted.begin(), choice.sorted.end(), choice.mah) != choice.sorted.end();
}

// Writes the tile only on success, so a caller's value survives a false result.
bool CCMahLogicEx::FindAIPlayMah(unsigned char& mah) {
  AIPlayChoice choice;
  if (!ChooseAIPlayMah(choice)) return false;
  mah = choice.mah;
  return true;
}

// Returns (-1, -1) whenever there is no suggestion, no suitable layout or no tile widget to point
// at.
Point CCMahLogicEx::findAIPlayMahPos() {
  Point point{-1.0F, -1.0F};
  AIPlayChoice choice;
  if (!ChooseAIPlayMah(choice)) return point;
  MAHS danfang;
  getmd()->getdanfang(GetMySeatNo(), danfang);
  // Only a hand with one tile set aside is laid out as the formula below
  // expects; any other hand has no point.
  if (danfang.size() != 1) return point;
  const unsigned char set = danfang.front();
  IMahViews& views = IMahViews::Get();
  GUI* view = FindGui("", "KW_PLAYER_MAH_1");
  GUI* tile = nullptr;
  if (choice.mah == set) {
    tile = views.GetRowMah(view, IMahViews::ROW_DANFANG, 0);
  } else {
    const auto at = static_cast<int>(
        std::find(choice.sorted.begin(), choice.sorted.end(), choice.mah) - choice.sorted.begin());
    // The standing row lays the jokers out first and holds no set-aside
    // tile; a set-aside lone dragon counts one joker less. The row's
    // numbers are bytes, so a number below 0 finds no tile.
    const int jokers = static_cast<int>(choice.jokers) - (set == kLoneDragon ? 1 : 0);
    // A set-aside tile that sorts below the choice takes up a position in the list but not in the
    // row. With 0x11, 0x13, 0x17, 0x21, no jokers, 0x13 set aside and 0x17 chosen, position 2
    // becomes index 1.
    const auto index = static_cast<unsigned char>(at - (choice.mah > set ? 1 : 0) + jokers);
    tile = views.GetRowMah(view, IMahViews::ROW_HAND, index);
  }
  if (tile == nullptr) return point;
  point.x = tile->GetWorldPosX() + static_cast<float>(views.GetMahWidth(tile) / 2) - 10.0F;
  point.y = tile->GetWorldPosY();
  return point;
}
