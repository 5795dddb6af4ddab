#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fakes/lock_holder.h"
#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"
#include "platform/files/run_lock.h"

namespace dorvex::testing {

namespace {

/// The holding thread and what it shares with the test.
struct Holder {
  DataDirectoryLock lock;
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  std::atomic<bool> done{false};
  std::thread thread;
};

}  // namespace

LockHolder::LockHolder(const std::string& dir, int seconds, const std::string& released_marker) {
  auto* holder = new Holder;
  // The lock is taken here, so that it is held when the constructor returns. A lock taken with
  // LockFileEx belongs to its handle: a run started by the test waits for it as for another
  // process's.
  if (holder->lock.Take(dir) != kDosOk) {
    ADD_FAILURE() << "the holder did not take the lock";
    delete holder;
    return;
  }
  holder->thread = std::thread([holder, seconds, released_marker] {
    std::unique_lock<std::mutex> guard(holder->mutex);
    bool stopped = holder->wake.wait_for(guard, std::chrono::seconds(seconds), [holder] { return holder->stop; });
    if (!stopped && !released_marker.empty()) WriteText(released_marker, "");
    holder->lock.Release();
    holder->done = true;
  });
  holder_ = reinterpret_cast<intptr_t>(holder);
}

bool LockHolder::Running() { return holder_ >= 0 && !reinterpret_cast<Holder*>(holder_)->done; }

LockHolder::~LockHolder() {
  if (holder_ < 0) return;
  auto* holder = reinterpret_cast<Holder*>(holder_);
  {
    std::lock_guard<std::mutex> guard(holder->mutex);
    holder->stop = true;
  }
  holder->wake.notify_all();
  holder->thread.join();
  delete holder;
}

}  // namespace dorvex::testing
