#pragma once
// Launches flying coins and diamonds from their pools (sprite layer 120), and knows where they land:
// the screen that shows the balances registers its counters, so a payment finds them without
// knowing that screen.
#include <functional>

#include "core/base/Singleton.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "economy/float/FloatItemArg.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

class FloatItemMgr : public Singleton<FloatItemMgr> {
  friend Singleton<FloatItemMgr>;

 public:
  static constexpr const char* kCoinTemplate = "GameItem/float_coin";
  static constexpr const char* kDiamondTemplate = "GameItem/float_diamond";

  enum class Kind { Gold, Diamond };

  // Where icons of a kind land; null clears it. Kept weakly: a destroyed counter answers null.
  void SetLandingPoint(Kind kind, engine::Object* point);
  // The landing point of a kind, or null when none is registered or it was destroyed.
  engine::Object* LandingPoint(Kind kind) const;

  // Once at start-up, with sprite layer 120.
  void Init(engine::Transform& parent);

  template <class T>
  T* Spawn() {
    return BehviourObjectPoolMgr::Instance().Get<T>().get();
  }
  template <class T>
  bool Recycle(T& t) {
    return BehviourObjectPoolMgr::Instance().Push<T>(t.template handle<T>());
  }

  // `count` icons 90 degrees apart from a random angle, with one "Sound/getcoins".
  template <class T>
  void FloatRangeAngle(int count, const FloatItemArg& arg) {
    float a = static_cast<float>(RandomAngle());
    for (int i = 0; i < count; ++i)
      if (T* t = Spawn<T>()) {
        t->object().SetActive(true);
        t->Moving(a + 90.0f * static_cast<float>(i), arg);
      }
    PlayGetCoins();
  }
  // `count` icons evenly around the start with swings of 2.5 to 4.3 units; onComplete 1 s after the
  // launch, landed or not.
  template <class T>
  void Float(int count, glm::vec2 start, glm::vec2 end, float duration, std::function<void()> onComplete) {
    for (int i = 0; i < count; ++i)
      if (T* t = Spawn<T>()) {
        t->object().SetActive(true);
        t->tran()->localPosition = {start.x, start.y, 0.0f};
        t->Moving(360.0f / static_cast<float>(count) * static_cast<float>(i), end, RandomSwing(), duration);
      }
    AfterOneSecond(std::move(onComplete));
  }

 private:
  FloatItemMgr() = default;
  static int RandomAngle();
  static float RandomSwing();
  static void PlayGetCoins();
  static void AfterOneSecond(std::function<void()> fn);

  engine::Handle<engine::Object> _landing[2];
};
