#pragma once
// Downloads one file from a URL into the writable directory on a worker
// thread of its own, unpacks it when its name holds ".zip", and reports
// error, progress, unpacking and success to its listener on the main
// thread, one message per frame (the helper's update at priority 0).
//
//   DownLoadManager* download = new DownLoadManager();
//   download->SetDelegate(root);
//   download->Start("http://host/packs/a.zip", "packs/a.zip");
//   ...                                   // frames: OnProgress, OnUncompress, OnSuccess
//   delete download;                      // also allowed inside a listener call
//
// The worker only writes files below the writable directory: storage names
// and zip entries that would leave it are refused, and a pack (a name
// holding ".zip") must be stored in a folder below it, into which it
// unpacks. A transfer gives up after 30 s connecting, a minute below a byte
// a second or half an hour in all. A pack is refused whole, before anything
// is written, for a name met twice or holding a zero byte, or for more than
// 256 MiB or 100 times its own size unpacked; one that fails to unpack
// leaves neither its entries nor itself. Nothing downloaded is run.

#include "platform/engine/core/Ref.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class DownLoadManagerLitener;

class DownLoadManager {
 public:
  enum ErrorCode {
    kErrorCreateFile = 0,  // the local file cannot be created (or its name is refused)
    kErrorNetwork = 1,     // the transfer failed
    kErrorPaused = 2,      // the transfer was stopped by the pause flag
    kErrorUncompress = 3,  // unpacking failed
  };

  // The kinds of the worker's messages, delivered in this order of meaning.
  enum MessageKind {
    kMessageSuccess = 0,     // OnSuccess, after the zip file is deleted
    kMessageUncompress = 1,  // OnUncompress
    kMessageProgress = 2,    // OnProgress with the percent
    kMessageError = 3,       // OnError with the error kind
  };

  struct _Message {
    int kind = kMessageSuccess;
    int value = 0;  // the percent or the error kind
  };

  // Takes the worker's messages to the main thread: scheduled on the
  // engine's per-frame update at priority 0 while it lives, it delivers at
  // most one message a frame. It outlives its manager until the release
  // pool drains, so that a manager may be deleted inside a listener call;
  // what arrives for a deleted manager is dropped.
  class Helper : public engine::Ref {
   public:
    explicit Helper(DownLoadManager* owner);
    ~Helper() override;
    void sendMessage(const _Message& message);
    void update(float dt);
    // The manager is gone: stop delivering and leave with the release pool.
    void detach();

   private:
    DownLoadManager* owner_;
    std::mutex mutex_;
    std::deque<_Message> messages_;
  };

  DownLoadManager();
  virtual ~DownLoadManager();
  DownLoadManager(const DownLoadManager&) = delete;
  DownLoadManager& operator=(const DownLoadManager&) = delete;

  // Nothing while the worker runs. Otherwise takes the URL and storage name;
  // an empty URL starts nothing; a refused name (and a pack at the top of
  // the writable directory) reports kErrorCreateFile.
  virtual void Start(const char* url, const char* name);
  // Sets the pause flag: the transfer stops at its next progress report.
  virtual void Cancel();
  // Nothing while the worker runs. Otherwise downloads the same URL again
  // from the beginning.
  virtual void Resume();

  void SetPackageUrl(const char* url) { m_packageUrl = url ? url : ""; }
  const std::string& GetPackageUrl() const { return m_packageUrl; }
  // Creates the directories of the name below the writable directory first.
  void SetStorageName(const char* name);
  const std::string& GetStorageName() const { return m_storageName; }
  const std::string& GetStoragePath() const { return m_storagePath; }
  const std::string& GetZipXmlName() const { return m_zipXmlName; }
  void SetTag(int tag) { m_tag = tag; }
  int GetTag() const { return m_tag; }
  // A null text leaves the user data unchanged.
  void SetUserData(const char* data) {
    if (data) m_userData = data;
  }
  const std::string& GetUserData() const { return m_userData; }
  void SetDelegate(DownLoadManagerLitener* listener) { m_listener = listener; }

  void setPause(bool pause);
  bool isPause();

  // Removes the file at the storage path when the path holds ".zip".
  void deleteLocalZip();
  // One directory with all permissions; true when made or already there.
  static bool createDirectory(const char* path);
  // The folders above a zip entry, made inside `target` (which ends in
  // "/"); false at the first that cannot be made.
  static bool createParentFolders(const std::string& target, const std::string& name);
  // Creates writable directory + every prefix of the name that ends in "/",
  // stopping at the first failure. False, creating nothing, for a name that
  // is empty, absolute or has a ".." part.
  static bool checkStorageName(const char* name);

 private:
  friend class Helper;

  void launch();
  void run();
  int transfer(std::FILE* file);
  bool uncompress();
  bool progress(double total, double received);
  void deliver(const _Message& message);
  void send(int kind, int value = 0) { m_helper->sendMessage({kind, value}); }

  std::string m_storageName;
  std::string m_storagePath;
  std::string m_packageUrl;
  std::string m_zipXmlName;
  std::string m_userData;
  int m_tag = 0;
  int m_lastPercent = -1;
  Helper* m_helper;
  std::thread m_thread;
  std::atomic<bool> m_running{false};
  bool m_pause = false;
  DownLoadManagerLitener* m_listener = nullptr;
  std::mutex m_mutex;
};
