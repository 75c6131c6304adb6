/*
 * Pretends to play by counting down the seconds each voice has left, and drops a voice that
 * reaches zero unless it loops.
 */
#include <cmath>

#include "engine/audio/AudioBackend.h"

namespace engine {

bool SilentBackend::Start(Voice v, const ClipData& clip, bool loop, float) {
  // A clip of unknown length is refused, which also keeps a zero length away from the fmod in
  // Advance.
  if (clip.file.empty() || clip.length <= 0) return false;
  voices_[v] = {clip.length, clip.length, loop};
  return true;
}

void SilentBackend::Advance(float dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Playback& p = it->second;
    p.left -= dt;
    if (p.left > 0) {
      ++it;
    } else if (p.loop) {
      // With length 2 and left at -2.5, fmod gives 0.5 and 1.5 seconds remain.
      p.left = p.length - std::fmod(-p.left, p.length);
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine
