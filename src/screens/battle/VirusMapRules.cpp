/*
 * Works out a kind's reward step from its table row and the saved counters in GameGlobalData, and
 * moves those counters on when a step is claimed. Reads go through Entry and leave the lists
 * untouched, while Claim writes through Slot, which may grow them. Claim relies on CurrentStep for
 * its range check as well as for the step itself.
 */
#include "screens/battle/VirusMapRules.h"

#include <algorithm>

#include "data/GameGlobalData.h"
#include "data/records/MapStruct.h"

using G = GameGlobalData;

namespace virusmap {

namespace {

// A missing entry reads as 0, so a short saved list means no kills, the first step and not done.
int Entry(const std::vector<int>& list, int kind) {
  return kind >= 0 && kind < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(kind)] : 0;
}

// The map's counters are one entry per kind; a list that came short from the store grows to hold it.
int& Slot(std::vector<int>& list, int kind, int fill) {
  if (static_cast<int>(list.size()) <= kind) list.resize(static_cast<std::size_t>(kind) + 1, fill);
  return list[static_cast<std::size_t>(kind)];
}

}  // namespace

Step StepOf(const MapStruct& row, int kills, int rewardId, int arriveMax) {
  Step s;
  int steps = static_cast<int>(std::min(row.KillCount.size(), row.DiamondCount.size()));
  if (steps == 0) {
    s.fraction = 1;
    s.reached = s.done = true;
    return s;
  }
  s.index = std::clamp(rewardId, 0, steps - 1);
  s.need = row.KillCount[static_cast<std::size_t>(s.index)];
  s.diamonds = row.DiamondCount[static_cast<std::size_t>(s.index)];
  s.fraction = s.need > 0 ? static_cast<float>(kills) / static_cast<float>(s.need) : 1.0f;
  s.reached = kills >= s.need;
  // Either sign is enough. With three steps and rewardId 3, the index is held at 2, so the last
  // step is still shown, but it is done and cannot be claimed.
  s.done = arriveMax != 0 || rewardId >= steps;
  return s;
}

Step CurrentStep(int kind) {
  const auto& rows = G::MapConfig();
  if (kind < 0 || kind >= static_cast<int>(rows.size())) return StepOf(MapStruct{}, 0, 0, 1);
  return StepOf(rows[static_cast<std::size_t>(kind)], Entry(G::CurMapKillCount, kind),
                Entry(G::CurMapRewardId, kind), Entry(G::MapArriveMax, kind));
}

int Claim(int kind) {
  Step s = CurrentStep(kind);
  if (!s.claimable()) return 0;
  // No range check is needed here: CurrentStep reports an unknown kind as done, so Claim has
  // already returned.
  const MapStruct& row = G::MapConfig()[static_cast<std::size_t>(kind)];
  int steps = static_cast<int>(std::min(row.KillCount.size(), row.DiamondCount.size()));
  G::CurMapRewardType = G::CurMapRewardType == 0 ? 1 : 0;
  int& id = Slot(G::CurMapRewardId, kind, 0);
  // Counts on from the clamped index, not the saved value, so a saved -1 pays step 0 and becomes
  // 1.
  id = s.index + 1;
  if (id >= steps) Slot(G::MapArriveMax, kind, 0) = 1;
  return s.diamonds;
}

int Kills(int kind) {
  return Entry(G::CurMapKillCount, kind);
}

bool Done(int kind) {
  return Entry(G::MapArriveMax, kind) != 0;
}

glm::vec4 KindColour(int kind) {
  bool met = kind >= 0 && kind < static_cast<int>(G::KillType.size()) &&
             G::KillType[static_cast<std::size_t>(kind)] == 1;
  return met ? glm::vec4(1, 0, 0, 1) : glm::vec4(0.5f, 0.5f, 0.5f, 1);
}

const char* PortraitName(int kind) {
  static const char* const kNames[] = {"ui_Venom0",        "ui_VenomHealer",   "ui_VenomSlower",
                                       "ui_VenomSpawner",  "ui_VenomTracker",  "ui_VenomRegenerationer",
                                       "ui_VenomSplasher", "ui_VenomSprinter", "ui_VenomBlaster",
                                       "ui_VenomObstacle", "ui_VenomTeamer",   "ui_VenomCopy"};
  if (kind < 0 || kind >= static_cast<int>(std::size(kNames))) return kNames[0];
  return kNames[kind];
}

}  // namespace virusmap
