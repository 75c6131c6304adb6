#pragma once
// Builds the firing pattern a record's Type names, with `parent` as its shoot point; none for
// Constant or a type without a pattern.
#include <memory>

#include "battle/common/Shooter.h"
#include "core/base/Singleton.h"

class ShooterManager : public Singleton<ShooterManager> {
 public:
  std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent);

  template <class T>
  std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent) {
    auto s = std::make_unique<T>();
    s->Init(vo, parent);
    return s;
  }

 private:
  friend Singleton<ShooterManager>;
  ShooterManager() = default;
};
