#pragma once
// A data directory of the benchmark's own under the system's temporary folder, removed with it, so
// every run is a new game whatever an earlier run or a player left.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class TempDataDir {
 public:
  TempDataDir() : path_((std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string()) {
    ok_ = mkdtemp(path_.data()) != nullptr;
  }
  ~TempDataDir() {
    if (ok_) std::filesystem::remove_all(path_);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  bool ok() const { return ok_; }
  // Makes it the data directory of the games this process starts; false when it was not made.
  bool UseAsDataDir() const { return ok_ && setenv("VELMORA_DATA_DIR", path_.c_str(), 1) == 0; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool ok_ = false;
};

}  // namespace bench
