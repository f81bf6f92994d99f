#pragma once
// Delayed calls: due times in integer milliseconds; calls due at the same
// time run in the order they were scheduled. Nothing cancels a call except
// dropping every call of a controller that ends with its scene.
#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace kk {

class Controller;

struct TimerEntry {
  int64_t dueMs = 0;
  uint64_t seq = 0;
  Controller* owner = nullptr;
  std::string method;
};

class TimerQueue {
 public:
  // Converts a delay in seconds to whole milliseconds (rounded to nearest).
  static int64_t delayToMs(double seconds);

  void push(int64_t dueMs, Controller* owner, std::string method);
  // The earliest due time, if any call is pending.
  std::optional<int64_t> nextDue() const;
  // Removes and returns the earliest call if it is due at or before nowMs.
  std::optional<TimerEntry> popDue(int64_t nowMs);
  // Drops every pending call whose owner is in `owners`.
  void dropOwners(const std::vector<const Controller*>& owners);
  size_t size() const { return heap_.size(); }

 private:
  struct Later {
    bool operator()(const TimerEntry& a, const TimerEntry& b) const {
      return a.dueMs != b.dueMs ? a.dueMs > b.dueMs : a.seq > b.seq;
    }
  };
  std::vector<TimerEntry> heap_;
  uint64_t nextSeq_ = 0;
};

}  // namespace kk
