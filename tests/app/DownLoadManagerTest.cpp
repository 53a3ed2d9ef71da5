// Resource downloads against the scripted web services: what the listener
// hears, frame by frame, and what ends up below the writable directory.

#include "app/http/DownLoadManager.h"
#include "app/http/DownLoadManagerLitener.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "tests/app/DownloadFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Records every listener call as "Name(args)", with the frame it came in.
class RecordingListener : public DownLoadManagerLitener {
 public:
  // Only the outcome calls are kept here. Percents go to a list of their own, because how many
  // arrive depends on timing and would make exact comparisons impossible.
  std::vector<std::string> calls;
  std::vector<int> percents;
  // Gets one entry for a call of either kind, in the order they came, so it is as long as the
  // calls and the percents together.
  std::vector<int> frames;
  int frame = 0;             // the frame being stepped, 0 outside a step
  // May be left empty. A test can set it to act from inside the success call, even to delete the
  // manager.
  std::function<void(DownLoadManager*)> onSuccess;

  // The kind is written as its number, so a cancelled transfer reads "OnError(2)".
  void OnError(DownLoadManager*, DownLoadManager::ErrorCode kind) override {
    add("OnError(" + std::to_string(kind) + ")");
  }
  void OnProgress(DownLoadManager*, int percent) override {
    percents.push_back(percent);
    frames.push_back(frame);
  }
  void OnUncompress(DownLoadManager*) override { add("OnUncompress"); }
  void OnSuccess(DownLoadManager* manager) override {
    // Recorded before the hook runs, since the hook may delete the manager and the outcome must
    // already be noted.
    add("OnSuccess");
    if (onSuccess) onSuccess(manager);
  }

  // Looks at the last call alone. After a pause, the recorded OnError keeps this true until a
  // further call arrives, so a test that resumes has to wait for the number of calls instead.
  bool finished() const {
    return !calls.empty() && (calls.back() == "OnSuccess" || calls.back().rfind("OnError", 0) == 0);
  }

 private:
  void add(const std::string& call) {
    calls.push_back(call);
    frames.push_back(frame);
  }
};

// The alphabet over and over, so bytes(28) ends in "ab". Unlike a single repeated letter, it shows
// a piece that was lost or put in the wrong place.
std::string bytes(std::size_t count) {
  std::string text(count, 'x');
  for (std::size_t i = 0; i < count; ++i) text[i] = char('a' + i % 26);
  return text;
}

Json::Value entry(const std::string& path) {
  Json::Value value(Json::objectValue);
  value["path"] = path;
  return value;
}

// Takes a list of pairs rather than a map, because the order of the entries matters and some cases
// need the same name twice.
Json::Value zipEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  Json::Value list(Json::arrayValue);
  for (const auto& [name, text] : entries) {
    Json::Value pair(Json::arrayValue);
    pair.append(name);
    pair.append(text);
    list.append(pair);
  }
  return list;
}

// Works on its own copy and adds the piece size and the delay as a two-element array. Tests use it
// to stretch a transfer so that they can act while it is still running.
Json::Value paced(Json::Value value, int piece, double seconds) {
  value["pace"] = Json::Value(Json::arrayValue);
  value["pace"].append(piece);
  value["pace"].append(seconds);
  return value;
}

// A loopback port nobody listens on.
int closedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The address starts zeroed, so the port is 0 and the system picks a free one when the socket is
  // bound. It is then read back, and closing the socket leaves nobody to answer there.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(s);
  // The port is stored in network byte order and has to be turned round before it is written into
  // a URL.
  return ntohs(address.sin_port);
}

}  // namespace

class DownLoadManagerTest : public DownloadFixture {
 protected:
  void TearDown() override {
    step();  // the release pool frees what the managers left
    DownloadFixture::TearDown();
  }

  // One frame, with the listener told which.
  void step() {
    // Counting starts at 1, so that 0 can stand for a call made outside a step. The count belongs
    // to the fixture and runs on when a test replaces its listener.
    listener.frame = ++frames;
    engine::Director::getInstance().step(1.0f / 60);
    listener.frame = 0;
  }

  // Steps frames until the condition holds (false after a generous bound,
  // so that a fault shows as a failure rather than a hang).
  bool stepUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first step, so no frame passes if it already holds.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      step();
      // Gives the worker thread time to move on between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool waitForBytes(const std::string& name) {
    const fs::path file = root / name;
    return stepUntil([&] {
      std::error_code error;
      // On failure the size comes back as the largest possible number, which is above 0, so the
      // error must be checked as well. The call stands on the left because it sets the error that
      // the right side reads.
      return fs::file_size(file, error) > 0 && !error;
    });
  }

  // The manager is given a plain pointer to the fixture's listener, which outlives the managers
  // that tests hold as locals.
  std::unique_ptr<DownLoadManager> make() {
    auto manager = std::make_unique<DownLoadManager>();
    manager->SetDelegate(&listener);
    return manager;
  }

  static int requestsOf(const std::string& path) {
    int count = 0;
    // Each comparison adds 1 or 0, so this counts the requests whose path is exactly the given
    // one.
    for (const Json::Value& request : WebPeerProcess::requests()) count += request["path"].asString() == path;
    return count;
  }

  RecordingListener listener;
  int frames = 0;
};

// One row of the outcome table. In the rows, error 0 comes with a storage name that is refused
// before a request is made, 1 with a failed transfer or an error status, and 3 with a pack that
// was fetched but could not be unpacked.
struct OutcomeCase {
  const char* what;
  Json::Value script;  // the peer's answer for /dl
  std::string name;    // the storage name
  std::string url;     // empty: the peer's /dl
  std::vector<std::string> calls;
  // Requests the peer must have seen for /dl. A 0 shows that the manager gave up before asking, or
  // that the row's URL leads to the closed port.
  int requests;
  std::vector<std::string> present;  // below the writable directory
  std::vector<std::string> absent;   // relative to the writable directory
  // Empty for a plain file, a failed download or a pack without an XML file at its top level.
  std::string zipXmlName;
};

// All rows share one writable folder and run in order, so what one leaves is there for the next.
// Several failing packs use the folder p in turn, and each must leave the folder itself but none
// of its entries and no zip.
TEST_F(DownLoadManagerTest, OutcomeOfEachKindOfDownload) {
  // These three are obstacles for later rows: a folder where a file should go, a file where a
  // folder should go, and a file of the user's that a pack at the top level must not replace.
  fs::create_directories(root / "plain");
  std::ofstream(root / "file") << "a file";
  std::ofstream(root / "settings.properties") << "mine";
  const auto zipped = [](std::vector<std::pair<std::string, std::string>> entries) {
    Json::Value value = entry("/dl");
    value["zip"] = zipEntries(entries);
    return value;
  };
  Json::Value plain = paced(entry("/dl"), 5000, 0.005);
  plain["body"] = bytes(50000);
  Json::Value missing = entry("/dl");
  // The page has a body like a real download, so only the status can make it fail.
  missing["status"] = 404;
  missing["body"] = "no such file";
  Json::Value corrupt = entry("/dl");
  // Starts with the signature of a zip entry but has no valid archive after it, so the failure has
  // to come from unpacking.
  corrupt["body"] = "PK\x03\x04 this is no archive";
  const std::string closed = "http://127.0.0.1:" + std::to_string(closedPort()) + "/dl";
  const std::vector<OutcomeCase> cases = {
      {"a plain file is kept", plain, "files/plain.bin", "", {"OnSuccess"}, 1, {"files/plain.bin"}, {}, ""},
      {"a pack unpacks beside its zip, which goes, and names its top-level XML",
       zipped({{"dir/", ""}, {"dir/x.xml", "<x/>"}, {"pack.xml", "<p/>"}, {"dir/sub/", ""},
               {"dir/sub/y.txt", "y"}, {"late.xml", "<l/>"}}),
       "packs/a/b.zip", "", {"OnUncompress", "OnSuccess"}, 1,
       {"packs/a/dir/x.xml", "packs/a/pack.xml", "packs/a/dir/sub/y.txt", "packs/a/late.xml"},
       {"packs/a/b.zip"}, "pack.xml"},
      {"a pack without folder entries makes the folders its files need",
       zipped({{"dir/x.xml", "<x/>"}, {"dir/sub/deep/y.txt", "y"}, {"top.xml", "<t/>"}}),
       "packs/n/p.zip", "", {"OnUncompress", "OnSuccess"}, 1,
       {"packs/n/dir/x.xml", "packs/n/dir/sub/deep/y.txt", "packs/n/top.xml"}, {"packs/n/p.zip"},
       "top.xml"},
      {"a folder entry below folders without entries",
       zipped({{"a/b/", ""}, {"a/b/c.txt", "c"}}), "packs/f/p.zip", "",
       {"OnUncompress", "OnSuccess"}, 1, {"packs/f/a/b/c.txt"}, {"packs/f/p.zip"}, ""},
      {"an entry whose folder is a file of the pack", zipped({{"f", "file"}, {"f/x.txt", "x"}}),
       "p/g.zip", "", {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/g.zip", "p/f", "p/f/x.txt"}, ""},
      {"an error page is no file", missing, "files/missing.bin", "", {"OnError(1)"}, 1, {}, {}, ""},
      {"a refused connection", entry("/dl"), "files/none.bin", closed, {"OnError(1)"}, 0, {}, {}, ""},
      {"a folder in the file's place", entry("/dl"), "plain", "", {"OnError(0)"}, 0, {}, {}, ""},
      {"a file in a folder's place", entry("/dl"), "file/x.bin", "", {"OnError(0)"}, 0, {}, {}, ""},
      {"a storage name above the folder", entry("/dl"), "../out.bin", "", {"OnError(0)"}, 0, {}, {"../out.bin"}, ""},
      {"a storage name climbing back", entry("/dl"), "a/../../up.bin", "", {"OnError(0)"}, 0, {},
       {"../up.bin", "a"}, ""},
      {"an absolute storage name", entry("/dl"), "/tmp/downloads-abs.bin", "", {"OnError(0)"}, 0, {}, {}, ""},
      {"an entry above the folder", zipped({{"good.txt", "g"}, {"../x", "x"}}), "p/e.zip", "",
       {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/good.txt", "x", "p/e.zip"}, ""},
      {"an absolute entry", zipped({{"good.txt", "g"}, {"/abs", "x"}}), "p/e.zip", "",
       {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/good.txt", "p/abs", "p/e.zip"}, ""},
      {"an entry with a backslash", zipped({{"good.txt", "g"}, {"a\\b", "x"}}), "p/e.zip", "",
       {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/good.txt", "p/a\\b", "p/e.zip"}, ""},
      {"a corrupt zip", corrupt, "p/c.zip", "", {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/c.zip"}, ""},
      {"folders with no entries of their own are made",
       zipped({{"dir/x.xml", "<x/>"}, {"dir/sub/y.txt", "y"}, {"pack.xml", "<p/>"}}), "q/f.zip", "",
       {"OnUncompress", "OnSuccess"}, 1, {"q/dir/x.xml", "q/dir/sub/y.txt", "q/pack.xml"}, {"q/f.zip"}, "pack.xml"},
      {"a name met twice", zipped({{"a.txt", "1"}, {"a.txt", "2"}}), "p/d.zip", "", {"OnUncompress", "OnError(3)"},
       1, {"p"}, {"p/a.txt", "p/d.zip"}, ""},
      {"a name holding a zero byte", zipped({{"a.txt", "1"}, {std::string("b.txt\0.xml", 11), "2"}}), "p/z.zip",
       "", {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/a.txt", "p/b.txt", "p/z.zip"}, ""},
      {"a pack failing halfway leaves nothing of itself",
       zipped({{"new/good.txt", "g"}, {"new/good.txt/x", "x"}}), "p/h.zip", "", {"OnUncompress", "OnError(3)"}, 1,
       {"p"}, {"p/new", "p/h.zip"}, ""},
      {"a pack unpacking to more than a hundred times its size",
       zipped({{"small.txt", "s"}, {"bomb.txt", std::string(2000000, 'z')}}), "p/b.zip", "",
       {"OnUncompress", "OnError(3)"}, 1, {"p"}, {"p/small.txt", "p/bomb.txt", "p/b.zip"}, ""},
      {"a pack at the top of the writable folder", zipped({{"settings.properties", "theirs"}}), "top.zip", "",
       {"OnError(0)"}, 0, {"settings.properties"}, {"top.zip"}, ""},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the script, so that the request count starts at 0 and the new answer
    // is the one in force.
    WebPeerProcess::control("/_reset", "");
    WebPeerProcess::script(c.script);
    // Assigning a fresh listener empties the records but keeps the object's address, which is the
    // one the manager gets on the next line.
    listener = RecordingListener();
    const auto manager = make();
    manager->Start((c.url.empty() ? WebPeerProcess::url("/dl") : c.url).c_str(), c.name.c_str());
    // A timeout ends the whole test here, since the checks below mean nothing without an outcome.
    ASSERT_TRUE(stepUntil([&] { return listener.finished(); }));
    EXPECT_THAT(listener.calls, ElementsAreArray(c.calls));
    EXPECT_EQ(requestsOf("/dl"), c.requests);
    // Folders count as existing too, which is how the rows listing only "p" are checked.
    for (const std::string& file : c.present) EXPECT_TRUE(fs::exists(root / file)) << file;
    for (const std::string& file : c.absent) EXPECT_FALSE(fs::exists(root / file)) << file;
    EXPECT_FALSE(fs::exists("/tmp/downloads-abs.bin"));
    // An entry named ../x could be resolved against the pack's folder or against the writable one.
    // The row's own list covers the first place and this line the second.
    EXPECT_FALSE(fs::exists(root.parent_path() / "x"));
    // The name must still be readable after the outcome has been delivered.
    EXPECT_EQ(manager->GetZipXmlName(), c.zipXmlName);
  }
  // Contents are read after the last row, so these lines also show that no later row disturbed an
  // earlier result.
  EXPECT_EQ(read(root / "files/plain.bin"), bytes(50000));
  EXPECT_EQ(read(root / "packs/a/dir/sub/y.txt"), "y");
  // Still the text written at the start: the pack holding a file of the same name was refused
  // without a request.
  EXPECT_EQ(read(root / "settings.properties"), "mine");
  EXPECT_EQ(read(root / "packs/n/dir/sub/deep/y.txt"), "y");
}

// Messages are handed over inside a frame, at most one per frame, while the transfer runs on its
// own. The body is slowed so that many percents arise before it ends.
TEST_F(DownLoadManagerTest, ProgressRisesByWholePercentsOneMessageAFrameInsideSteps) {
  Json::Value script = paced(entry("/dl"), 1000, 0.002);
  script["body"] = bytes(100000);
  WebPeerProcess::script(script);
  const auto manager = make();
  manager->Start(WebPeerProcess::url("/dl").c_str(), "p.bin");
  // The worker runs on, but nothing reaches the listener between frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_THAT(listener.calls, IsEmpty());
  EXPECT_THAT(listener.percents, IsEmpty());
  ASSERT_TRUE(stepUntil([&] { return listener.finished(); }));
  EXPECT_THAT(listener.calls, ElementsAre("OnSuccess"));
  ASSERT_FALSE(listener.percents.empty());
  // Strictly rising, so a percent is not reported twice even when several pieces fall within it.
  for (std::size_t i = 1; i < listener.percents.size(); ++i) EXPECT_GT(listener.percents[i], listener.percents[i - 1]);
  // A first start may report 0 (the size known, no byte yet); only Resume
  // starts from 0 as the last percent.
  EXPECT_GE(listener.percents.front(), 0);
  EXPECT_EQ(listener.percents.back(), 100);
  // Covers percents and outcome together. Frames 4, 6, 7 pass, while 4, 6, 6 fail because two
  // messages shared a frame.
  for (std::size_t i = 0; i < listener.frames.size(); ++i) {
    EXPECT_GT(listener.frames[i], 0) << "a call outside a step";
    if (i > 0) {
      EXPECT_GT(listener.frames[i], listener.frames[i - 1]) << "two messages in one frame";
    }
  }
}

// Runs the same pause and resume twice, once with the size announced and once without. Only the
// first can give percents, but both must stop early and both must end with the complete file.
TEST_F(DownLoadManagerTest, PauseStopsTransfersOfKnownAndUnknownSizeAndResumeStartsAgain) {
  for (const bool length : {true, false}) {
    SCOPED_TRACE(length ? "with a length" : "without a length");
    WebPeerProcess::control("/_reset", "");
    Json::Value script = paced(entry("/dl"), 1000, 0.01);
    script["body"] = bytes(100000);
    script["nolength"] = !length;
    WebPeerProcess::script(script);
    listener = RecordingListener();
    const auto manager = make();
    const std::string name = length ? "sized.bin" : "sizeless.bin";
    manager->Start(WebPeerProcess::url("/dl").c_str(), name.c_str());
    // Waits until the file has content, so that the cancel meets a transfer in progress and not
    // one still to begin.
    ASSERT_TRUE(waitForBytes(name));
    manager->Cancel();
    // The pause shows at once, while the matching OnError(2) arrives only with a later frame.
    EXPECT_TRUE(manager->isPause());
    ASSERT_TRUE(stepUntil([&] { return listener.finished(); }));
    EXPECT_THAT(listener.calls, ElementsAre("OnError(2)"));
    // The part received so far stays on disk after the pause.
    EXPECT_LT(fs::file_size(root / name), 100000u);
    // Marks where the second run's percents will begin in the list.
    const std::size_t before = listener.percents.size();
    if (length) {
      EXPECT_GT(before, 0u);
    } else {
      EXPECT_EQ(before, 0u);  // no size, no percent
    }

    manager->Resume();
    EXPECT_FALSE(manager->isPause());
    // Waits for a second call, because the error left by the pause already makes the listener
    // count as finished.
    ASSERT_TRUE(stepUntil([&] { return listener.calls.size() == 2; }));
    EXPECT_THAT(listener.calls, ElementsAre("OnError(2)", "OnSuccess"));
    // Resuming fetches the file anew with a second request, so the result must be the exact body
    // and not the old part with a whole copy behind it.
    EXPECT_EQ(read(root / name), bytes(100000));
    EXPECT_EQ(requestsOf("/dl"), 2);
    if (length) {
      ASSERT_GT(listener.percents.size(), before);
      // Compares the first percent after the resume with the last before the pause, for example 0
      // after 14.
      EXPECT_LT(listener.percents[before], listener.percents[before - 1]) << "progress starts again";
      EXPECT_EQ(listener.percents.back(), 100);
    }
  }
}

// While a transfer runs, a second start and a resume are both ignored. The address and the name
// must stay those of the first start, and the second file must not be created.
TEST_F(DownLoadManagerTest, StartWhileRunningDoesNothing) {
  Json::Value script = paced(entry("/dl"), 1000, 0.005);
  script["body"] = bytes(40000);
  WebPeerProcess::script(script);
  const auto manager = make();
  manager->Start(WebPeerProcess::url("/dl").c_str(), "first.bin");
  manager->Start(WebPeerProcess::url("/other").c_str(), "second.bin");
  manager->Resume();
  ASSERT_TRUE(stepUntil([&] { return listener.finished(); }));
  EXPECT_THAT(listener.calls, ElementsAre("OnSuccess"));
  EXPECT_EQ(manager->GetPackageUrl(), WebPeerProcess::url("/dl"));
  EXPECT_EQ(manager->GetStorageName(), "first.bin");
  EXPECT_EQ(requestsOf("/dl"), 1);
  EXPECT_EQ(requestsOf("/other"), 0);
  EXPECT_FALSE(fs::exists(root / "second.bin"));
}

TEST_F(DownLoadManagerTest, AnEmptyUrlStartsNothing) {
  const auto manager = make();
  manager->Start("", "dir/empty.bin");
  // A few frames give a wrongly queued message the chance to arrive before the silence is checked.
  for (int i = 0; i < 5; ++i) step();
  EXPECT_THAT(listener.calls, IsEmpty());
  EXPECT_TRUE(fs::is_directory(root / "dir")) << "the name's folders are made with the name";
  EXPECT_FALSE(fs::exists(root / "dir/empty.bin"));
}

// Each download has its own path, file, listener and tag, and its body is one byte longer than the
// one before, so results that were mixed up between managers do not match.
TEST_F(DownLoadManagerTest, TenDownloadsRunInParallel) {
  for (int i = 0; i < 10; ++i) {
    Json::Value script = paced(entry("/dl" + std::to_string(i)), 2000, 0.005);
    script["body"] = bytes(20000 + i);
    WebPeerProcess::script(script);
  }
  // Declared before the managers, so destroyed after them; the managers hold plain pointers to
  // these. Keeping each listener on the heap also leaves its address unchanged when the list
  // grows.
  std::vector<std::unique_ptr<RecordingListener>> listeners;
  std::vector<std::unique_ptr<DownLoadManager>> managers;
  for (int i = 0; i < 10; ++i) {
    listeners.push_back(std::make_unique<RecordingListener>());
    managers.push_back(std::make_unique<DownLoadManager>());
    managers.back()->SetDelegate(listeners.back().get());
    managers.back()->SetTag(i);
    managers.back()->Start(WebPeerProcess::url("/dl" + std::to_string(i)).c_str(),
                           ("many/" + std::to_string(i) + ".bin").c_str());
  }
  // The same frames serve all ten, and the wait ends only when the slowest has its outcome.
  ASSERT_TRUE(stepUntil([&] {
    for (const auto& l : listeners) {
      if (!l->finished()) return false;
    }
    return true;
  }));
  for (int i = 0; i < 10; ++i) {
    EXPECT_THAT(listeners[i]->calls, ElementsAre("OnSuccess")) << i;
    EXPECT_EQ(read(root / ("many/" + std::to_string(i) + ".bin")), bytes(20000 + i)) << i;
    EXPECT_EQ(managers[i]->GetTag(), i);
  }
}

// Deleting a manager must stop its transfer and drop messages already waiting for the next frame.
TEST_F(DownLoadManagerTest, AManagerDeletedMidTransferStopsAndIsNeverHeardAgain) {
  Json::Value script = paced(entry("/dl"), 1000, 0.01);
  script["body"] = bytes(100000);
  WebPeerProcess::script(script);
  auto manager = make();
  manager->Start(WebPeerProcess::url("/dl").c_str(), "gone.bin");
  ASSERT_TRUE(waitForBytes("gone.bin"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // progress queued, not delivered
  // Counted before the deletion and again after ten frames, so a queued message delivered later
  // would raise the sum.
  const std::size_t heard = listener.percents.size() + listener.calls.size();
  manager.reset();
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(listener.percents.size() + listener.calls.size(), heard);
  // The file must stay short of its full size. Had the worker carried on unseen, it would have
  // kept growing.
  EXPECT_LT(fs::file_size(root / "gone.bin"), 100000u);
}

TEST_F(DownLoadManagerTest, AManagerMayBeDeletedFromItsOwnSuccessCall) {
  Json::Value script = entry("/dl");
  script["zip"] = zipEntries({{"a.xml", "<a/>"}});
  WebPeerProcess::script(script);
  // Ownership is given up because the success hook deletes the manager; a smart pointer still
  // holding it would delete it a second time.
  DownLoadManager* manager = make().release();
  std::string xml;
  listener.onSuccess = [&](DownLoadManager* done) {
    // The name has to be copied out first, as the manager is gone after the next line.
    xml = done->GetZipXmlName();
    delete done;
  };
  manager->Start(WebPeerProcess::url("/dl").c_str(), "own/p.zip");
  // From here on the test may ask only the listener, since the manager no longer exists once the
  // success call has run.
  ASSERT_TRUE(stepUntil([&] { return listener.finished(); }));
  // Further frames would expose anything in the engine that still reached for the deleted manager.
  for (int i = 0; i < 5; ++i) step();
  EXPECT_THAT(listener.calls, ElementsAre("OnUncompress", "OnSuccess"));
  EXPECT_EQ(xml, "a.xml");
  EXPECT_TRUE(fs::exists(root / "own/a.xml"));
  EXPECT_FALSE(fs::exists(root / "own/p.zip"));
}
