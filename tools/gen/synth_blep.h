// Shared by the music and effect synthesisers.
#pragma once

namespace gen {

// Smooths the step of a naive pulse edge over one sample either side (polyBLEP), which
// keeps high notes from folding back as harsh aliasing. t is the phase 0..1, dt the
// phase step of one sample.
inline double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace gen
