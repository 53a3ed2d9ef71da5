/*
 * Adds up the seat's four kong counts; one concealed kong and one of another sort pay 3.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeGangPai::operator()(short, bool) {
  const CMahData& md = *getmd();
  const short seat = getseat();
  // A concealed kong pays double.
  return static_cast<short>(md.countmkong(seat) + 2 * md.countckong(seat) + md.counttkong(seat) +
                            md.countlkong(seat));
}
