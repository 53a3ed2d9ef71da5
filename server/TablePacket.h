#pragma once
// A table packet is a 16-bit type and a body. The type decides who handles
// it; the type is taken as an unsigned 16-bit number for these ranges.
//
//   0, 256      invalid, refused
//   1-20        framework records (FrameworkRecords.h)
//   21-25       reserved: never sent, ignored
//   26-255      framework types without a record: ignored
//   257-65535   game messages, handed to the game logic (MahMessages.h:
//               513-554 for the mahjong table, 1025-1037 for the game logic)

enum : unsigned short {
  PACKET_INVALID = 0,
  PACKET_FRAMEWORK_FIRST = 1,
  PACKET_FRAMEWORK_LAST_RECORD = 20,
  PACKET_RESERVED_FIRST = 21,
  PACKET_RESERVED_LAST = 25,
  PACKET_FRAMEWORK_LAST = 255,
  PACKET_INVALID_GAME = 256,
  PACKET_GAME_FIRST = 257,
  PACKET_MAH_FIRST = 513,
  PACKET_MAH_LAST = 554,
  PACKET_LOGIC_FIRST = 1025,
  PACKET_LOGIC_LAST = 1037,
};

// Game-logic types without a record of their own.
enum : unsigned short {
  MSG_TEST = 1025,       // one 16-bit number, read and ignored
  MSG_MATCHROOM = 1036,  // one byte, read by the client; this server never sends it
};

// A received body is at most this long: the logic copies it into a buffer of
// this size before dispatching.
constexpr int MAX_RECV_BODY = 10240;
// A sent body is at most this long: the size of the logic's send buffer.
constexpr int MAX_SEND_BODY = 2048;
