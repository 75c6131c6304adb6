#pragma once
// Runs a developer tool the way a shell would and keeps what it printed, for tests that judge a tool
// by its exit status and its report.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct CommandRun {
  int status;          // the exit status, or -1 when the command did not start or did not exit
  std::string output;  // stdout and stderr together
};

inline CommandRun RunCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "could not start " + command};
  std::string output;
  char buf[4096];
  while (std::size_t got = fread(buf, 1, sizeof buf, pipe)) output.append(buf, got);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
