#pragma once
// A blocking fetch of one address into an open file on the calling thread,
// through libcurl with the program's transfer options (CurlOptions.h),
// redirects followed (at most kMaxRedirects), and the bounds the caller
// gives: a connect time, a whole-transfer time, a lowest speed held over a
// time, and a size. Whatever was written before a failure stays in the file;
// the caller decides what to keep.
//
//   engine::FetchLimits limits;
//   limits.totalSeconds = 5;
//   limits.maxBytes = 2 << 20;
//   const engine::FetchOutcome outcome = engine::fetchToFile(url, file, limits);
//   if (outcome != engine::FetchOutcome::Done) discard();
//
// The progress callback, when given, gets the announced total (0 while it
// is unknown) and the bytes received at each of libcurl's reports and
// answers true to stop the transfer.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace engine {

// Each bound is off when 0.
struct FetchLimits {
  long connectSeconds = 0;
  long totalSeconds = 0;
  // The transfer fails when it stays below lowSpeedBytes a second for
  // lowSpeedSeconds.
  long lowSpeedBytes = 0;
  long lowSpeedSeconds = 0;
  // A larger answer fails, announced or not, once the bound is passed.
  std::uint64_t maxBytes = 0;
};

enum class FetchOutcome {
  Done,      // the whole answer was written, with a status below 400
  Failed,    // no connection, an error status, a bound of time passed, or a write failed
  Stopped,   // the progress callback stopped it
  TooLarge,  // the answer is larger than maxBytes
};

inline constexpr long kMaxRedirects = 5;

using FetchProgress = std::function<bool(double total, double received)>;

// Fetches url into file (open for writing, not closed). A failure is
// logged with libcurl's reason.
FetchOutcome fetchToFile(const std::string& url, std::FILE* file, const FetchLimits& limits,
                         const FetchProgress& progress = {});

}  // namespace engine
