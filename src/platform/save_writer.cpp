/*
 * Hands encoded saves from the submitting thread to one worker through a map keyed by file name.
 * One mutex guards the map, the name being written, the errors and the stop flag; the disk write
 * itself runs unlocked.
 */
#include "platform/save_writer.h"

#include <utility>

namespace kk {

SaveWriter::SaveWriter(SaveStore store) : store_(std::move(store)), worker_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
  flush();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SaveWriter::submit(const std::string& fileName, std::string contents) {
  {
    std::lock_guard lock(mutex_);
    pending_[fileName] = std::move(contents);
  }
  wake_.notify_all();
}

void SaveWriter::cancel(const std::string& fileName) {
  std::unique_lock lock(mutex_);
  pending_.erase(fileName);
  idle_.wait(lock, [&] { return writing_ != fileName; });
}

void SaveWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return pending_.empty() && writing_.empty(); });
}

std::vector<std::string> SaveWriter::takeErrors() {
  std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

void SaveWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !pending_.empty(); });
    // Stopping ends the loop only once the map is empty, so waiting writes still go out.
    if (pending_.empty() && stop_) return;
    auto it = pending_.begin();
    std::string file = it->first;
    std::string contents = std::move(it->second);
    pending_.erase(it);
    // Set under the same lock as the erase, so flush() cannot see both empty while this write is
    // under way.
    writing_ = file;
    lock.unlock();
    std::string error;
    const bool ok = store_.saveEncoded(file, contents, &error);
    lock.lock();
    if (!ok) errors_.push_back(error);
    writing_.clear();
    idle_.notify_all();
  }
}

}  // namespace kk
