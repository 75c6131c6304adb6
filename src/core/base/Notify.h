#pragma once
// Sending through the game's one facade, for code that only ever talks to that facade. The name is
// only read, so a literal is sent without building a string.
#include <string_view>

#include "engine/mvc/Body.h"

namespace notify {

void Send(std::string_view name, engine::mvc::Body body = {});

}  // namespace notify
