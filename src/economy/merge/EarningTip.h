#pragma once
// Base of the floating texts that show a plane's earning: pooled, shown with an argument, and
// handed back to the pool when done.
#include "core/pool/IPoolBehaviour.h"
#include "economy/merge/EarningTipArg.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class EarningTip : public engine::Behaviour, public IPoolBehaviour {
 public:
  engine::Transform* tran = nullptr;

  virtual void OnAwake() { tran = &transform(); }
  virtual void OnStart() {}
  virtual void OnShow(const EarningTipArg& arg) = 0;

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
};
