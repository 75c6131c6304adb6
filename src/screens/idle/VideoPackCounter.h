#pragma once
// The shop's watch-videos-for-diamonds counters. (Seam: the counters and their keys arrive with the
// shop.)
class VideoPackCounter {
 public:
  static void LoadVideoTimes() {}
};
