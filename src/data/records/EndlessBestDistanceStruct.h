#pragma once
// A best-distance band; the first row whose Distance reaches the best distance.
#include "engine/json/Record.h"

struct EndlessBestDistanceStruct {
  int Rate{};
  double Distance{};
};
VELMORA_RECORD(EndlessBestDistanceStruct, Rate, Distance)
