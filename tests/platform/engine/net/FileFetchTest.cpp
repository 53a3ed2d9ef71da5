/*
 * Runs downloads from the loopback test server into a temporary file and checks how they end:
 * done, failed, too large or stopped. The fixture's fetch passes the limits and a progress
 * callback to fetchToFile, then reads the file back. The tests thus see the outcome together with
 * the bytes that got through.
 */
#include "platform/engine/net/FileFetch.h"

#include "tests/platform/engine/net/HttpPeerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {
namespace {

class FileFetchTest : public test::HttpPeerTest {
 protected:
  // Fetches into a fresh scratch file and answers the outcome; written
  // holds what reached the file.
  static FetchOutcome fetch(const std::string& path, const FetchLimits& limits, std::string& written,
                            const FetchProgress& progress = {}) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    const FetchOutcome outcome = fetchToFile(url(path), file.get(), limits, progress);
    // Writing left the position at the end; C also requires such a move between writing and
    // reading one stream.
    std::rewind(file.get());
    written.clear();
    // c is an int so that EOF stays distinct from a 0xFF byte.
    for (int c; (c = std::fgetc(file.get())) != EOF;) written += char(c);
    return outcome;
  }
};

TEST_F(FileFetchTest, EachBoundEndsTheTransferWithItsOutcome) {
  struct Case {
    const char* what;
    const char* path;
    FetchLimits limits;
    FetchOutcome outcome;
    std::size_t most;  // the most bytes the file may hold
  };
  // An announced 101 bytes is refused before anything is written; unannounced, up to 100 bytes may
  // reach the file before the excess shows.
  const Case cases[] = {
      {"a page", "/text", {}, FetchOutcome::Done, 5},
      {"a redirect is followed", "/moved", {}, FetchOutcome::Done, 5},
      {"an error status writes nothing", "/nothing", {}, FetchOutcome::Failed, 0},
      {"the size bound itself", "/sized/100", {.maxBytes = 100}, FetchOutcome::Done, 100},
      {"one byte past an announced size", "/sized/101", {.maxBytes = 100}, FetchOutcome::TooLarge, 0},
      {"one byte past an unannounced size", "/unsized/101", {.maxBytes = 100}, FetchOutcome::TooLarge, 100},
      {"a drip past the whole time", "/drip", {.totalSeconds = 1}, FetchOutcome::Failed, 39},
      {"a drip below the lowest speed", "/drip", {.lowSpeedBytes = 1000, .lowSpeedSeconds = 1},
       FetchOutcome::Failed, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string written;
    EXPECT_EQ(fetch(c.path, c.limits, written), c.outcome);
    // Timing decides how much of a cut transfer arrives, so it gets an upper bound; a finished one
    // must match exactly.
    EXPECT_LE(written.size(), c.most);
    if (c.outcome == FetchOutcome::Done) {
      EXPECT_EQ(written.size(), c.most);
    }
  }
}

TEST_F(FileFetchTest, TheProgressCallbackSeesTheTotalAndMayStop) {
  std::string written;
  double total = 0;
  EXPECT_EQ(fetch("/sized/3000", {}, written,
                  [&](double announced, double) {
                    // Keeps the largest value, since one call naming the total is enough.
                    // Returning false lets the transfer go on, true stops it.
                    total = std::max(total, announced);
                    return false;
                  }),
            FetchOutcome::Done);
  EXPECT_EQ(total, 3000);
  EXPECT_EQ(fetch("/drip", {}, written, [](double, double received) { return received >= 2; }), FetchOutcome::Stopped);
  EXPECT_LT(written.size(), 40u);
}

}  // namespace
}  // namespace engine
