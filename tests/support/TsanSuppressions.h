#pragma once
// Include from exactly one file of a test program that starts the loopback server. The server
// library is built without ThreadSanitizer, so its thread pool's own hand-offs are invisible to it
// and its copies show up as races; reports raised from inside that library are not ours to judge.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libcpp-httplib.so\n";
}
