/*
 * Plain data for one Json/Venom row. It has no ID field, so virus id 2 is simply the second row
 * and order matters.
 */
#pragma once
// One virus kind; row id-1.
#include "engine/json/Record.h"

struct VenomStruct {
  int Type{};
  double MoveSpeed{};
  double MoveSpeedOld{};
  double RotateSpeed{};
  int DivideCount{};
  int DivideID{};
  double Scale{};
  int ShowValue{};
  double HitEffect{};
  double BombScale{};
  double Shake{};
};
VELMORA_RECORD(VenomStruct, Type, MoveSpeed, MoveSpeedOld, RotateSpeed, DivideCount, DivideID, Scale,
               ShowValue, HitEffect, BombScale, Shake)
