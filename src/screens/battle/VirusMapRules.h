#pragma once
// The virus map's reward steps, written once for the map's entries and the reward popup.
//
// Each virus kind climbs its own ladder of steps: the kills counted for it against the kills the
// current step needs, and the diamonds that step pays. The step shown is the current one, or the
// last once every step is taken. A claim pays the step's diamonds and moves the kind to its next
// step; taking the last step marks the kind as done, and nothing is paid after that.
#include <glm/glm.hpp>
#include <vector>

struct MapStruct;

namespace virusmap {

inline constexpr int kKinds = 11;

struct Step {
  int index = 0;         // the step shown
  int need = 0;          // kills it needs
  int diamonds = 0;      // what it pays
  float fraction = 0;    // kills / need, not clipped
  bool reached = false;  // kills >= need
  bool done = false;     // every step is taken
  // The step can be claimed now.
  bool claimable() const { return reached && !done; }
  // The bar, clipped to full.
  float bar() const { return fraction < 1 ? fraction : 1; }
};

// The step of a kind from its table row and its saved counters. A row without steps reads as done
// with a full bar, so a broken table never opens a claim.
Step StepOf(const MapStruct& row, int kills, int rewardId, int arriveMax);

// The step of kind `kind` from the game state (its MapConfig row and map counters).
Step CurrentStep(int kind);

// Takes the current step of `kind` when it can be claimed: flips the free/video alternation,
// advances the kind, and marks it done after its last step. The diamonds paid, or 0 when there was
// nothing to claim (the counters are left as they were).
int Claim(int kind);

// The kills counted for `kind`, and whether every step of it is taken.
int Kills(int kind);
bool Done(int kind);

// The tint of a kind's portrait: red once the kind was met in battle, grey before.
glm::vec4 KindColour(int kind);

// The portrait name of a kind ("ui_Venom0", ...); kinds outside the table read as the common virus.
const char* PortraitName(int kind);

}  // namespace virusmap
