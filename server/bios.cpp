#include "server/bios.h"

void bios::seek(long offset, int dir, biosexception::BIOSEXCEPTION_CODE code) {
  const long size = m_end - m_begin;
  long base = 0;
  switch (dir) {
    case beg: base = 0; break;
    case cur: base = m_cursor - m_begin; break;
    case end: base = size; break;
    default: return;
  }
  // offset may be anything a packet makes of it: compare without adding.
  if (offset < -base || offset > size - base) throw biosexception(code);
  m_cursor = m_begin + (base + offset);
}
