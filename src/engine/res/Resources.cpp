/*
 * Maps resource paths to files under one assets folder, kept in a function-local static, and reads
 * them. LoadText goes through Resolve, which checks the path before it looks at the disk.
 */
#include "engine/res/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::res {

namespace {
std::filesystem::path& Root() {
  // The environment variable is read once, on first use; an empty value counts as unset.
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(VELMORA_ASSETS_DIR);
  }();
  return root;
}

bool IsSafe(std::string_view path) {
  if (path.empty()) return false;
  std::filesystem::path p(path);
  if (p.is_absolute() || p.has_root_name()) return false;
  // Compared part by part, so "a/../b" is refused while "a..b" is an ordinary name.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::filesystem::path AssetsRoot() {
  return Root();
}
void SetAssetsRoot(std::filesystem::path root) {
  Root() = std::move(root);
}

std::optional<std::filesystem::path> Resolve(std::string_view path) {
  if (!IsSafe(path)) return std::nullopt;
  std::filesystem::path base = Root() / std::filesystem::path(path);
  for (const char* ext : {".json", ".txt", ""}) {
    std::filesystem::path candidate = base;
    // += appends without a separator: "a.b" is tried as "a.b.json", then "a.b.txt", then "a.b".
    candidate += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt.
  return ss.str();
}

}  // namespace engine::res
