/*
 * Builds a whole sound file in a byte vector, header fields first and zero samples last, and
 * writes it out in one go, creating the parent folder when it is missing.
 */
#pragma once
// Sound files for tests: little-endian fields, and a silent WAV of a given length.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testwav {

inline void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void Put16(std::vector<unsigned char>& b, std::uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
inline void Write(const std::filesystem::path& p, const std::vector<unsigned char>& b) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A silent 16-bit mono WAV of `seconds` at 8000 Hz.
inline void WriteWav(const std::filesystem::path& p, float seconds) {
  // Rounds down to whole samples before doubling, so the size stays even: 0.5 s gives 4000 samples
  // and 8000 bytes.
  std::uint32_t data = static_cast<std::uint32_t>(seconds * 8000) * 2;
  std::vector<unsigned char> b{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, so 8000 data bytes give 8036.
  Put32(b, 36 + data);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, 8000);
  Put32(b, 16000);
  Put16(b, 2);
  Put16(b, 16);
  for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
  Put32(b, data);
  b.resize(b.size() + data, 0);
  Write(p, b);
}

}  // namespace testwav
