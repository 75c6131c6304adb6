#pragma once
// Sending through the game's one facade, for code that only ever talks to that facade.
#include <string>

#include "engine/mvc/Body.h"

namespace notify {

void Send(const std::string& name, engine::mvc::Body body = {});

}  // namespace notify
