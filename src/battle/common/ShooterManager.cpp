#include "battle/common/ShooterManager.h"

#include "battle/common/ShooterChange.h"

std::unique_ptr<Shooter> ShooterManager::Spawn(const ShooterVO& vo, engine::Transform* parent) {
  switch (vo.Type) {
    case ShooterType::Change:
      return Spawn<ShooterChange>(vo, parent);
    case ShooterType::Super:
      return Spawn<ShooterSuper>(vo, parent);
    default:
      return nullptr;
  }
}
