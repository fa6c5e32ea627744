// The window's frame schedule, apart from any clock: frames are due every
// 5 ms of game time; a late frame is made up by running the following ones
// without showing them, a frame more than kMaxLagNs late gives the lost time
// up instead, and at most one frame per display refresh is shown.
#pragma once
#include <climits>
#include <cstdint>

namespace morvu {

class FramePacer {
 public:
  static constexpr int64_t kFrameNs = 5000000;   // 5 ms: 200 logic frames a second
  static constexpr int64_t kMaxLagNs = 100000000;  // 100 ms behind: the time is given up

  // When the frame after the one stamped lastFrameTime (ms) is due, in ns of
  // the monotonic clock. A loop that stamped a frame itself restarts the schedule.
  int64_t nextDue(int32_t lastFrameTime) const;

  struct Frame {
    int64_t due = 0;       // its due time after a resynchronisation
    int32_t stamp = 0;     // handed to the loop as its frame time (ms)
    bool shown = false;
    bool resynced = false;
  };
  // Settles the frame due at `due`, the clock reading `now` once it was
  // waited for (never earlier than `due`); `mustShow` for a frame wanted as a screenshot.
  Frame settle(int64_t due, int64_t now, bool mustShow);

  // The display's refresh period.
  void setRefresh(int64_t ns) { refreshNs_ = ns; }
  // A present that took long holds the next one back (no frame is shown before `ns`).
  void holdShowingUntil(int64_t ns) {
    if (ns > nextShowNs_) nextShowNs_ = ns;
  }

 private:
  int64_t dueNs_ = 0;             // due time of the frame in progress
  int32_t dueStamp_ = INT32_MIN;  // the stamp handed out for it
  int64_t refreshNs_ = 16666667;
  int64_t nextShowNs_ = 0;        // no frame is shown before this due time
};

}  // namespace morvu
