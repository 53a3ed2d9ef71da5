// The payments of the scoring and the result line.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "rules/HuType.h"

#include <cstdio>

void CSMahLogic::result_self(short, long, long, long, long, std::vector<long>& out) {
  out.assign(static_cast<std::size_t>(get_max_player()), 0);
}

// Moves each share from the other seats to the given one, so the entries of out keep their sum.
// The banker factor applies once per payment: banker_won if the receiver is banker, banker_paid if
// the payer is. With shares of 10 and banker_won 2, a winning banker gets 20 from each of three
// seats, 60 in all. The caller must have sized out and shares to the number of seats.
void CSMahLogic::PayShares(short seat, const std::vector<long>& shares, long banker_won,
                           long banker_paid, std::vector<long>& out) {
  const short banker = getmd()->getbanker();
  for (short other = 0; other < get_max_player(); ++other) {
    if (other == seat) continue;
    long pay = shares[other];
    if (seat == banker) pay *= banker_won;
    else if (other == banker) pay *= banker_paid;
    out[other] -= pay;
    out[seat] += pay;
  }
}

void CSMahLogic::result_hu_wait(short seat, long a, long b, long c, long d,
                                std::vector<long>& out) {
  const short n = get_max_player();
  // Zeroed before the first early return, so a caller gets one entry per seat even when nothing is
  // paid.
  out.assign(static_cast<std::size_t>(n), 0);
  if (!Check()) return;
  CMahData* md = getmd();
  if (md->get_hu_type(seat) != HU_WAIT_DRAWN) return;
  const long w = d * md->get_hu_ftpoint(seat);
  // Only the seats left drawn pay.
  std::vector<long> shares(static_cast<std::size_t>(n), 0);
  for (short other = 0; other < n; ++other) {
    if (md->get_hu_type(other) == HU_DRAWN) shares[other] = w;
  }
  PayShares(seat, shares, a * b, c, out);
}

void CSMahLogic::result_discard(short seat, long a, long b, long c, long d, long e,
                                std::vector<long>& out) {
  const short n = get_max_player();
  out.assign(static_cast<std::size_t>(n), 0);
  if (!Check()) return;
  CMahData* md = getmd();
  const unsigned char type = md->get_hu_type(seat);
  if (type != HU_DISCARD && type != HU_ROB_KONG && type != HU_ROB_FLOWER) return;
  long w = e * md->get_hu_ftpoint(seat);
  if (md->iswaiting(seat)) w *= md->get_twait_mult();
  const short from = md->getdiscard(seat);
  std::vector<long> shares(static_cast<std::size_t>(n), 0);
  // The seat that let the tile go pays by factor a, the others by b. With w 8, a 3 and b 1 it owes
  // 24 and the others 8 each, before the banker factors c and d.
  for (short other = 0; other < n; ++other) shares[other] = (other == from ? a : b) * w;
  PayShares(seat, shares, c, d, out);
}

void CSMahLogic::resultfan(long, long, long, long, long, long, const std::string&) {}

void CSMahLogic::reschengbao(short, std::vector<long>&) {}
void CSMahLogic::resfchengbao(short, std::vector<long>&) {}

// Joins the values with apostrophes after the text and a comma: "r" with 8, -8, 0, 0 gives
// "r,8'-8'0'0". If the values are not one per seat, the line stays empty and false is returned.
bool CSMahLogic::resdata_resstr(const std::string& text, const std::vector<long>& values,
                                std::string& line) {
  line.clear();
  if (values.size() != static_cast<std::size_t>(get_max_player())) return false;
  line = text + ",";
  for (std::size_t i = 0; i < values.size(); ++i) {
    char number[24];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(values[i]));
    if (i > 0) line += "'";
    line += number;
  }
  return true;
}
