/*
 * Registers one pool per icon type and gives the launch templates their random numbers, sound and
 * delay. Init has to run before the first launch, because the templates draw from the pools it
 * registers. Landing points sit in an array indexed by kind.
 */
#include "economy/float/FloatItemMgr.h"

#include "core/audio/AudioManager.h"
#include "economy/float/FloatDiamond.h"
#include "economy/float/FloatGold.h"
#include "engine/Runtime.h"

void FloatItemMgr::Init(engine::Transform& parent) {
  auto& pools = BehviourObjectPoolMgr::Instance();
  engine::Object* layer = &parent.object();
  pools.RegisterPool<FloatGold>(std::make_unique<BehviourObjectPool<FloatGold>>(kCoinTemplate, layer));
  pools.RegisterPool<FloatDiamond>(
      std::make_unique<BehviourObjectPool<FloatDiamond>>(kDiamondTemplate, layer));
}

void FloatItemMgr::SetLandingPoint(Kind kind, engine::Object* point) {
  // Null stores an empty handle, which LandingPoint then answers as null.
  _landing[static_cast<int>(kind)] = point ? point->handle() : engine::Handle<engine::Object>();
}

engine::Object* FloatItemMgr::LandingPoint(Kind kind) const {
  return _landing[static_cast<int>(kind)].get();
}

int FloatItemMgr::RandomAngle() {
  return engine::Runtime::Current().random().Range(0, 360);
}

float FloatItemMgr::RandomSwing() {
  return engine::Runtime::Current().random().Range(2.5f, 4.3f);
}

void FloatItemMgr::PlayGetCoins() {
  AudioManager::Instance().PlaySound("Sound/getcoins");
}

void FloatItemMgr::AfterOneSecond(std::function<void()> fn) {
  engine::Runtime::Current().timers().Register(1.0f, [fn = std::move(fn)] {
    // An empty callback is allowed; calling an empty std::function would throw.
    if (fn) fn();
  });
}
