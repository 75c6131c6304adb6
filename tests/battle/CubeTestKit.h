#pragma once
// Stand-ins the cube tests share: a spawner that spawns nothing, a drop table that always answers
// one id and records the questions, and a shot that records the colour index of each contact.
#include <string>
#include <vector>

#include "battle/common/Bullet.h"
#include "battle/cubes/GameItemHelp.h"
#include "battle/cubes/ILevelHelp.h"

namespace battle_test {

class IdleHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "IdleHelp"; }
};

// A drop table that always answers `id` and counts the questions.
class FixedDrop : public GameItemHelp {
 public:
  explicit FixedDrop(int id) : id(id) {}
  int GetDropID(int type) override {
    asked.push_back(type);
    return id;
  }
  int id;
  std::vector<int> asked;
};

// A bullet that is used up by any contact, recording the colour index it was given.
class TestBullet : public Bullet {
 public:
  explicit TestBullet(float atk) { _atk = atk; }
  void OnTriggerLogic(float value) override {
    colours.push_back(value);
    isDirty = true;
  }
  std::vector<float> colours;
};

}  // namespace battle_test
