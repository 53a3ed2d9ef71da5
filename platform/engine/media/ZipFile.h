#pragma once
// Read access to a zip archive (minizip): the list of its entries, read
// once at open, and the data of one entry at a time, in chunks or whole.
//
//   engine::ZipFile zip;
//   if (!zip.open(path)) return;                 // missing or corrupt: logged
//   for (const engine::ZipFile::Entry& entry : zip.entries()) {
//     if (entry.isFolder || !engine::ZipFile::staysInsideFolder(entry.name)) continue;
//     std::vector<std::uint8_t> bytes;
//     if (!zip.readEntry(entry.name, bytes)) return;   // damaged data: logged
//   }
//
// The ZipFile owns the open archive and closes it when destroyed; entries
// are valid until close(). Not for use from two threads at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ZipFile {
 public:
  // One entry of the archive's directory.
  struct Entry {
    std::string name;                  // full name inside the archive, '/' separated
    std::uint64_t size = 0;            // bytes once unpacked
    std::uint64_t compressedSize = 0;  // bytes in the archive
    bool isFolder = false;             // the name ends in '/'
  };

  ZipFile() = default;
  ~ZipFile();
  ZipFile(const ZipFile&) = delete;
  ZipFile& operator=(const ZipFile&) = delete;

  // Opens the archive and reads its whole directory. False, with one log
  // line, when the file is missing, is no zip archive or its directory is
  // damaged; the ZipFile is then closed. Opening again closes the previous
  // archive first.
  [[nodiscard]] bool open(const std::string& path);

  // Closes the archive (and an entry being read); nothing when closed.
  void close();

  bool isOpen() const { return archive_ != nullptr; }

  // The entries in the archive's order; empty when closed.
  std::size_t entryCount() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }

  // The entry of that exact name, or null.
  const Entry* findEntry(const std::string& name) const;

  // Starts reading the named entry for read(); an entry already being read
  // is closed first. False, with one log line, for a missing name, a
  // folder, an encrypted entry, or a closed archive.
  bool openEntry(const std::string& name);

  // Reads the next bytes of the open entry into the buffer (at most
  // capacity). Answers the count read; 0 at the end, once the whole entry
  // was read and its checksum matched; -1, with one log line, on damaged
  // data, a checksum mismatch or no open entry. After 0 or -1 the entry is
  // closed.
  long read(void* buffer, std::size_t capacity);

  // Stops reading the open entry; nothing when none is open.
  void closeEntry();

  // Reads the whole named entry into out (replacing its contents). False
  // when openEntry or read fails; out is then empty.
  [[nodiscard]] bool readEntry(const std::string& name, std::vector<std::uint8_t>& out);

  // Whether a file unpacked under this entry name stays inside the target
  // folder: not empty, not absolute ('/', '\' or a drive letter first) and
  // no ".." among its parts ('/' and '\' both separate parts). Callers that
  // unpack skip the entries for which this is false.
  static bool staysInsideFolder(const std::string& entryName);

 private:
  bool readDirectory();

  void* archive_ = nullptr;  // minizip's unzFile
  std::string path_;
  std::vector<Entry> entries_;
  // Where each entry's header sits, parallel to entries_, for quick seeks.
  std::vector<std::uint64_t> positions_;
  std::vector<std::uint64_t> fileNumbers_;
  bool entryOpen_ = false;
  std::string entryName_;
};

}  // namespace engine
