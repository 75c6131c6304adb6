#pragma once
// The drop tables of the cube battles. (Seam: the kinds only; the tables arrive with the cube battle.)
#include <string>

class GameItemHelp {
 public:
  virtual ~GameItemHelp() = default;
  virtual std::string Name() const { return "GameItemHelp"; }
};

class GoldGameItemHelp : public GameItemHelp {
 public:
  std::string Name() const override { return "GoldGameItemHelp"; }
};

class EndlessItemHelp : public GameItemHelp {
 public:
  std::string Name() const override { return "EndlessItemHelp"; }
};
