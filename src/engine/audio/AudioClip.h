#pragma once
// A sound by resource path ("Sound/button"). A clip whose file is missing is still a clip of that
// name: it plays silence. Clips are equal when their names are.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct ClipData {
  std::string name;
  std::filesystem::path file;  // empty when the resource does not exist
  float length = 0;            // seconds; 0 when unknown or missing
};

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::shared_ptr<const ClipData> d) : data_(std::move(d)) {}

  bool valid() const { return data_ != nullptr; }
  const std::string& name() const;
  float length() const { return data_ ? data_->length : 0.0f; }
  // True for no clip and for a clip without sound data.
  bool empty() const { return !data_ || data_->file.empty(); }
  const ClipData* data() const { return data_.get(); }

  bool operator==(const AudioClip& o) const { return name() == o.name(); }

 private:
  std::shared_ptr<const ClipData> data_;
};

// The playing time of a WAV or Ogg Vorbis file read from its headers, without decoding; 0 for
// other formats and for files that cannot be read.
float ReadClipLength(const std::filesystem::path& file);

}  // namespace engine
