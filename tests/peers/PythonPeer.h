#pragma once
// A scripted peer of tests/peers for the length of one test suite, run by
// Debian's own interpreter (the first python3 on PATH may be another build
// that does not see Debian's modules). The script prints "port N" as its
// first line once it listens on the loopback.
//
//   PythonPeer peer;
//   const int port = peer.start("../../peers/http_peer.py");   // 0: failed
//   ...
//   peer.stop();

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

class PythonPeer {
 public:
  PythonPeer() = default;
  PythonPeer(const PythonPeer&) = delete;
  PythonPeer& operator=(const PythonPeer&) = delete;
  ~PythonPeer() { stop(); }

  // Starts the script with its arguments and answers the port it listens
  // on; 0 when it could not be started or said no port.
  int start(const std::string& script, const std::vector<std::string>& args = {}) {
    int out[2];
    if (pipe(out) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string interpreter = "/usr/bin/python3";
    std::vector<std::string> words{interpreter, script};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, interpreter.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    int port = 0;
    if (FILE* lines = fdopen(out[0], "r")) {
      if (spawned != 0 || std::fscanf(lines, "port %d", &port) != 1) port = 0;
      std::fclose(lines);
    } else {
      close(out[0]);
    }
    if (spawned != 0) pid_ = 0;
    return port;
  }

  // Ends the peer and waits for it; nothing when none runs.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};
