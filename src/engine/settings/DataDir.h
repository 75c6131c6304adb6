#pragma once
// The user's data directory, home of the preference store and the settings file: the folder set by
// SetDataDir (the runner's --data-dir), else $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else
// $HOME/.local/share/velmora. Empty variables count as unset, and a relative $XDG_DATA_HOME is ignored
// as the XDG rules ask.
#include <filesystem>
#include <stdexcept>

namespace engine {

// There is no folder to keep the saves in; the game cannot start without one.
struct DataDirError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder, created when missing. Throws DataDirError when there is none or it cannot be made.
std::filesystem::path DataDir();
// Takes precedence over the environment; an empty path goes back to the environment's choice.
void SetDataDir(const std::filesystem::path& dir);

}  // namespace engine
