#include "battle/common/PlayerManager.h"

#include <algorithm>

#include "core/base/ApplicationFacade.h"
#include "core/base/GameUtils.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"

void PlayerManager::EndGameAnim() {
  ApplicationFacade::Instance().SendNotification("GAME_RESULT", true);
}

namespace {

using G = GameGlobalData;

bool MaxTryOutInForce() {
  return G::MaxWeaponState == 1 || G::MaxWeaponState == 2 || G::MaxWeaponState == 4;
}

// A level row by index, clamped into the table so that a corrupt saved level never reads outside it.
const WeaponLevelStruct& LevelRow(int level) {
  const auto& rows = G::WeaponLevelConfig();
  if (level < 0 || level >= static_cast<int>(rows.size())) {
    engine::log::Warn("weapon level {} is outside the WeaponLevel table; using its nearest row", level);
    level = std::clamp(level, 0, static_cast<int>(rows.size()) - 1);
  }
  return rows[static_cast<std::size_t>(level)];
}

}  // namespace

ShooterVO PlayerManager::CreateShooterVO() const {
  const MergeTargetStruct& plane = GameDataHelper::Instance().GetPlaneStruct(G::unlockID);
  ShooterVO vo;
  vo.FireBulletCount = static_cast<float>(plane.Speed);
  vo.FirePower = GameDataHelper::Instance().GetPlaneAtk(static_cast<float>(plane.Atk));
  vo.FireSpeedMax = firing::FireSpeedMaxFor(vo.FireBulletCount);
  vo.BulletMoveSpeed = 0.35f;
  vo.Type = ShooterType::Change;
  return vo;
}

ShooterVO PlayerManager::CreateWeaponVO(int index) const {
  ShooterVO vo;
  vo.Dir = static_cast<float>(GameUtils::GetDir(index));
  int id, rangeLevel, powerLevel;
  if (MaxTryOutInForce()) {
    id = G::TempWeaponID;
    const auto& weapons = G::WeaponConfig();
    bool known = id >= 0 && id < static_cast<int>(weapons.size());
    const std::vector<int> none;
    const std::vector<int>& levelMax = known ? weapons[static_cast<std::size_t>(id)].LevelMax : none;
    rangeLevel = levelMax.size() > 0 ? levelMax[0] - 1 : 0;
    powerLevel = levelMax.size() > 1 ? levelMax[1] - 1 : 0;
  } else {
    id = G::WeaponID;
    rangeLevel = id >= 0 ? G::GetWeaponRangeLevel(id) : 0;
    powerLevel = id >= 0 ? G::GetWeaponPowerLevel(id) : 0;
  }
  G::PreWeaponID = id;
  const auto& weapons = G::WeaponConfig();
  // No weapon, or one the tables do not have: a record that fires nothing.
  if (id < 0 || id >= static_cast<int>(weapons.size()) || id > 4) {
    if (id >= static_cast<int>(weapons.size()) && id <= 4)
      engine::log::Warn("weapon id {} is past the Weapon table; it fires nothing", id);
    return vo;
  }
  const WeaponStruct& weapon = weapons[static_cast<std::size_t>(id)];
  const WeaponLevelStruct& range = LevelRow(rangeLevel);
  const WeaponLevelStruct& power = LevelRow(powerLevel);
  vo.FirePower = G::GetWeaponFire(id, power);
  float period = static_cast<float>(weapon.FireDistance);
  float speed = static_cast<float>(weapon.BulletSpeed);
  switch (static_cast<WeaponType>(id)) {
    case WeaponType::GreenBall:
      vo.Type = ShooterType::GreenBall;
      vo.FireScale = static_cast<float>(range.FireScale_1);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::FireBall:
      vo.Type = ShooterType::Angle;
      vo.FireDistance = static_cast<float>(range.FireDistance_2);
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::Laser:
      vo.Type = ShooterType::Laser;
      vo.FireScale = static_cast<float>(range.FireWide_3);
      vo.FireDistance = period;
      break;
    case WeaponType::Rocket:
      vo.Type = ShooterType::Follow;
      vo.FireScale = static_cast<float>(range.FireScale_4);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::Thunder:
      vo.Type = ShooterType::Thunder;
      vo.FireScale = static_cast<float>(range.FireScale_5);
      vo.NetScale = static_cast<float>(range.FireNetScale_5);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
  }
  vo.FireDistanceOffset = static_cast<float>(index) * vo.FireDistance * 0.5f;
  vo.IsInterval = weapon.FireDistanceOffset == 1;
  return vo;
}

std::array<ShooterVO, 2> PlayerManager::CreateWeaponVO() const {
  ShooterVO first = CreateWeaponVO(0);
  return {first, CreateWeaponVO(1)};
}

PlayerVO PlayerManager::CreatePlayerVO() const {
  PlayerVO vo;
  vo.name = "Plane/player_plane";
  vo.shooter = CreateShooterVO();
  if (G::WeaponID >= 0) vo.weapons = CreateWeaponVO();
  return vo;
}
