#pragma once
// The operations of the tile events that the table UI installs in the
// UI-event receiver (CCfgUIEvent::RegisterEventOperation). The receiver
// checks the record's size; these find the widget by key, test its kind,
// check every count, meld index and tile position of the record, and call
// its operation:
//
//   309  CombMahListUI: one meld more, with its value
//   310  CombMahListUI: emptied
//   311  OutMahUI: the discards and their mode
//   314  HandMahUI: the row's tiles
//   315  CombMahUI: the meld
//   316  PlayerMahUI: melds, hand, set-aside tiles and mode
//   318  PlayerMahUI: the hand and the set-aside tiles read back
//   319  PlayerMahUI (both rows) or OutMahUI: discarding on for exactly 1
//   320  PlayerMahUI: the hand's chosen tile discarded, by key
//   321  WallMahUI: the wall's places
//   323  ShowingMahjong: the shown tile
//   324  ShowingMahjong: flies into the target PlayerMahUI or OutMahUI
//        (another kind of target: done, the tile stays)
//   330  PlayerMahUI or OutMahUI: the tile's exist hint
//   331  PlayerMahUI (meld, position) or OutMahUI (position): the
//        already-four hint
//
// A refused event (a missing widget, another kind, a count past its list,
// a meld or a tile that is not there, a read-back from a player area
// without both rows) answers -1 and changes nothing. Main thread only.

// Installs every operation; calling it again changes nothing.
void RegisterMahEventOperations();
