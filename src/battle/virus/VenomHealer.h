#pragma once
// The healer virus: it ties up to three wounded viruses in its scanner's range with heal lines and
// heals each by ceil(2 %) of its full hit points every 0.5 s, until the target is full, dead or out
// of range; it never ties a healer. The three lines are the template's own line objects, reused, so
// tying and untying allocate nothing. A line holds its target together with the target's life, so a
// target that died and came back as another virus is dropped, never healed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/virus/VenomCommon.h"
#include "engine/scene/Handle.h"

class LineSprite;
class VenomHealer;
class VenomScanner;

// One heal line.
class HealerModule {
 public:
  float HealRating = 0.02f;
  VenomHealer* Master = nullptr;
  // The tied virus, or none (also once it is destroyed).
  VenomCommon* Target() const { return _target.get(); }
  float HealPeriod = 0.5f;
  float HealFactor = 1;

  void Start(VenomHealer& master, VenomCommon& target, LineSprite* line, float rating);
  bool active() const { return _active; }
  // The target is the virus it was tied to, alive and in play.
  bool GetIsTargetValid() const;
  bool GetIsTargetFullHitCount() const;
  bool GetIsTargetDie() const;
  void UpdateLinePos();
  void Update(float dt);
  void Heal();
  void Destroy();

 private:
  engine::Handle<VenomCommon> _target;
  bool _active = false;
  LineSprite* _lineRenderer = nullptr;
  int _targetLife = 0;
  float _healTimer = 0;
};

class VenomHealer : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomHealer";
  static constexpr const char* kPath = "Venom/VenomHealer";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 1; }
  static constexpr int _maxHealCount = 3;

  VenomScanner* Scanner = nullptr;
  // The line objects, one per heal line.
  std::vector<LineSprite*> LineTrans;

  void OnTargetStay(engine::Object& o);
  void OnRemoveTarget(engine::Object& o);
  void StartHealing();
  void ClearHealerModules();
  int lineCount() const;
  const std::array<HealerModule, _maxHealCount>& lines() const { return _healerModules; }

  void Awake() override;
  void OnDestroy() override;
  void InitState(const BallVO& vo) override;
  void OnDie() override;
  void Pause() override;
  void Continue() override;

 private:
  void RemoveTargetHealer(HealerModule& m) { m.Destroy(); }

  std::array<HealerModule, _maxHealCount> _healerModules;
  std::uint32_t _listeners[3] = {0, 0, 0};
};
