#pragma once
// How long the desktop loop waits after presenting a frame. Presenting with vsync is meant to
// wait for the display's refresh, but some renderers say they do and return at once (GL
// without acceleration), and a minimised window presents at once whatever they say. So the
// loop goes by what it measures: when less than a refresh period has passed since the
// previous frame began, it waits for the rest. A present that really waits has used up the
// period itself, and then nothing more is added.

namespace corvina {

class FramePacer {
 public:
  /// Paces to the display's refresh rate in frames a second; 0 (unknown) means 60.
  explicit FramePacer(int refresh_rate = 0);

  /// Seconds of one refresh period.
  double period() const { return period_; }
  /// The wait, in milliseconds to the nearest, after a frame that took `elapsed` seconds from
  /// the end of the previous wait to the end of its present. Shortfalls under a millisecond
  /// are not waited for: a wait of whole milliseconds could only overshoot them.
  int wait_ms(double elapsed) const;

 private:
  double period_;
};

}  // namespace corvina
