#pragma once
// Reads a fuzz input as little-endian words and a run of packets: a
// two-byte type, a two-byte length and the body, the last one cut to the
// bytes that remain. At most kMostPackets a input, so that one input stays
// quick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class PacketStream {
 public:
  static constexpr int kMostPackets = 256;

  struct Packet {
    std::uint16_t type = 0;
    std::vector<char> body;
  };

  PacketStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next four bytes (0 for those past the end).
  std::uint32_t word() { return take(4); }

  // False at the end of the input.
  bool next(Packet& packet) {
    if (size_ - at_ < 4 || read_ == kMostPackets) return false;
    ++read_;
    packet.type = static_cast<std::uint16_t>(take(2));
    const std::size_t length = std::min<std::size_t>(take(2), size_ - at_);
    packet.body.assign(data_ + at_, data_ + at_ + length);
    at_ += length;
    return true;
  }

 private:
  std::uint32_t take(int bytes) {
    std::uint32_t value = 0;
    for (int n = 0; n < bytes && at_ < size_; ++n) value |= std::uint32_t{data_[at_++]} << (8 * n);
    return value;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  int read_ = 0;
};
