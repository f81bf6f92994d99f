#pragma once
// Writes save files on a worker thread so that a save point costs the game
// thread only the encoding. Only the newest contents of a file matter: a
// write still waiting when a newer one arrives is replaced by it. Every
// write is as atomic as SaveStore::save. flush() (and the destructor) wait
// until everything submitted is on disk, so nothing is lost at exit.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/save_store.h"

namespace kk {

class SaveWriter {
 public:
  explicit SaveWriter(SaveStore store);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void submit(const std::string& fileName, std::string contents);
  // Drops a waiting write of the file and waits for one in progress, so
  // that a deletion that follows cannot be undone by an older save.
  void cancel(const std::string& fileName);
  void flush();
  // Errors of writes since the last call (for the game thread's log).
  std::vector<std::string> takeErrors();

 private:
  void run();

  SaveStore store_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<std::string, std::string> pending_;
  std::string writing_;  // the file being written now, if any
  std::vector<std::string> errors_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace kk
