#pragma once
// The spawners of the battle kinds, installed in CubeManager by the battle start. (Seam: each keeps
// the level row it was given; the cubes arrive with the cube battle.)
#include <optional>
#include <string>

#include "data/records/LevelStruct.h"

class LevelHelp {
 public:
  virtual ~LevelHelp() = default;
  virtual std::string Name() const = 0;
};

// The spawners of a normal level keep the level row they play.
class LevelRowHelp : public LevelHelp {
 public:
  LevelRowHelp() = default;
  explicit LevelRowHelp(const LevelStruct& row) : level(row) {}
  std::optional<LevelStruct> level;
};

class CommonLevelHelp : public LevelRowHelp {
 public:
  using LevelRowHelp::LevelRowHelp;
  std::string Name() const override { return "CommonLevelHelp"; }
};

class MaxLevelHelp : public LevelRowHelp {
 public:
  using LevelRowHelp::LevelRowHelp;
  std::string Name() const override { return "MaxLevelHelp"; }
};

class BossLevelHelp : public LevelRowHelp {
 public:
  using LevelRowHelp::LevelRowHelp;
  std::string Name() const override { return "BossLevelHelp"; }
};

class GoldLevelHelp : public LevelHelp {
 public:
  std::string Name() const override { return "GoldLevelHelp"; }
};

class EndLessLevelHelp : public LevelHelp {
 public:
  std::string Name() const override { return "EndLessLevelHelp"; }
  // Shows the best-distance marker at the end of a run. (Seam: there is no marker yet.)
  void ShowBestDistanceEffect() {}
};
