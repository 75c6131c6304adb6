/*
 * Holds the shared table that registrars fill and test runners read.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Built on first call, so registrars in other files can run in any order.
std::map<std::string, Target>& Targets() {
  static std::map<std::string, Target> targets;
  return targets;
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz target broke its promise: %s\n", what.c_str());
  std::abort();
}

std::string CorpusDir(const std::string& name) {
  return std::string(VELMORA_SOURCE_DIR) + "/tests/fuzz/corpus/" + name;
}

}  // namespace fuzz
