#pragma once
// The handset's vibrator as the platform offers it: a vibration of a duration, a waveform of
// alternating pauses and pulses (timings in milliseconds, repeated from an index, or once with -1),
// each with strengths (1 to 255) on platforms that take them. A desktop has no vibrator, so every
// request is kept, in order, for the front end and the tests to read. A service of the runtime.
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace engine::device {

class Vibrator {
 public:
  explicit Vibrator(Runtime&) {}

  struct Request {
    std::vector<long long> timings;  // a one-shot is its one duration
    std::vector<int> amplitudes;     // empty: the platform's default strength
    int repeat = -1;
    bool operator==(const Request&) const = default;
  };

  // The platform's description of itself; on a handset it names its API level ("... API-29 ...").
  // The desktop's says nothing of one.
  std::string osDescription = "Desktop";

  void Vibrate(long long millis) { requests_.push_back({{millis}, {}, -1}); }
  void Vibrate(std::vector<long long> timings, int repeat) {
    requests_.push_back({std::move(timings), {}, repeat});
  }
  // Platforms from API level 26 on: a one-shot or waveform with its strengths.
  void VibrateOneShot(long long millis, int amplitude) { requests_.push_back({{millis}, {amplitude}, -1}); }
  void VibrateWaveform(std::vector<long long> timings, std::vector<int> amplitudes, int repeat) {
    requests_.push_back({std::move(timings), std::move(amplitudes), repeat});
  }

  const std::vector<Request>& requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

}  // namespace engine::device
