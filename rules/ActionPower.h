#pragma once
// The bits of a seat's action power word: which actions the server's judge
// grants the seat now. The table data stores the word; both judges and the
// table logic test it.

enum ActionPower : long {
  POWER_NONE = 0,
  POWER_CANCEL = 0x1,
  POWER_PLAY = 0x2,
  POWER_CHOW = 0x4,
  POWER_PUNG = 0x8,
  POWER_HU = 0x10,
  POWER_MKONG = 0x20,  // kong on a discard
  POWER_CKONG = 0x40,  // concealed kong
  POWER_TKONG = 0x80,  // kong added to an exposed pung
  POWER_KONG = POWER_MKONG | POWER_CKONG | POWER_TKONG,
  POWER_TWAIT = 0x100,
  POWER_CWAIT = 0x200,
  POWER_PWAIT = 0x400,
  POWER_REPLACE = 0x800,
};
