/*
 * Fills a claim in one call, replacing whatever it held; null bytes or length 0 leave it without
 * data.
 */
#include "server/CConAction.h"

void CConAction::SetConAction(int powerID, short seatNo, int weightValue, short message,
                              const char* bytes, unsigned int length) {
  power = powerID;
  seat = seatNo;
  weight = weightValue;
  msgID = message;
  data.clear();
  size = 0;
  if (length > 0 && bytes != nullptr) {
    data.assign(bytes, bytes + length);
    size = length;
  }
}
