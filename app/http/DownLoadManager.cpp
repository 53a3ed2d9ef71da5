/*
 * Fetches a file on a worker thread, unpacks it if it is a zip, and reports to a listener from the
 * engine's update. Start or Resume passes through launch to run, which calls transfer and then
 * uncompress. The worker never calls the listener: it queues messages in the helper under a mutex,
 * and the helper hands them to deliver one per update. The pause flag has a mutex of its own and
 * the running flag is atomic, while the names and the last percent rely on the worker being idle
 * when they are changed. The destructor must stop and join the worker before it detaches the
 * helper.
 */
#include "app/http/DownLoadManager.h"

#include "app/http/DownLoadManagerLitener.h"
#include "app/bridge/AndroidLog.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/media/ZipFile.h"
#include "platform/engine/net/CurlOptions.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

constexpr const char* LOG_TAG = "DownLoadManager";
constexpr std::size_t CHUNK_BYTES = 8192;
constexpr std::size_t MAX_ENTRY_NAME = 512;
constexpr long CONNECT_TIMEOUT_S = 30;
constexpr long LOW_SPEED_BYTES = 1;
constexpr long LOW_SPEED_TIME_S = 60;
constexpr long MAX_REDIRECTS = 5;

// The text may stand anywhere in the path and its case counts: "a.zip.tmp" is a zip here, "a.ZIP"
// is not.
bool isZip(const std::string& path) { return path.find(".zip") != std::string::npos; }

// A name written below a folder must stay there: the engine's test, and no
// backslash either, which some platforms take for a separator.
bool staysInside(const std::string& name) {
  return engine::ZipFile::staysInsideFolder(name) && name.find('\\') == std::string::npos;
}

// libcurl expects the number of bytes taken. A smaller number, as on a full disk, makes it abort
// the transfer, which transfer then reports as kErrorNetwork.
std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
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
    // The message is taken out under the lock but delivered after it is released: the listener may
    // delete the manager, and detach then locks this same mutex.
    message = messages_.front();
    messages_.pop_front();
  }
  owner_->deliver(message);
}

void DownLoadManager::Helper::detach() {
  {
    const std::lock_guard lock(mutex_);
    // With no owner, a later update returns at once, even if a message is queued after this.
    owner_ = nullptr;
    messages_.clear();
  }
  engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
  autorelease();
}

DownLoadManager::DownLoadManager() : m_helper(new Helper(this)) {}

DownLoadManager::~DownLoadManager() {
  // The pause flag is read only in progress, so it cuts a transfer short but not an unpacking; the
  // join then waits until that ends. Detaching comes last because the worker still sends through
  // the helper.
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
  // Starting from 0 means a resumed download does not report 0 percent; its first report is 1 or
  // more. A fresh manager starts from -1 and does report 0.
  m_lastPercent = 0;
  launch();
}

void DownLoadManager::SetStorageName(const char* name) {
  const std::string text = name ? name : "";
  // The answer is not used here. A refused name is stored all the same, and launch tests it again
  // and reports the error.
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
  // An existing directory counts as made, but a plain file of that name does not. errno is read
  // before stat, which may overwrite it.
  return errno == EEXIST && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool DownLoadManager::createParentFolders(const std::string& target, const std::string& name) {
  // Many zip writers leave out folder entries, so an entry's folders are
  // made from its own name; the name was checked to stay inside the target.
  for (std::size_t slash = name.find('/'); slash != std::string::npos && slash + 1 < name.size();
       slash = name.find('/', slash + 1)) {
    // For the target "/w/packs/" and the name "a/b/c.png" this makes "/w/packs/a" and then
    // "/w/packs/a/b". A closing slash, as in "a/b/", ends the loop, and uncompress makes that last
    // folder itself.
    if (!createDirectory((target + name.substr(0, slash)).c_str())) return false;
  }
  return true;
}

bool DownLoadManager::checkStorageName(const char* name) {
  const std::string text = name ? name : "";
  if (!staysInside(text)) {
    AndroidLog::print(AndroidLog::WARN, LOG_TAG, "refused storage name %s", text.c_str());
    return false;
  }
  const std::string root = engine::Files::instance().getWritableDirectory();
  for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
    // "packs/x/a.zip" makes "packs/" and then "packs/x/" below the root; a name without a slash
    // makes nothing and is accepted.
    if (!createDirectory((root + text.substr(0, slash + 1)).c_str())) return false;
  }
  return true;
}

void DownLoadManager::launch() {
  if (!staysInside(m_storageName)) {
    send(kMessageError, kErrorCreateFile);
    return;
  }
  // A finished worker is still joinable, and assigning over a joinable std::thread ends the
  // program.
  if (m_thread.joinable()) m_thread.join();
  // Set before the thread exists, so that a second Start is turned away at once and the worker's
  // own reset cannot be overwritten.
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
    // Closing writes out the buffered bytes, which uncompress needs because it opens the file
    // again by its path.
    std::fclose(file);
    // Zero is an error kind too (kErrorCreateFile), so success is told by a negative number.
    if (error >= 0) {
      last = {kMessageError, error};
    } else {
      m_lastPercent = -1;
      if (isZip(m_storagePath)) {
        send(kMessageUncompress);
        if (!uncompress()) last = {kMessageError, kErrorUncompress};
      }
    }
  }
  // Idle before the owner hears the outcome, so that it may start again.
  m_running = false;
  // A new worker is not started until launch has joined this one, so this outcome is queued ahead
  // of the next run's messages.
  m_helper->sendMessage(last);
}

// Answers the error kind of a failed transfer, or -1.
int DownLoadManager::transfer(std::FILE* file) {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return kErrorNetwork;
  CURL* handle = curl.get();
  engine::setWebTransferOptions(handle);
  curl_easy_setopt(handle, CURLOPT_URL, m_packageUrl.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeToFile);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, file);
  // libcurl calls no progress function unless this is switched to 0, and without those calls
  // Cancel would have no effect.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION,
                   +[](void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
                     return static_cast<DownLoadManager*>(self)->progress(double(total), double(received)) ? 1 : 0;
                   });
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
  // Without this an HTTP status of 400 or above would count as success and the error page would be
  // kept as the file.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, LOW_SPEED_BYTES);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, LOW_SPEED_TIME_S);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  const CURLcode result = curl_easy_perform(handle);
  if (result == CURLE_OK) return -1;
  AndroidLog::print(AndroidLog::WARN, LOG_TAG, "transfer failed: %s", curl_easy_strerror(result));
  return result == CURLE_ABORTED_BY_CALLBACK ? kErrorPaused : kErrorNetwork;
}

// Answers true to stop the transfer. The pause flag is read at every
// report, before the size is known too, so a transfer of unknown size
// can be paused.
bool DownLoadManager::progress(double total, double received) {
  if (isPause()) return true;
  if (total <= 0) return false;
  // 700 of 2000 bytes gives 35, and 719 gives 35 again because the fraction is cut off, so the
  // second is not sent. This keeps the queue short, as it empties by one message per update.
  const int percent = static_cast<int>(received / total * 100);
  if (percent < 0 || percent <= m_lastPercent) return false;
  m_lastPercent = percent;
  send(kMessageProgress, percent);
  return false;
}

bool DownLoadManager::uncompress() {
  engine::ZipFile zip;
  if (!zip.open(m_storagePath)) return false;
  // Every entry is checked before anything is written: one entry that would
  // leave the folder refuses the whole package.
  for (const engine::ZipFile::Entry& entry : zip.entries()) {
    if (entry.name.size() > MAX_ENTRY_NAME || !staysInside(entry.name)) {
      AndroidLog::print(AndroidLog::WARN, LOG_TAG, "refused zip entry in %s", m_storageName.c_str());
      return false;
    }
  }
  // "/w/packs/a.zip" gives "/w/packs/", so the entries land beside the zip.
  const std::string target = m_storagePath.substr(0, m_storagePath.rfind('/') + 1);
  std::vector<char> chunk(CHUNK_BYTES);
  for (const engine::ZipFile::Entry& entry : zip.entries()) {
    const std::string output = target + entry.name;
    if (!createParentFolders(target, entry.name)) return false;
    if (entry.isFolder) {
      if (!createDirectory(output.c_str())) return false;
      continue;
    }
    if (!zip.openEntry(entry.name)) return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(output.c_str(), "wb"), std::fclose);
    if (!out) return false;
    // Keeps the first entry outside any folder whose name holds ".xml". Once set it is not
    // replaced, not even by a later download with the same manager.
    if (m_zipXmlName.empty() && entry.name.find('/') == std::string::npos &&
        entry.name.find(".xml") != std::string::npos) {
      m_zipXmlName = entry.name;
    }
    for (long count; (count = zip.read(chunk.data(), chunk.size())) != 0;) {
      // The sign is tested first, since a negative count would turn into a huge size in fwrite. A
      // short write fails the unpacking as well.
      if (count < 0 || std::fwrite(chunk.data(), 1, count, out.get()) != std::size_t(count)) return false;
    }
  }
  return true;
}

void DownLoadManager::deliver(const _Message& message) {
  switch (message.kind) {
    case kMessageSuccess:
      // The zip is removed before the listener hears of success. The listener may delete this
      // manager, so no member may be used after the call.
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
