#pragma once
// One meld as the game messages carry it (msgAction, msgPlayerMah,
// msgPlayerBack), and its conversions to and from the rules' TCOMB.
//
// On the wire: kind, from-seat, the tiles (count byte and bytes), the
// outside tiles (count byte and bytes); 4 to 46 bytes. 48 bytes in memory.

#include "rules/TCOMB.h"
#include "server/RecordFields.h"

#pragma pack(push, 1)

struct msgComb {
  unsigned char Kind;     // the TCOMB kind: 1 chow, 2 pung, 3 to 5 kongs
  unsigned char Seat;     // low byte of the seat the outside tile came from; 0xFF none
  MahList<21> Mahs;       // every tile of the meld
  MahList<21> OutMahs;    // the claimed discard, or the pung a kong was added to
};

#pragma pack(pop)

static_assert(sizeof(msgComb) == 48);

template <template <class> class Archive>
RECORD_INLINE void fields(Archive<msgComb>& ar) {
  ar("Kind", &msgComb::Kind);
  ar("Seat", &msgComb::Seat);
  ar("Mahs", &msgComb::Mahs);
  ar("OutMahs", &msgComb::OutMahs);
}

// The meld as a record: kind, the seat's low byte, the tiles (mahs) and the
// outside tiles (outmahs), each cut at the record's bound of 21.
void Comb_Comb(const TCOMB& from, msgComb& to);

// Back from the record: kind; the from-seat byte widened without sign (0xFF
// becomes 255); the tiles into both mahs and valmahs; the outside tiles into
// outmahs.
void Comb_Comb(const msgComb& from, TCOMB& to);
