// libFuzzer's entry points: the target is chosen by VELMORA_FUZZ_TARGET, so one program serves every
// target and its corpus.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {
fuzz::Target* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("VELMORA_FUZZ_TARGET");
  auto& targets = fuzz::Targets();
  auto it = name ? targets.find(name) : targets.end();
  if (it == targets.end()) {
    std::fprintf(stderr, "VELMORA_FUZZ_TARGET must name one of:\n");
    for (auto& [n, t] : targets) std::fprintf(stderr, "  %s\n", n.c_str());
    std::exit(2);
  }
  chosen = &it->second;
  // Every rejected input logs why; at tens of thousands of inputs a second that is only noise.
  engine::log::Get().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  (*chosen)(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
