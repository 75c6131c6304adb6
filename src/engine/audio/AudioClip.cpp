/*
 * Finds the playing time of a sound file from its container alone. ReadClipLength loads the whole
 * file and picks the WAV or Ogg reader by the first four bytes, not by the extension. Both readers
 * work on that buffer and give 0 when they do not find the fields they need, the same value as for
 * an unknown format.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

const std::string& AudioClip::name() const {
  // Static, so that the returned reference stays valid when there is no clip.
  static const std::string none;
  return data_ ? data_->name : none;
}

namespace {

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t Le64(const unsigned char* p) {
  return Le32(p) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

float WavLength(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return 0;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = Le32(b.data() + at + 4);
    const unsigned char* body = b.data() + at + 8;
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16 && at + 8 + 16 <= b.size())
      byteRate = Le32(body + 8);
    if (!std::memcmp(b.data() + at, "data", 4)) {
      std::size_t available = b.size() - (at + 8);
      // The declared size may exceed what the file holds, so only bytes present count: 176400
      // bytes at 88200 per second give 2 seconds.
      std::size_t data = size < available ? size : available;
      return byteRate ? static_cast<float>(static_cast<double>(data) / byteRate) : 0;
    }
    // RIFF chunks are padded to even length, so a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  return 0;
}

float OggLength(const std::vector<unsigned char>& b) {
  // The identification header carries the sample rate; the last page's granule position counts
  // the samples.
  static const unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4)) return 0;
  std::uint32_t rate = 0;
  for (std::size_t i = 0; i + sizeof kId + 9 <= b.size() && i < 512; ++i)
    if (!std::memcmp(b.data() + i, kId, sizeof kId)) {
      // After the packet type and "vorbis" come a 4 byte version and a 1 byte channel count, then
      // the rate; the loop bound keeps all 16 bytes inside the buffer.
      rate = Le32(b.data() + i + sizeof kId + 5);
      break;
    }
  if (!rate) return 0;
  // Searches backwards for the last page, starting 15 bytes from the end so that the 14 bytes
  // read, up to the end of the granule position, fit.
  for (std::size_t i = b.size() - 14; i-- > 0;)
    if (!std::memcmp(b.data() + i, "OggS", 4) && b[i + 4] == 0) {
      std::uint64_t granule = Le64(b.data() + i + 6);
      if (granule == ~std::uint64_t{0}) continue;  // a page where no packet ends
      return static_cast<float>(static_cast<double>(granule) / rate);
    }
  return 0;
}

}  // namespace

float ReadClipLength(const std::filesystem::path& file) {
  auto bytes = ReadAll(file);
  if (bytes.size() >= 4 && !std::memcmp(bytes.data(), "RIFF", 4)) return WavLength(bytes);
  if (bytes.size() >= 4 && !std::memcmp(bytes.data(), "OggS", 4)) return OggLength(bytes);
  return 0;
}

}  // namespace engine
