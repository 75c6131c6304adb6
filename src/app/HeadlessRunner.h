#pragma once
// Plays a script against the game without a window.
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Script.h"

namespace app {

enum ExitCode { kOk = 0, kExpectFailed = 1, kBadScript = 2, kCannotStart = 3 };

class HeadlessRunner {
 public:
  explicit HeadlessRunner(GameHost& host) : host_(host) {}
  // Runs the steps in order; stops at the first failure and reports it on stderr, and with success
  // when the game closes itself.
  ExitCode Run(const std::vector<Step>& steps);

 private:
  bool Do(const Step& s);
  bool Expect(const Step& s);
  // Whether the step's KEY OP VALUE holds now; otherwise why not.
  bool Holds(const Step& s, std::string& why);
  bool Until(const Step& s);
  void Send(const Step& s);
  bool Tap(const Step& s, const std::string& from, const std::string* to);
  bool Fail(const Step& s, const std::string& msg);

  static constexpr int kUntilSeconds = 20;

  GameHost& host_;
};

// Writes the dump of the current state to a file; false when it cannot be written.
bool WriteDump(engine::Runtime& rt, const std::string& file);

}  // namespace app
