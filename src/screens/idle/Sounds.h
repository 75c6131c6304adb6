#pragma once
// The clips the idle screens play.
namespace idle {
inline constexpr const char* kSoundButton = "Sound/button";
inline constexpr const char* kSoundPopup = "Sound/popup";
inline constexpr const char* kSoundNotEnough = "Sound/notenough";
inline constexpr const char* kSoundPayment = "Sound/payment";
}  // namespace idle
