#pragma once
// Sending through the game's one facade, for code that only ever talks to that facade.
#include <string_view>

#include "engine/mvc/Body.h"

namespace notify {

// Each distinct name is copied into a string once and that copy is sent from then on, so a name too
// long for a string's inline buffer costs no allocation when it is sent again.
void Send(std::string_view name, engine::mvc::Body body = {});

}  // namespace notify
