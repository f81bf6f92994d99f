/*
 * Holds pending calls in a heap ordered by due time and then by push order, which every change
 * must restore because nextDue and popDue look only at the front.
 */
#include "platform/timer_queue.h"

#include <algorithm>
#include <cmath>

namespace kk {

int64_t TimerQueue::delayToMs(double seconds) {
  if (!(seconds > 0)) return 0;  // negative and NaN delays run at the next opportunity
  // The cap also catches infinity and keeps the product at 1e12, well inside int64_t.
  if (seconds > 1e9) seconds = 1e9;
  return static_cast<int64_t>(std::llround(seconds * 1000.0));
}

void TimerQueue::push(int64_t dueMs, Controller* owner, std::string method) {
  heap_.push_back(TimerEntry{dueMs, nextSeq_++, owner, std::move(method)});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

std::optional<int64_t> TimerQueue::nextDue() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.front().dueMs;
}

std::optional<TimerEntry> TimerQueue::popDue(int64_t nowMs) {
  if (heap_.empty() || heap_.front().dueMs > nowMs) return std::nullopt;
  // Moves the earliest entry to the back, so it must run before the entry is taken from there.
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  TimerEntry e = std::move(heap_.back());
  heap_.pop_back();
  return e;
}

void TimerQueue::dropOwners(const std::vector<const Controller*>& owners) {
  std::erase_if(heap_, [&](const TimerEntry& e) {
    return std::find(owners.begin(), owners.end(), e.owner) != owners.end();
  });
  // Erasing can break the heap order; the kept sequence numbers still settle ties.
  std::make_heap(heap_.begin(), heap_.end(), Later{});
}

}  // namespace kk
