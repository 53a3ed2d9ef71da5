/*
 * Finds resource files along an ordered list of folders, reads them whole, and works out and
 * creates the folder for the program's own output. Folder strings pass through withSlash() before
 * they are stored or compared, so a lookup is plain concatenation. One mutex guards the list, the
 * writable folder and the notice switch; it is not recursive, so a method holding it must not call
 * another that locks it.
 */
#include "platform/engine/core/Files.h"

#include "platform/engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

// An empty path stays empty: a lone "/" would turn names relative to the working directory into
// absolute ones.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string defaultWritable() {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the answer is
  // /data/mahjong/.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return withSlash(data) + "mahjong/";
  if (const char* home = std::getenv("HOME"); home && *home)
    return withSlash(home) + ".local/share/mahjong/";
  return "writable/";
}

bool isFile(const std::string& path) {
  // The error_code overload reports a failed lookup as false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Files& Files::instance() {
  static Files files;
  return files;
}

std::vector<std::string> Files::getSearchPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return searchPaths_;
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_.clear();
  for (const std::string& path : paths) searchPaths_.push_back(withSlash(path));
}

void Files::addSearchPathInFront(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_.insert(searchPaths_.begin(), withSlash(path));
}

bool Files::removeSearchPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find(searchPaths_.begin(), searchPaths_.end(), withSlash(path));
  if (it == searchPaths_.end()) return false;
  // Only this entry goes; a path that was added twice is still searched at its second place.
  searchPaths_.erase(it);
  return true;
}

std::string Files::fullPathFor(const std::string& name) const {
  if (name.empty() || name.front() == '/') return name;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + name;
    if (isFile(candidate)) return candidate;
  }
  return name;
}

void Files::setWritableDirectory(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  writable_ = withSlash(path);
  // The new folder has not been made yet, so the next getWritableDirectory() must create it.
  writableMade_ = false;
}

std::string Files::getWritableDirectory() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (writable_.empty()) writable_ = defaultWritable();
  if (!writableMade_) {
    std::error_code error;
    // A directory that already exists is no error here. After a failure writableMade_ stays false,
    // so each later call tries again, and the path is answered all the same.
    std::filesystem::create_directories(writable_, error);
    if (error)
      Log::print("Files: cannot make %s: %s", writable_.c_str(), error.message().c_str());
    else
      writableMade_ = true;
  }
  return writable_;
}

bool Files::exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

bool Files::readFile(const std::string& name, std::string& out) const {
  // Called without holding the lock, since fullPathFor() takes it, as does isMissingFileNotice()
  // below.
  const std::string path = fullPathFor(name);
  std::ifstream in(path, std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so the file type is checked as well.
  if (in && isFile(path)) {
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.bad()) {
      // Swapped only after a complete read, which keeps the caller's text intact on failure.
      out.swap(bytes);
      return true;
    }
  }
  if (isMissingFileNotice()) Log::print("Files: cannot read %s", path.c_str());
  return false;
}

void Files::setMissingFileNotice(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  notice_ = on;
}

bool Files::isMissingFileNotice() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return notice_;
}

}  // namespace engine
