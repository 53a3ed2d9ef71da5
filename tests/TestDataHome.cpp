// Every test program's own data home: a fresh temporary folder, named in
// XDG_DATA_HOME before any test runs and removed at exit, so that nothing a
// test writes by default (the engine's writable folder among others) lands
// in the home folder of whoever runs the tests.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TestDataHome {
 public:
  TestDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mahjong-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    setenv("XDG_DATA_HOME", path_.c_str(), 1);
  }
  ~TestDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestDataHome(const TestDataHome&) = delete;
  TestDataHome& operator=(const TestDataHome&) = delete;

 private:
  std::string path_;
};

const TestDataHome home;

}  // namespace
