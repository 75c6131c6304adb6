#pragma once
// The dump's "daily" object: the day reset, sign-in, daily tasks, luck wheel, VIP, notice dots,
// video packs and rating gates.
#include <nlohmann/json.hpp>

namespace app {

nlohmann::json DailyDump();

}  // namespace app
