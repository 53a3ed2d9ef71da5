#include "app/http/DownLoadManager.h"

#include "app/http/DownLoadManagerLitener.h"
#include "app/bridge/AndroidLog.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/media/ZipFile.h"
#include "platform/engine/net/FileFetch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr const char* LOG_TAG = "DownLoadManager";
constexpr std::size_t CHUNK_BYTES = 8192;
constexpr std::size_t MAX_ENTRY_NAME = 512;
// A stalled peer is dropped after a minute; a slow one after half an hour,
// which still lets an update package of some tens of MiB come over a poor
// line.
constexpr engine::FetchLimits TRANSFER_LIMITS{
    .connectSeconds = 30, .totalSeconds = 30 * 60, .lowSpeedBytes = 1, .lowSpeedSeconds = 60};
// What a pack may unpack to: 256 MiB in all, and at most 100 times the
// archive's own size (pictures barely compress, texts some ten times).
constexpr std::uint64_t MAX_UNPACKED_BYTES = 256u << 20;
constexpr std::uint64_t MAX_UNPACK_RATIO = 100;

bool isZip(const std::string& path) { return path.find(".zip") != std::string::npos; }

// A name written below a folder must stay there: the engine's test, no
// backslash either, which some platforms take for a separator, and no zero
// byte, where the file system would cut the name that was checked.
bool staysInside(const std::string& name) {
  return engine::ZipFile::staysInsideFolder(name) && name.find('\\') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// A pack unpacks beside itself: one stored at the top of the writable
// folder would unpack over the program's own files there (its settings).
bool hasFolderOfItsOwn(const std::string& name) { return !isZip(name) || name.find('/') != std::string::npos; }

// Every entry is checked before anything is written: one entry that would
// leave the folder, a name met twice (the second would overwrite the first
// unseen) or sizes past the pack's allowance refuse the whole pack.
bool acceptable(const std::vector<engine::ZipFile::Entry>& entries, std::uint64_t allowed) {
  std::set<std::string> names;
  std::uint64_t total = 0;
  for (const engine::ZipFile::Entry& entry : entries) {
    if (entry.name.size() > MAX_ENTRY_NAME || !staysInside(entry.name) || !names.insert(entry.name).second)
      return false;
    if (entry.size > allowed - total) return false;
    total += entry.size;
  }
  return true;
}

// What one unpacking wrote: removed again unless kept, so that a pack that
// fails halfway leaves nothing of itself.
class Unpacked {
 public:
  Unpacked() = default;
  Unpacked(const Unpacked&) = delete;
  Unpacked& operator=(const Unpacked&) = delete;
  ~Unpacked() {
    if (kept_) return;
    std::error_code error;
    for (const std::string& file : files_) std::filesystem::remove(file, error);
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) std::filesystem::remove(*folder, error);
  }

  // Makes the folder unless it is there; one made here is removed with the rest.
  bool makeFolder(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (!DownLoadManager::createDirectory(path.c_str())) return false;
    folders_.push_back(path);
    return true;
  }

  void wrote(const std::string& file) { files_.push_back(file); }
  void keep() { kept_ = true; }

 private:
  std::vector<std::string> files_;
  std::vector<std::string> folders_;
  bool kept_ = false;
};

// Copies the open entry into out while the bytes stay within the budget,
// which shrinks by what was copied.
bool copyEntry(engine::ZipFile& zip, std::FILE* out, std::uint64_t& budget) {
  std::vector<char> chunk(CHUNK_BYTES);
  for (long count; (count = zip.read(chunk.data(), chunk.size())) != 0;) {
    if (count < 0 || std::uint64_t(count) > budget) return false;
    budget -= std::uint64_t(count);
    if (std::fwrite(chunk.data(), 1, std::size_t(count), out) != std::size_t(count)) return false;
  }
  return true;
}

}  // namespace

DownLoadManager::Helper::Helper(DownLoadManager* owner) : owner_(owner) {
  engine::Director::getInstance().getScheduler().scheduleUpdate(this, 0, [this](float dt) { update(dt); });
}

DownLoadManager::Helper::~Helper() { engine::Director::getInstance().getScheduler().unscheduleUpdate(this); }

void DownLoadManager::Helper::sendMessage(const _Message& message) {
  const std::lock_guard lock(mutex_);
  messages_.push_back(message);
}

void DownLoadManager::Helper::update(float) {
  _Message message;
  {
    const std::lock_guard lock(mutex_);
    if (!owner_ || messages_.empty()) return;
    message = messages_.front();
    messages_.pop_front();
  }
  owner_->deliver(message);
}

void DownLoadManager::Helper::detach() {
  {
    const std::lock_guard lock(mutex_);
    owner_ = nullptr;
    messages_.clear();
  }
  engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
  autorelease();
}

DownLoadManager::DownLoadManager() : m_helper(new Helper(this)) {}

DownLoadManager::~DownLoadManager() {
  setPause(true);
  if (m_thread.joinable()) m_thread.join();
  m_helper->detach();
}

void DownLoadManager::Start(const char* url, const char* name) {
  if (m_running) return;
  SetPackageUrl(url);
  SetStorageName(name);
  if (m_packageUrl.empty()) return;
  launch();
}

void DownLoadManager::Cancel() { setPause(true); }

void DownLoadManager::Resume() {
  if (m_running) return;
  setPause(false);
  m_lastPercent = 0;
  launch();
}

void DownLoadManager::SetStorageName(const char* name) {
  const std::string text = name ? name : "";
  checkStorageName(text.c_str());
  m_storageName = text;
  m_storagePath = engine::Files::instance().getWritableDirectory() + text;
}

void DownLoadManager::setPause(bool pause) {
  const std::lock_guard lock(m_mutex);
  m_pause = pause;
}

bool DownLoadManager::isPause() {
  const std::lock_guard lock(m_mutex);
  return m_pause;
}

void DownLoadManager::deleteLocalZip() {
  if (isZip(m_storagePath)) std::remove(m_storagePath.c_str());
}

bool DownLoadManager::createDirectory(const char* path) {
  // Made with every permission as the Part of the platform wants, through
  // chmod rather than the process-wide umask, which other threads share.
  if (::mkdir(path, 0777) == 0) return ::chmod(path, 0777) == 0;
  struct stat info {};
  return errno == EEXIST && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool DownLoadManager::checkStorageName(const char* name) {
  const std::string text = name ? name : "";
  if (!staysInside(text)) {
    AndroidLog::print(AndroidLog::WARN, LOG_TAG, "refused storage name %s", text.c_str());
    return false;
  }
  const std::string root = engine::Files::instance().getWritableDirectory();
  for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
    if (!createDirectory((root + text.substr(0, slash + 1)).c_str())) return false;
  }
  return true;
}

void DownLoadManager::launch() {
  if (!staysInside(m_storageName) || !hasFolderOfItsOwn(m_storageName)) {
    send(kMessageError, kErrorCreateFile);
    return;
  }
  if (m_thread.joinable()) m_thread.join();
  m_running = true;
  m_thread = std::thread([this] { run(); });
}

void DownLoadManager::run() {
  _Message last{kMessageSuccess, 0};
  std::FILE* file = std::fopen(m_storagePath.c_str(), "wb");
  if (!file) {
    last = {kMessageError, kErrorCreateFile};
  } else {
    const int error = transfer(file);
    std::fclose(file);
    if (error >= 0) {
      last = {kMessageError, error};
    } else {
      m_lastPercent = -1;
      if (isZip(m_storagePath)) {
        send(kMessageUncompress);
        if (!uncompress()) {
          last = {kMessageError, kErrorUncompress};
          deleteLocalZip();
        }
      }
    }
  }
  // Idle before the owner hears the outcome, so that it may start again.
  m_running = false;
  m_helper->sendMessage(last);
}

// Answers the error kind of a failed transfer, or -1.
int DownLoadManager::transfer(std::FILE* file) {
  const engine::FetchOutcome outcome = engine::fetchToFile(
      m_packageUrl, file, TRANSFER_LIMITS, [this](double total, double received) { return progress(total, received); });
  if (outcome == engine::FetchOutcome::Done) return -1;
  return outcome == engine::FetchOutcome::Stopped ? kErrorPaused : kErrorNetwork;
}

// Answers true to stop the transfer. The pause flag is read at every
// report, before the size is known too, so a transfer of unknown size
// can be paused.
bool DownLoadManager::progress(double total, double received) {
  if (isPause()) return true;
  if (total <= 0) return false;
  const int percent = static_cast<int>(received / total * 100);
  if (percent < 0 || percent <= m_lastPercent) return false;
  m_lastPercent = percent;
  send(kMessageProgress, percent);
  return false;
}

bool DownLoadManager::uncompress() {
  engine::ZipFile zip;
  if (!zip.open(m_storagePath)) return false;
  std::error_code error;
  const std::uint64_t archiveBytes = std::filesystem::file_size(m_storagePath, error);
  const std::uint64_t allowed = std::min(MAX_UNPACKED_BYTES, error ? 0 : archiveBytes * MAX_UNPACK_RATIO);
  if (!acceptable(zip.entries(), allowed)) {
    AndroidLog::print(AndroidLog::WARN, LOG_TAG, "refused zip entries in %s", m_storageName.c_str());
    return false;
  }
  const std::string target = m_storagePath.substr(0, m_storagePath.rfind('/') + 1);
  Unpacked unpacked;
  std::uint64_t budget = allowed;
  std::string xmlName = m_zipXmlName;
  for (const engine::ZipFile::Entry& entry : zip.entries()) {
    // Many zip writers leave out the folders' own entries.
    for (std::size_t slash = entry.name.find('/'); slash != std::string::npos; slash = entry.name.find('/', slash + 1)) {
      if (!unpacked.makeFolder(target + entry.name.substr(0, slash + 1))) return false;
    }
    if (entry.isFolder) continue;
    if (!zip.openEntry(entry.name)) return false;
    const std::string output = target + entry.name;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(output.c_str(), "wb"), std::fclose);
    if (!out) return false;
    unpacked.wrote(output);
    if (xmlName.empty() && entry.name.find('/') == std::string::npos && entry.name.find(".xml") != std::string::npos) {
      xmlName = entry.name;
    }
    if (!copyEntry(zip, out.get(), budget)) {
      AndroidLog::print(AndroidLog::WARN, LOG_TAG, "cannot unpack %s", m_storageName.c_str());
      return false;
    }
  }
  unpacked.keep();
  m_zipXmlName = xmlName;
  return true;
}

void DownLoadManager::deliver(const _Message& message) {
  switch (message.kind) {
    case kMessageSuccess:
      deleteLocalZip();
      if (m_listener) m_listener->OnSuccess(this);
      break;
    case kMessageUncompress:
      if (m_listener) m_listener->OnUncompress(this);
      break;
    case kMessageProgress:
      if (m_listener) m_listener->OnProgress(this, message.value);
      break;
    case kMessageError:
      if (m_listener) m_listener->OnError(this, static_cast<ErrorCode>(message.value));
      break;
    default:
      break;
  }
}
