#pragma once
// Resources by path: "Json/MergeTarget" names assets/Json/MergeTarget.json (or .txt, or the exact
// file). Paths are relative to the assets folder and may not climb out of it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::res {

// The assets folder: $VELMORA_ASSETS when set, else the source tree's assets/ of this build.
std::filesystem::path AssetsRoot();
void SetAssetsRoot(std::filesystem::path root);

// The file a resource path maps to, or nothing when there is none or the path is unsafe.
std::optional<std::filesystem::path> Resolve(std::string_view path);
// The text of a text resource, or nothing when it is missing.
std::optional<std::string> LoadText(std::string_view path);

}  // namespace engine::res
