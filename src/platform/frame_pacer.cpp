#include "platform/frame_pacer.h"

#include <algorithm>

namespace morvu {

int64_t FramePacer::nextDue(int32_t lastFrameTime) const {
  return (lastFrameTime == dueStamp_ ? dueNs_ : int64_t(lastFrameTime) * 1000000) + kFrameNs;
}

FramePacer::Frame FramePacer::settle(int64_t due, int64_t now, bool mustShow) {
  Frame f;
  if (now - due > kMaxLagNs) {
    // Too far behind to catch up unnoticed (a stall, a dragged window): give the time up.
    due = now;
    f.resynced = true;
  }
  dueNs_ = due;
  dueStamp_ = int32_t(due / 1000000);
  // Shown: a frame that is not behind (the next one is not due yet), at most one
  // per display refresh; one is shown at the latest a refresh late, and a frame
  // wanted as a screenshot always is.
  const bool behind = now >= due + kFrameNs;
  f.shown = mustShow || (due >= nextShowNs_ && (!behind || due >= nextShowNs_ + refreshNs_));
  if (f.shown) nextShowNs_ = std::max(nextShowNs_ + refreshNs_, due + refreshNs_ - kFrameNs);
  f.due = due;
  f.stamp = dueStamp_;
  return f;
}

}  // namespace morvu
