#pragma once
// The operations of the card events (220 to 228, 230, 231) that the table
// UI installs in the UI-event receiver (CCfgUIEvent::RegisterEventOperation).
// The receiver checks the record's size; these find the widget by key, test
// its kind and call its operation:
//
//   220 to 224  uiPlayCards: set, get, set checked, get checked (Ex)
//   225, 226    a flight from the hand under the key; without one, the
//               target hands (configured ones for 225) take the cards at
//               once and report the end of the flight
//   227, 228    uiPlayCards: the move-up sort, the drag group's flight
//   230, 231    uiCardsList: clear, append an item
//
// A count below 0 or above its list is refused with -1 before anything is
// read or changed. Main thread only.

// Installs every operation; calling it again changes nothing.
void RegisterCardEventOperations();
