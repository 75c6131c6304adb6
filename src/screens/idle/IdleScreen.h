#pragma once
// What the idle screens add to the shared screen base: sending through the game's facade by a
// short name, and the toast.
#include <string>

#include "core/base/Notify.h"
#include "core/ui/ScreenView.h"

namespace idle {

using notify::Send;

// A message for the player, through the toast.
inline void Toast(const std::string& text) {
  Send("TIP_VIEW_SHOW", text);
}

}  // namespace idle
