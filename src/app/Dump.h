#pragma once
// The state of a run as JSON, as the runner's `dump` step and `--dump` write it and `expect` reads it.
#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace app {

nlohmann::json Dump(engine::Runtime& rt);

}  // namespace app
