#pragma once
// One complete received relay packet: its command, its body length and the
// body, still enciphered until the receive hook deciphers it in place. The
// relay connection owns every packet and recycles them; the bytes behind
// the body's length are always zero.

struct PACKET {
  static constexpr unsigned short MAX_BODY = 16384;

  unsigned short command = 0;
  unsigned short length = 0;
  // Aligned, the cipher runs over the body word by word at full speed.
  alignas(16) char body[MAX_BODY] = {};
};
