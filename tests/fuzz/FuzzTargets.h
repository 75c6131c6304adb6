#pragma once
// The fuzz targets by name. Each target takes any bytes and must return normally: bad input is
// answered by the error the game gives it (checked by the target), never by a crash, an unexpected
// exception or a sanitizer report. The same targets run under libFuzzer (the fuzz preset) and,
// over their committed corpora, as ordinary tests (test_fuzz).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Target = std::function<void(std::string_view bytes)>;

std::map<std::string, Target>& Targets();

struct Registrar {
  Registrar(const std::string& name, Target target) { Targets()[name] = std::move(target); }
};

// Fails the run, naming the target's broken promise: an abort that libFuzzer and the tests report.
[[noreturn]] void Broken(const std::string& what);

inline void Require(bool holds, const std::string& what) {
  if (!holds) Broken(what);
}

// The committed seed inputs of a target: tests/fuzz/corpus/<name>, plus the shipped file a
// table target starts from.
std::string CorpusDir(const std::string& name);

}  // namespace fuzz
