#pragma once
// The 25 configuration tables in loading order: resource path, field of GameGlobalData, record.
// Start-up loads them in this order, and the asset check walks the same list.
#include "data/records/BossConfigStruct.h"
#include "data/records/BossSkillConfigStruct.h"
#include "data/records/CubeStruct.h"
#include "data/records/DailyTaskStruct.h"
#include "data/records/EndlessBestDistanceStruct.h"
#include "data/records/EndlessLevelStruct.h"
#include "data/records/GoldLevelStruct.h"
#include "data/records/ItemStruct.h"
#include "data/records/LanguageStruct.h"
#include "data/records/LevelStruct.h"
#include "data/records/LuckDrawStruct.h"
#include "data/records/MapStruct.h"
#include "data/records/MergeGiftStruct.h"
#include "data/records/MergeTargetStruct.h"
#include "data/records/SceneStruct.h"
#include "data/records/SubLevelStruct.h"
#include "data/records/VenomBossConfigStruct.h"
#include "data/records/VenomBossSkillConfigStruct.h"
#include "data/records/VenomModuleBarrierCombineStruct.h"
#include "data/records/VenomModuleLevelStruct.h"
#include "data/records/VenomStruct.h"
#include "data/records/VipStruct.h"
#include "data/records/WeaponLevelStruct.h"
#include "data/records/WeaponParamRateStruct.h"
#include "data/records/WeaponStruct.h"

// X(resource, field, record) once per table.
#define VELMORA_CONFIG_TABLES(X)                                                                        \
  X("Json/MergeTarget", mergeTargetJson, MergeTargetStruct)                                             \
  X("Json/MergeGift", mergeGiftJson, MergeGiftStruct)                                                   \
  X("Json/Level", levelJson, LevelStruct)                                                               \
  X("Json/SubLevel", subLevelJson, SubLevelStruct)                                                      \
  X("Json/Cube", cubeJson, CubeStruct)                                                                  \
  X("Json/Item", itemJson, ItemStruct)                                                                  \
  X("Json/GoldLevel", goldLevelJson, GoldLevelStruct)                                                   \
  X("Json/BossConfig", BossConfigJson, BossConfigStruct)                                                \
  X("Json/BossSkillConfig", BossSkillConfigJson, BossSkillConfigStruct)                                 \
  X("Json/Language", LanguageJson, LanguageStruct)                                                      \
  X("Json/Vip", VipJson, VipStruct)                                                                     \
  X("Json/Scene", sceneJson, SceneStruct)                                                               \
  X("Json/EndlessLevel", endlessJson, EndlessLevelStruct)                                               \
  X("Json/EndlessBestDistance", endlessBestJson, EndlessBestDistanceStruct)                             \
  X("Json/LuckDraw", LuckDrawJson, LuckDrawStruct)                                                      \
  X("Json/Venom", venomConifg, VenomStruct)                                                             \
  X("Json/VenomModuleBarrierCombine", venomModuleBarrierCombineConifg, VenomModuleBarrierCombineStruct) \
  X("Json/VenomModuleLevel", venomModuleLevelConifg, VenomModuleLevelStruct)                            \
  X("Json/VenomBossConfig", VenomBossConfig, VenomBossConfigStruct)                                     \
  X("Json/VenomBossSkillConfig", VenomBossSkillConfig, VenomBossSkillConfigStruct)                      \
  X("Json/Weapon", WeaponConfig, WeaponStruct)                                                          \
  X("Json/WeaponLevel", WeaponLevelConfig, WeaponLevelStruct)                                           \
  X("Json/WeaponParamRate", WeaponParamConfig, WeaponParamRateStruct)                                   \
  X("Json/DailyTask", DailyTaskConfig, DailyTaskStruct)                                                 \
  X("Json/Map", MapConfig, MapStruct)
