/*
 * Works out the user's data directory afresh on each DataDir call, so a SetDataDir call or a
 * changed variable shows in the next result. Resolve picks the path and touches no disk; DataDir
 * then makes the folder.
 */
#include "engine/settings/DataDir.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path& Chosen() {
  // An empty path means that no folder was chosen, which sends Resolve on to the environment.
  static std::filesystem::path dir;
  return dir;
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

std::filesystem::path Resolve() {
  if (!Chosen().empty()) return Chosen();
  if (const char* dir = Env("VELMORA_DATA_DIR")) return dir;
  if (const char* xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "velmora";
  if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "velmora";
  throw DataDirError("no data directory: give --data-dir or set VELMORA_DATA_DIR");
}
}  // namespace

std::filesystem::path DataDir() {
  std::filesystem::path dir = Resolve();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The folder itself is tested, since create_directories also returns false for one that already
  // exists.
  if (!std::filesystem::is_directory(dir, ec))
    throw DataDirError("data directory " + dir.string() + " cannot be created" +
                       (ec ? ": " + ec.message() : std::string()));
  return dir;
}

void SetDataDir(const std::filesystem::path& dir) {
  // Made absolute now, so that a later change of the working directory does not move the saves.
  Chosen() = dir.empty() ? dir : std::filesystem::absolute(dir);
}

}  // namespace engine
