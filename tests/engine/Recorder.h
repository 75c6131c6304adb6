#pragma once
// A behaviour that writes each lifecycle call, with its name, into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
 public:
  Recorder(Journal& journal, std::string name = "") : journal_(journal), name_(std::move(name)) {}

  std::function<void()> onUpdate;      // extra work inside Update
  std::function<void()> onLateUpdate;  // and inside LateUpdate

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    Note("LateUpdate");
    if (onLateUpdate) onLateUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_.push_back(name_.empty() ? what : name_ + "." + what); }
  Journal& journal_;
  std::string name_;
};
