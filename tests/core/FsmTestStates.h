#pragma once
// Owners and states for the state-machine tests: every hook a state runs is written to its owner's
// log as "<state>.<hook>", and a test can hang an action on a hook.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Fsm.h"

namespace fsmtest {

using Log = std::vector<std::string>;

struct Boss {
  Log& log;
};
struct Virus {
  Log& log;
};

template <class O>
class Recorder : public FsmState<O> {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}

  std::function<void(Fsm<O>&)> onEnter, onUpdate;
  std::function<void(Fsm<O>&, bool isShutdown)> onLeave;
  float lastElapse = 0, lastRealElapse = 0;

  void OnInit(Fsm<O>& fsm) override { Note(fsm, "Init"); }
  void OnEnter(Fsm<O>& fsm) override {
    Note(fsm, "Enter");
    if (onEnter) onEnter(fsm);
  }
  void OnUpdate(Fsm<O>& fsm, float elapse, float realElapse) override {
    Note(fsm, "Update");
    if (onUpdate) onUpdate(fsm);
    // After the action, which may have destroyed the machine: the state must still be alive.
    lastElapse = elapse;
    lastRealElapse = realElapse;
  }
  void OnLeave(Fsm<O>& fsm, bool isShutdown) override {
    Note(fsm, isShutdown ? "Leave(shutdown)" : "Leave");
    if (onLeave) onLeave(fsm, isShutdown);
  }
  void OnDestroy(Fsm<O>& fsm) override {
    Note(fsm, "Destroy");
    FsmState<O>::OnDestroy(fsm);
  }

 private:
  void Note(Fsm<O>& fsm, const char* hook) { fsm.owner().log.push_back(name_ + "." + hook); }
  std::string name_;
};

struct Idle : Recorder<Boss> {
  Idle() : Recorder("Idle") {}
};
struct Attack : Recorder<Boss> {
  Attack() : Recorder("Attack") {}
};
struct Sprint : Recorder<Boss> {
  Sprint() : Recorder("Sprint") {}
};
struct Roam : Recorder<Virus> {
  Roam() : Recorder("Roam") {}
};

}  // namespace fsmtest
