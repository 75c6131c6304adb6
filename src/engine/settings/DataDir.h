#pragma once
// The user's data directory, home of the preference store and the settings file: the folder set by
// SetDataDir (the runner's --data-dir), else $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else
// $HOME/.local/share/velmora. Empty variables count as unset, and a relative $XDG_DATA_HOME is ignored
// as the XDG rules ask.
#include <filesystem>

namespace engine {

// The folder, created when missing. Throws std::runtime_error when there is none or it cannot be made.
std::filesystem::path DataDir();
// Takes precedence over the environment; an empty path goes back to the environment's choice.
void SetDataDir(const std::filesystem::path& dir);

}  // namespace engine
