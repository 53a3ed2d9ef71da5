/*
 * Lists a zip archive once and then unpacks single entries from it through minizip. open() has
 * readDirectory() fill entries_, positions_ and fileNumbers_ side by side, so one index serves all
 * three. openEntry() finds a name there and seeks straight to its place, read() unpacks block by
 * block and closes the entry at its end, and readEntry() chains the two into one vector. One entry
 * is current at a time, and entryOpen_ tells whether it is open.
 */
#include "platform/engine/media/ZipFile.h"

#include "platform/engine/core/Log.h"

#include <unzip.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

unzFile handle(void* archive) { return static_cast<unzFile>(archive); }

// A damaged header may claim any size; grow past this as the data comes.
constexpr std::uint64_t kLargestReservation = 64u << 20;
constexpr std::size_t kChunk = 64u << 10;
// Bit 0 of an entry's general purpose flags, which the zip format sets on encrypted data.
constexpr uLong kEncryptedFlag = 1;

}  // namespace

ZipFile::~ZipFile() { close(); }

bool ZipFile::open(const std::string& path) {
  close();
  archive_ = unzOpen64(path.c_str());
  if (archive_ == nullptr) {
    Log::print("zip: cannot open \"%s\" as a zip archive", path.c_str());
    return false;
  }
  path_ = path;
  if (readDirectory()) return true;
  Log::print("zip: damaged directory in \"%s\"", path.c_str());
  // The walk may have stopped half way; this drops the entries gathered so far together with the
  // handle.
  close();
  return false;
}

bool ZipFile::readDirectory() {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(handle(archive_), &global) != UNZ_OK) return false;
  int status = unzGoToFirstFile(handle(archive_));
  while (status == UNZ_OK) {
    unz_file_info64 info{};
    // The first call only learns the length of the name; the second one, below, copies it.
    if (unzGetCurrentFileInfo64(handle(archive_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return false;
    std::string name(info.size_filename, '\0');
    // The extra byte is for minizip's closing zero, which lands on the string's own terminator.
    if (unzGetCurrentFileInfo64(handle(archive_), &info, name.data(), name.size() + 1, nullptr, 0,
                                nullptr, 0) != UNZ_OK)
      return false;
    unz64_file_pos position{};
    if (unzGetFilePos64(handle(archive_), &position) != UNZ_OK) return false;
    // Worked out before the name is moved into the entry below.
    const bool isFolder = !name.empty() && name.back() == '/';
    entries_.push_back({std::move(name), info.uncompressed_size, info.compressed_size, isFolder});
    positions_.push_back(position.pos_in_zip_directory);
    fileNumbers_.push_back(position.num_of_file);
    status = unzGoToNextFile(handle(archive_));
  }
  // The walk has to end at the end of the list and meet as many entries as the archive announces;
  // a directory cut short counts as damaged.
  return status == UNZ_END_OF_LIST_OF_FILE && entries_.size() == global.number_entry;
}

void ZipFile::close() {
  if (archive_ == nullptr) return;
  // Goes first, while the handle is still valid; it also clears entryOpen_, so a later read() is
  // refused instead of reaching a null archive.
  closeEntry();
  unzClose(handle(archive_));
  archive_ = nullptr;
  path_.clear();
  entries_.clear();
  positions_.clear();
  fileNumbers_.clear();
}

const ZipFile::Entry* ZipFile::findEntry(const std::string& name) const {
  // A linear search, so of two entries with the same name the first is found.
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

bool ZipFile::openEntry(const std::string& name) {
  closeEntry();
  const Entry* entry = archive_ == nullptr ? nullptr : findEntry(name);
  if (entry == nullptr || entry->isFolder) {
    Log::print("zip: no file \"%s\" in \"%s\"", name.c_str(), path_.c_str());
    return false;
  }
  // The distance from the first entry is the index into the two position vectors.
  const std::size_t index = static_cast<std::size_t>(entry - entries_.data());
  unz64_file_pos position{positions_[index], fileNumbers_[index]};
  unz_file_info64 info{};
  if (unzGoToFilePos64(handle(archive_), &position) != UNZ_OK ||
      unzGetCurrentFileInfo64(handle(archive_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    Log::print("zip: cannot find \"%s\" in \"%s\"", name.c_str(), path_.c_str());
    return false;
  }
  if ((info.flag & kEncryptedFlag) != 0) {
    Log::print("zip: \"%s\" in \"%s\" is encrypted", name.c_str(), path_.c_str());
    return false;
  }
  if (unzOpenCurrentFile(handle(archive_)) != UNZ_OK) {
    Log::print("zip: cannot read \"%s\" in \"%s\"", name.c_str(), path_.c_str());
    return false;
  }
  entryOpen_ = true;
  entryName_ = name;
  return true;
}

long ZipFile::read(void* buffer, std::size_t capacity) {
  if (!entryOpen_) {
    Log::print("zip: read with no entry open");
    return -1;
  }
  // minizip answers the count as an int, so one call asks for at most INT_MAX bytes. Pass a
  // capacity above 0: a count of 0 is taken for the end and closes the entry.
  const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(capacity, INT_MAX));
  const int count = unzReadCurrentFile(handle(archive_), buffer, chunk);
  if (count > 0) return count;
  // The checksum is only checked when the entry is closed after its end.
  entryOpen_ = false;
  const int closed = unzCloseCurrentFile(handle(archive_));
  if (count == 0 && closed == UNZ_OK) return 0;
  Log::print("zip: damaged data in \"%s\" of \"%s\"", entryName_.c_str(), path_.c_str());
  return -1;
}

void ZipFile::closeEntry() {
  if (!entryOpen_) return;
  unzCloseCurrentFile(handle(archive_));
  entryOpen_ = false;
}

bool ZipFile::readEntry(const std::string& name, std::vector<std::uint8_t>& out) {
  out.clear();
  if (!openEntry(name)) return false;
  // findEntry() cannot be null once openEntry() succeeded. An entry claiming 5 GiB reserves just
  // 64 MiB here, and the vector grows further only as real data arrives.
  out.reserve(static_cast<std::size_t>(std::min(findEntry(name)->size, kLargestReservation)));
  std::uint8_t chunk[kChunk];
  for (;;) {
    const long count = read(chunk, sizeof chunk);
    if (count == 0) return true;
    if (count < 0) {
      out.clear();
      return false;
    }
    out.insert(out.end(), chunk, chunk + count);
  }
}

bool ZipFile::staysInsideFolder(const std::string& entryName) {
  if (entryName.empty() || entryName.front() == '/' || entryName.front() == '\\') return false;
  if (entryName.size() >= 2 && entryName[1] == ':') return false;
  std::size_t start = 0;
  // Checks one part per turn: "a/../b" yields "a", then "..", and is refused, while "a..b" is a
  // single part and passes. After a closing separator start equals the size, where compare() still
  // accepts an empty part.
  while (start <= entryName.size()) {
    const std::size_t end = std::min(entryName.find_first_of("/\\", start), entryName.size());
    if (entryName.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
