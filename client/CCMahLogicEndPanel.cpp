// CCMahLogic: the default end panel, whose lists are filled cell by cell
// through the set-end-panel events, and a seat's tiles on the panel.

#include "client/CCMahLogic.h"

#include "client/TTextListItem.h"
#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/HuType.h"
#include "rules/TFANCNT.h"

#include <string>
#include <vector>

namespace {

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Empty pieces are kept, so the result holds at least one element: "a;;b" gives "a", "", "b", and
// an empty text gives one empty piece. For the last piece the count runs past the end, which
// substr cuts to what is left.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  for (;;) {
    const std::string::size_type at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// The way a seat won as the panel names it; empty for a seat that did not.
const char* WinKind(unsigned char type) {
  switch (type) {
    case HU_SELF_DRAWN:
      return "自摸";
    case HU_DISCARD:
      return "点炮";
    case HU_ROB_KONG:
      return "抢杠";
    case HU_ROB_FLOWER:
      return "抢花";
    case HU_WAIT_DRAWN:
      return "查叫";
    default:
      return "";
  }
}

}  // namespace

std::string CCMahLogic::NickName(short seat) {
  std::string name;
  GetNickName(seat, name);
  return name;
}

// Hiding touches only the panel itself. Showing fills the lists of each winning seat and the
// result list first and turns the panel on afterwards, with the layout last, when texts and
// visibility are settled.
void CCMahLogic::ShowEndPanel(signed char show) {
  if (show == 0) {
    SetRender("KW_END_PANEL", 0);
    return;
  }
  if (!check()) return;
  bool anyWinner = false;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    const std::string row = Numbered("KW_END_PLAYER_", seat);
    // An index of 0 marks a seat that did not win: its row is hidden and its lists are not
    // refilled. With no winner among the seats, the drawn-hand widget shows instead.
    if (getmd()->get_hu_idx(seat) == 0) {
      SetRender(row, 0);
      continue;
    }
    anyWinner = true;
    SetEndMahs(seat);
    SetEndInfo(seat);
    SetFanInfo(seat);
    SetRender(row, 1);
  }
  SetRender("KW_END_DRAWN", anyWinner ? 0 : 1);
  SetEndResult();
  SetRender("KW_END_PANEL", 1);
  Relayout("", "KW_END_BUFFER");
  Relayout("", "KW_END_PANEL");
}

void CCMahLogic::SetEndMahs(short seat) { ShowEndMahs(Numbered("KW_END_MAH_", seat), seat, {}); }

// Tiles are read into local lists and drawn through ShowPlayerMahs, which is virtual, so a
// ruleset's own drawing applies here too. SetEndMahs passes an empty extra list.
void CCMahLogic::ShowEndMahs(const std::string& key, short seat, const MAHS& extra) {
  if (!check()) return;
  COMBS combs;
  MAHS hands, danfang;
  getmd()->getcombs(seat, combs);
  getmd()->gethands(seat, hands);
  getmd()->getdanfang(seat, danfang);
  ShowPlayerMahs(key, combs, hands, danfang, extra, seat);
  RelayoutEx("", key);
}

void CCMahLogic::SetEndInfo(short seat) {
  if (!check()) return;
  const std::string list = Numbered("KW_END_INFO_", seat);
  SetEndPlaneItemRest(list, 1);
  CMahData* md = getmd();
  const unsigned char type = md->get_hu_type(seat);
  const char* const kind = WinKind(type);
  // This test comes after the list reset, so a seat that did not win still has its list reset
  // before the return.
  if (*kind == '\0') return;
  std::vector<std::pair<const char*, std::string>> rows{{"类型", kind}, {"胡牌", NickName(seat)}};
  // Only a win on another seat's tile has a seat to blame: a discard, a robbed kong or a robbed
  // flower. Such a win has five rows; a self-drawn or wait-drawn one has four, and the dealer
  // moves up from row 4 to row 3.
  if (type != HU_SELF_DRAWN && type != HU_WAIT_DRAWN)
    rows.emplace_back("点炮", NickName(md->getdiscard(seat)));
  rows.emplace_back("庄家", NickName(md->getbanker()));
  rows.emplace_back("连庄", std::to_string(md->get_lao_zhuang()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string row = std::to_string(i + 1);
    SetEndPlaneItem(list, row, {"1", rows[i].first, "", 0});
    SetEndPlaneItem(list, row, {"2", rows[i].second, "", 0});
  }
}

// The row key is the fan's id, not its position, so two entries with one id would write to the
// same row. The columns are name, points and count; the points are those of a single fan, not
// multiplied by the count.
void CCMahLogic::SetFanInfo(short seat) {
  if (!check()) return;
  const std::string list = Numbered("KW_FAN_INFO_", seat);
  SetEndPlaneItemRest(list, 1);
  std::vector<TFANCNT> fans;
  getmd()->get_hu_fancnts(seat, fans);
  for (const TFANCNT& fan : fans) {
    const std::string row = std::to_string(fan.id);
    SetEndPlaneItem(list, row, {"1", getmf()->get_ft_name(fan.id), "", 0});
    SetEndPlaneItem(list, row, {"2", std::to_string(getmf()->get_ft_point(fan.id)), "", 0});
    SetEndPlaneItem(list, row, {"3", std::to_string(fan.count), "", 0});
  }
  RelayoutEx("", list);
}

void CCMahLogic::SetEndResult() {
  if (!check()) return;
  const std::string list = "KW_END_RESULT";
  SetEndPlaneItemRest(list, 1);
  const short seats = get_max_player();
  for (short seat = 0; seat < seats; ++seat)
    SetEndPlaneItem(list, std::to_string(seat), {"NM", NickName(seat), "", 0});
  for (short seat = 0; seat < seats; ++seat)
    SetEndPlaneItem(list, std::to_string(seat),
                    {"WL", std::to_string(getmd()->get_win_lost(seat)), "", 0});
  std::string result;
  getmd()->getresult(result);
  // Entries are parted by ';', a column from its rows by ',', and the rows by an apostrophe. For
  // example "AB,0'2;" writes "0" into column AB of row 0 and "2" into column AB of row 2: each
  // piece is both the row key and the text.
  for (const std::string& entry : SplitAt(result, ';')) {
    const std::vector<std::string> parts = SplitAt(entry, ',');
    // An entry without a comma is skipped. That covers the empty piece after a closing ';' and the
    // single empty piece of an empty result.
    if (parts.size() < 2) continue;
    for (const std::string& piece : SplitAt(parts[1], '\''))
      SetEndPlaneItem(list, piece, {parts[0], piece, "", 0});
  }
  RelayoutEx("", list);
}
