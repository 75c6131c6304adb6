#pragma once
// An assets folder of one test's own: resources written into a fresh temporary folder, which is the
// assets root until the object goes away (the previous root is then restored).
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/Resources.h"
#include "support/TempDir.h"

class ScratchAssets {
 public:
  ScratchAssets() : saved_(engine::res::AssetsRoot()) { engine::res::SetAssetsRoot(dir_.path()); }
  ~ScratchAssets() { engine::res::SetAssetsRoot(saved_); }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  // Writes the template or table at a resource path ("Test/pickup" becomes Test/pickup.json).
  void WriteJson(const std::string& path, const std::string& text) {
    std::filesystem::path file = dir_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  TempDir dir_;
  std::filesystem::path saved_;
};
