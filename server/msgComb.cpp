/*
 * Copies a meld field by field between the rules' TCOMB and the packed record, in both directions.
 */
#include "server/msgComb.h"

void Comb_Comb(const TCOMB& from, msgComb& to) {
  to.Kind = from.kind;
  to.Seat = static_cast<unsigned char>(from.seat);
  to.Mahs.assign(from.mahs);
  to.OutMahs.assign(from.outmahs);
}

void Comb_Comb(const msgComb& from, TCOMB& to) {
  to.kind = from.Kind;
  to.seat = from.Seat;
  to.mahs = from.Mahs.to_mahs();
  // The record carries no valmahs, so they are refilled from the tiles just read.
  to.valmahs = to.mahs;
  to.outmahs = from.OutMahs.to_mahs();
}
