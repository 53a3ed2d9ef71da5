/*
 * Writes through the logging calls and reads the results back as records of text, tag and
 * priority. The fixture's capture exists before a test body runs, so it holds just that test's
 * lines. The tests cover the cut of long lines, the default tag and writing from several threads.
 */
#include "platform/engine/core/Log.h"

#include "tests/app/bridge/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Log;

using Record = LogCapture::Record;

class LogTest : public ::testing::Test {
 protected:
  LogCapture log;
};

TEST_F(LogTest, AnOverlongLineIsCutToTheBuffer) {
  const std::string longText(Log::kBufferSize * 2, 'x');
  // The text alone is twice the buffer, so the exclamation mark falls off too. One place of the
  // buffer is not available to text, hence the size less one below.
  Log::print("%s!", longText.c_str());
  Log::debug(Log::Warn, "debug", "%s", longText.c_str());
  const std::vector<Record> records = log.records();
  ASSERT_EQ(records.size(), 2u);
  for (const Record& r : records) {
    EXPECT_EQ(r.text.size(), Log::kBufferSize - 1);
    EXPECT_EQ(r.text, longText.substr(0, Log::kBufferSize - 1));
  }
}

TEST_F(LogTest, LinesCarryPriorityAndTag) {
  Log::print("%d%%", 100);
  Log::write("50% of %s");
  Log::debug(Log::Debug, "debug", "id=%d", 3);
  // A null tag falls back to the tag that print uses.
  Log::debug(Log::Error, nullptr, "none");
  const std::vector<Record> records = log.records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].text, "100%");
  EXPECT_EQ(records[0].tag, "engine");
  EXPECT_EQ(records[0].priority, Log::Info);
  EXPECT_EQ(records[1].text, "50% of %s");  // written as it is
  EXPECT_EQ(records[2].tag, "debug");
  EXPECT_EQ(records[2].priority, Log::Debug);
  EXPECT_EQ(records[2].text, "id=3");
  EXPECT_EQ(records[3].tag, "engine");
}

TEST_F(LogTest, WorkerThreadsLogWholeLines) {
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([w] {
      for (int i = 0; i < 50; ++i) Log::debug(Log::Info, "worker", "w%d line %d", w, i);
    });
  // Joining first means no worker is still writing when the records are read; 4 workers times 50
  // lines make 200.
  for (std::thread& t : workers) t.join();
  const std::vector<Record> records = log.records();
  EXPECT_EQ(records.size(), 200u);
  for (const Record& r : records) EXPECT_EQ(r.text.rfind("w", 0), 0u);
}

}  // namespace
