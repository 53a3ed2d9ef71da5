#pragma once
// A growable byte block that only grows, in steps of STEP bytes: the relay
// connection's receive accumulator (BufferBlock, 2048-byte steps). Bytes go
// in at the back and leave at the front.
//
//   BufferBlock block;
//   block.Insert(bytes, n);                  // n, or 0 when it cannot grow
//   if (block.GetBound() >= 8) parse(block.Front());
//   block.Shift(8);                          // drops the first 8 bytes
//
// The block owns its memory and frees it when destroyed; not copyable.

#include <cstdlib>
#include <cstring>

template <unsigned STEP>
class TBufferBlock {
 public:
  TBufferBlock() = default;
  ~TBufferBlock() { std::free(m_block); }
  TBufferBlock(const TBufferBlock&) = delete;
  TBufferBlock& operator=(const TBufferBlock&) = delete;

  // Appends n bytes, growing the block first by whole steps when fewer than
  // n are free ((n - free) / STEP + 1 steps). n, or 0 with nothing stored
  // when it cannot grow.
  unsigned Insert(const void* bytes, unsigned n) {
    const unsigned free = m_capacity - m_bound;
    if (free < n && IncLimit(((n - free) / STEP + 1) * STEP) == 0) return 0;
    if (n > 0) std::memcpy(m_block + m_bound, bytes, n);
    m_bound += n;
    return n;
  }

  // The count of filled bytes.
  unsigned GetBound() const { return m_bound; }
  // The first filled byte (null before the first growth).
  char* Front() const { return m_block; }

  // Drops the first n bytes (all of them when n exceeds the bound); the
  // rest moves to the front. Answers n.
  unsigned Shift(unsigned n) {
    if (n == 0) return 0;
    if (n > m_bound) {
      m_bound = 0;
    } else {
      std::memmove(m_block, m_block + n, m_bound - n);
      m_bound -= n;
    }
    return n;
  }

  // Empties the block and keeps its memory.
  void Clean() { m_bound = 0; }

  // Grows the capacity by n bytes; the new capacity, or 0 when it cannot
  // (the block then stays as it was).
  unsigned IncLimit(unsigned n) {
    if (n > ~0u - m_capacity) return 0;
    char* grown = static_cast<char*>(std::realloc(m_block, m_capacity + n));
    if (!grown) return 0;
    m_block = grown;
    m_capacity += n;
    return m_capacity;
  }

  unsigned capacity() const { return m_capacity; }

 private:
  char* m_block = nullptr;
  unsigned m_capacity = 0;
  unsigned m_bound = 0;
};

using BufferBlock = TBufferBlock<2048>;
