/*
 * Checks the zip reader from opening to closing, on archives built at run time in the scratch
 * folder. A list of FixtureEntry values goes through writeZip into a file, ZipFile opens it, and
 * the tests compare what it lists and reads with that list. Damaged archives start as good ones
 * whose bytes are read back, altered and written again.
 */
#include "platform/engine/media/ZipFile.h"

#include "tests/platform/engine/media/MediaTestFiles.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::readBytes;
using test::scratchPath;
using test::writeBytes;
using Bytes = std::vector<std::uint8_t>;

struct FixtureEntry {
  std::string name;
  std::string content;
  bool deflate;
};

// Writes a small archive with minizip's writer, so that the reader is tested
// against the format's own producer.
void writeZip(const std::string& path, const std::vector<FixtureEntry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const FixtureEntry& entry : entries) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    entry.deflate ? Z_DEFLATED : 0, Z_BEST_COMPRESSION, 0),
              ZIP_OK);
    if (!entry.content.empty()) {
      ASSERT_EQ(zipWriteInFileInZip(zip, entry.content.data(), unsigned(entry.content.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A line takes 25 characters plus the digits of its number, so the text has 400 * 25 + 10 + 180 +
// 900 = 11090 bytes, repetitive enough to shrink well.
std::string longText() {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + " of the packed file\n";
  return text;
}

const std::vector<FixtureEntry>& packEntries() {
  // Tests address these by index, so the order matters: a folder (its name ends in a slash), a
  // stored file, a deflated file and an empty one.
  static const std::vector<FixtureEntry> entries = {
      {"pack/", "", false},
      {"pack/readme.txt", "hello zip", false},
      {"pack/deep/long.txt", longText(), true},
      {"empty.bin", "", true},
  };
  return entries;
}

std::string writePack(const std::string& name) {
  const std::string path = scratchPath(name);
  writeZip(path, packEntries());
  return path;
}

std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ZipFileTest, WalksEveryEntryWithFullNamesSizesAndFolders) {
  ZipFile zip;
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  ASSERT_EQ(zip.entryCount(), 4u);
  const auto& entries = zip.entries();
  EXPECT_EQ(entries[0].name, "pack/");
  EXPECT_TRUE(entries[0].isFolder);
  EXPECT_EQ(entries[1].name, "pack/readme.txt");
  EXPECT_EQ(entries[1].size, 9u);
  EXPECT_EQ(entries[1].compressedSize, 9u);
  EXPECT_FALSE(entries[1].isFolder);
  EXPECT_EQ(entries[2].name, "pack/deep/long.txt");
  EXPECT_EQ(entries[2].size, longText().size());
  EXPECT_LT(entries[2].compressedSize, entries[2].size);
  EXPECT_EQ(entries[3].size, 0u);
  // Comparing addresses shows that findEntry points into the list entries() returns. It wants the
  // full name, so the bare readme.txt finds nothing.
  EXPECT_EQ(zip.findEntry("pack/readme.txt"), &entries[1]);
  EXPECT_EQ(zip.findEntry("readme.txt"), nullptr);
}

TEST(ZipFileTest, ReadsWholeEntriesStoredAndDeflated) {
  ZipFile zip;
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  // One buffer serves three reads of 11090, 9 and 0 bytes, so leftovers of a longer entry would
  // show.
  Bytes bytes;
  ASSERT_TRUE(zip.readEntry("pack/deep/long.txt", bytes));
  EXPECT_EQ(text(bytes), longText());
  ASSERT_TRUE(zip.readEntry("pack/readme.txt", bytes));
  EXPECT_EQ(text(bytes), "hello zip");
  ASSERT_TRUE(zip.readEntry("empty.bin", bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(ZipFileTest, ChunkedReadsEndWithZeroThenNeedANewOpen) {
  ZipFile zip;
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  ASSERT_TRUE(zip.openEntry("pack/deep/long.txt"));
  std::string collected;
  // 7 does not divide 11090: 1584 full chunks leave 2 bytes, so the entry ends inside a chunk.
  char chunk[7];
  long count = 0;
  while ((count = zip.read(chunk, sizeof chunk)) > 0) {
    ASSERT_LE(count, 7);
    collected.append(chunk, std::size_t(count));
  }
  // A negative count would end the loop too; 0 marks the regular end. After it the entry is no
  // longer open, so one more read gives -1.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(collected, longText());
  EXPECT_EQ(zip.read(chunk, sizeof chunk), -1);
}

TEST(ZipFileTest, OpeningAnotherEntryRestartsReading) {
  ZipFile zip;
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  char chunk[5];
  ASSERT_TRUE(zip.openEntry("pack/deep/long.txt"));
  ASSERT_EQ(zip.read(chunk, sizeof chunk), 5);
  ASSERT_TRUE(zip.openEntry("pack/readme.txt"));
  ASSERT_EQ(zip.read(chunk, sizeof chunk), 5);
  // Without a restart the next bytes would be "0 of ", which follow "line " in the long text.
  EXPECT_EQ(std::string(chunk, 5), "hello");
}

TEST(ZipFileTest, RefusesWhatIsNoFileOfTheArchive) {
  ZipFile zip;
  // Filled beforehand, so that finding it empty later proves the failed readEntry cleared it.
  Bytes bytes{1, 2, 3};
  EXPECT_FALSE(zip.openEntry("pack/readme.txt"));
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  EXPECT_FALSE(zip.openEntry("pack/"));
  EXPECT_FALSE(zip.openEntry("missing.txt"));
  EXPECT_FALSE(zip.readEntry("missing.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  char chunk[4];
  EXPECT_EQ(zip.read(chunk, sizeof chunk), -1);
}

TEST(ZipFileTest, CloseForgetsTheArchive) {
  ZipFile zip;
  ASSERT_TRUE(zip.open(writePack("pack.zip")));
  ASSERT_TRUE(zip.openEntry("pack/readme.txt"));
  zip.close();
  EXPECT_FALSE(zip.isOpen());
  EXPECT_EQ(zip.entryCount(), 0u);
  EXPECT_FALSE(zip.openEntry("pack/readme.txt"));
  zip.close();
}

TEST(ZipFileTest, ArchivesThatAreNoZipFailToOpen) {
  const Bytes pack = readBytes(writePack("pack.zip"));
  // A zip's directory and its closing record (22 bytes without a comment) stand at the end of the
  // file. Cutting 30 bytes removes that record and part of the directory; keeping the first half
  // loses the record too.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty file", {}},
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}},
      {"cut before its directory end", Bytes(pack.begin(), pack.end() - 30)},
      {"only its first half", Bytes(pack.begin(), pack.begin() + long(pack.size() / 2))},
  };
  for (const auto& c : cases) {
    const std::string path = scratchPath("bad.zip");
    writeBytes(path, c.bytes);
    ZipFile zip;
    EXPECT_FALSE(zip.open(path)) << c.what;
    EXPECT_FALSE(zip.isOpen()) << c.what;
    EXPECT_EQ(zip.entryCount(), 0u) << c.what;
  }
  ZipFile zip;
  EXPECT_FALSE(zip.open(scratchPath("missing.zip")));
}

// Changes one byte inside the packed data of the first entry whose text
// appears in the archive (or, deflated, the middle of the archive).
Bytes damaged(Bytes archive, const std::string& storedText) {
  const auto found = std::search(archive.begin(), archive.end(), storedText.begin(), storedText.end());
  // A hit means the entry is stored. Flipping 0x20 in its third byte turns "stored" into "stOred":
  // the length stays right and the checksum gives it away.
  if (found != archive.end()) {
    *(found + 2) ^= 0x20;
  } else {
    // The local header has 30 bytes and the name long.txt 8, so the packed data starts at 38 and
    // bytes 60 to 89 lie inside it. The archive must have at least 90 bytes.
    for (std::size_t i = 60; i < 90; ++i) archive[i] ^= 0xA5;
  }
  return archive;
}

TEST(ZipFileTest, DamagedEntryDataFailsTheRead) {
  const struct {
    const char* what;
    std::vector<FixtureEntry> entries;
    const char* name;
  } cases[] = {
      {"stored, checksum", {{"note.txt", "stored words stay plain", false}}, "note.txt"},
      {"deflated, stream", {{"long.txt", longText(), true}}, "long.txt"},
  };
  for (const auto& c : cases) {
    const std::string good = scratchPath("good.zip");
    writeZip(good, c.entries);
    const std::string bad = scratchPath("damaged.zip");
    writeBytes(bad, damaged(readBytes(good), c.entries[0].content));

    ZipFile zip;
    // The directory is untouched, so opening works; the damage shows when the entry is read, and
    // no partial content is handed out.
    ASSERT_TRUE(zip.open(bad)) << c.what;
    Bytes bytes;
    EXPECT_FALSE(zip.readEntry(c.name, bytes)) << c.what;
    EXPECT_TRUE(bytes.empty()) << c.what;
  }
}

TEST(ZipFileTest, EntryNamesThatWouldLeaveTheTargetFolder) {
  // The rule looks at whole path parts: .. is refused even in pack/.., which would end at the
  // folder itself, while ..file and dots...txt are plain names. A backslash separates parts like a
  // slash does.
  const struct {
    const char* name;
    bool inside;
  } cases[] = {
      {"pack/readme.txt", true},
      {"readme.txt", true},
      {"pack/", true},
      {"a/./b.txt", true},
      {"dots...txt", true},
      {"..file", true},
      {"", false},
      {"/etc/passwd", false},
      {"\\windows\\file", false},
      {"C:/file", false},
      {"c:file", false},
      {"..", false},
      {"../up.txt", false},
      {"pack/../../up.txt", false},
      {"pack/..", false},
      {"pack\\..\\up.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ZipFile::staysInsideFolder(c.name), c.inside) << c.name;
}

}  // namespace
}  // namespace engine
