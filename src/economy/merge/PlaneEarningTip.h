#pragma once
// The game's earning tip on UI layer 80: after a random delay of up to 1.8 s (so planes that earn
// together spread out) it appears over the plane with a coin sound, grows and rises 100 canvas units
// in 0.3 s, fades in 0.3 s and goes back to its pool.
#include "economy/merge/EarningTip.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class EarningTipMgr;

class PlaneEarningTip : public EarningTip {
 public:
  static constexpr const char* kTypeName = "PlaneEarningTip";
  std::string TypeName() const override { return kTypeName; }

  engine::RectTransform* rectTran = nullptr;
  engine::Label* txtContent = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;

  void OnAwake() override;
  void OnShow(const EarningTipArg& arg) override;
  // Back to the manager whose pool it came from (the one that spawned it).
  void OnRecycle() override;
  void SetManager(EarningTipMgr& mgr) { _mgr = &mgr; }

 private:
  void BuildSequence();

  engine::Sequence _sequence;
  float _baseY = 0;
  EarningTipMgr* _mgr = nullptr;
};
