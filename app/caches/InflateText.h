#pragma once
// zlib-compressed bytes from outside unpacked in one streaming pass under a
// cap, so that neither a large text nor a small bomb costs more than one
// read of what it holds.
//
//   std::string text, error;
//   if (!InflateText(data, length, 16u << 20, text, error)) log(error);

#include <cstddef>
#include <string>

// Unpacks the zlib stream `data` of `length` bytes into `out`. False when
// the stream is corrupt, ends early or unpacks to more than `cap` bytes:
// `error` then says which and `out` is left empty.
bool InflateText(const unsigned char* data, std::size_t length, std::size_t cap, std::string& out,
                 std::string& error);
