#pragma once
// File access for the program's resources and its own files. A resource
// name is looked up along an ordered list of search paths (each kept with
// a trailing "/"); the writable directory holds what the program writes.
//
//   engine::Files& files = engine::Files::instance();
//   files.addSearchPathInFront(files.getWritableDirectory() + "Resources/Downloads/skin/");
//   std::string path = files.fullPathFor("Fonts/font.fnt");   // first folder that has it
//   std::string text;
//   if (files.readFile("SceneData.xml", text)) parse(text);
//
// A name that no search path holds stands for itself (relative to the
// working directory), as does an absolute name. Reading a missing file logs
// "Files: cannot read %s" unless the missing-file notice is switched off.
// Any thread: the lists are guarded.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Files {
 public:
  // The process-wide instance.
  static Files& instance();

  // The search paths in lookup order.
  std::vector<std::string> getSearchPaths() const;
  // Replaces the whole list; a "/" is appended to each non-empty entry
  // that lacks one (an empty entry stands for the working directory).
  void setSearchPaths(const std::vector<std::string>& paths);
  // Puts the path before all others (with a trailing "/").
  void addSearchPathInFront(const std::string& path);
  // Removes the first entry equal to the path (with a trailing "/");
  // false when none is.
  bool removeSearchPath(const std::string& path);

  // The first search path joined with the name that names an existing
  // file; otherwise the name itself. Absolute names are answered as given.
  std::string fullPathFor(const std::string& name) const;

  // The directory for the program's own files, ending with "/"; made (with
  // its parents) on first use. Set by the launcher or by tests; by default
  // $XDG_DATA_HOME/mahjong/ or $HOME/.local/share/mahjong/.
  void setWritableDirectory(const std::string& path);
  std::string getWritableDirectory();

  // Whether a file or a directory exists at the path.
  static bool exists(const std::string& path);
  // The whole file of fullPathFor(name), as bytes; false, out unchanged,
  // when it cannot be read.
  [[nodiscard]] bool readFile(const std::string& name, std::string& out) const;

  // The notice logged for a missing file (on by default).
  void setMissingFileNotice(bool on);
  bool isMissingFileNotice() const;

 private:
  Files() = default;

  mutable std::mutex mutex_;
  std::vector<std::string> searchPaths_;
  std::string writable_;
  bool writableMade_ = false;
  bool notice_ = true;
};

}  // namespace engine
