#pragma once
// A folder of the fuzz process's own in front of the engine's search paths,
// where each input is written under the file name its loader reads.
#include "platform/engine/core/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class FuzzFolder {
 public:
  // `writable` also makes it the writable folder, for loaders that write
  // their file back.
  FuzzFolder(const char* target, bool writable)
      : path_((std::filesystem::temp_directory_path() / (std::string(target) + "_" + std::to_string(getpid())))
                  .string() +
              "/") {
    std::filesystem::create_directories(path_);
    engine::Files::instance().addSearchPathInFront(path_);
    if (writable) engine::Files::instance().setWritableDirectory(path_);
  }

  void write(const char* name, const std::string& text) const {
    std::ofstream file(path_ + name, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
