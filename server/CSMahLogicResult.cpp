// The payments of the scoring and the result line.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "rules/HuType.h"

#include <cstdio>

void CSMahLogic::result_self(short, long, long, long, long, std::vector<long>& out) {
  out.assign(static_cast<std::size_t>(get_max_player()), 0);
}

void CSMahLogic::result_hu_wait(short seat, long a, long b, long c, long d,
                                std::vector<long>& out) {
  const short n = get_max_player();
  out.assign(static_cast<std::size_t>(n), 0);
  if (!Check()) return;
  CMahData* md = getmd();
  if (md->get_hu_type(seat) != HU_WAIT_DRAWN) return;
  const long w = d * md->get_hu_ftpoint(seat);
  const short banker = md->getbanker();
  for (short other = 0; other < n; ++other) {
    if (other == seat || md->get_hu_type(other) != HU_DRAWN) continue;
    long pay = w;
    if (seat == banker) pay = a * b * w;
    else if (other == banker) pay = c * w;
    out[other] -= pay;
    out[seat] += pay;
  }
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
  const short banker = md->getbanker();
  const short from = md->getdiscard(seat);
  for (short other = 0; other < n; ++other) {
    if (other == seat) continue;
    long pay = (other == from ? a : b) * w;
    if (seat == banker) pay *= c;
    else if (other == banker) pay *= d;
    out[other] -= pay;
    out[seat] += pay;
  }
}

void CSMahLogic::resultfan(long, long, long, long, long, long, const std::string&) {}

void CSMahLogic::reschengbao(short, std::vector<long>&) {}
void CSMahLogic::resfchengbao(short, std::vector<long>&) {}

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
