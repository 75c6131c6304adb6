#pragma once
// The teamer virus: its hands (triggers on a turning holder) take smaller viruses that touch them and
// carry them round on a ring until the teamer dies. A held virus carries a VenomTeamerCaptured that
// keeps it on its hand's bind point and lets it pass through walls; it can still be shot, split and
// killed, which ends the hold (the hand stays taken until its teamer dies).
#include <string>
#include <vector>

#include "battle/virus/VenomCommon.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Handle.h"

class VenomTeamer;
class VenomTeamerHand;

// The hold on one virus.
class VenomTeamerCaptured : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "VenomTeamerCaptured";
  std::string TypeName() const override { return kTypeName; }

  // The live hold on `o`, or none.
  static VenomTeamerCaptured* Of(const engine::Object& o);

  void Init(VenomTeamerHand& hand, VenomTeamer& teamer);
  // Ends the hold: the virus meets walls again and the component goes.
  void End();
  VenomTeamerHand* hand() const { return _hand.get(); }
  bool ended() const { return _ended; }

  void Awake() override;
  void Update() override;
  void OnDisable() override { End(); }

  float radiusScale = 0;
  float offsetHandler = 0.2f;

 private:
  VenomCommon* _capturedVenom = nullptr;
  engine::Handle<VenomTeamerHand> _hand;
  bool _first = true;
  bool _ended = false;
};

class VenomTeamerHand : public engine::Behaviour, public engine::ContactListener2D {
 public:
  static constexpr const char* kTypeName = "VenomTeamerHand";
  std::string TypeName() const override { return kTypeName; }

  engine::Object* BindPos = nullptr;
  VenomTeamer* teamerVenom = nullptr;
  bool isIngoreScale = false;

  // Whether a teamer of `ownerDivideCount` may take `v` (held by nobody, not an obstacle, not being
  // copied or a copier that may not be taken, and no bigger than the owner).
  static bool CanTake(int ownerDivideCount, const VenomCommon& v);

  void SetCapturedVenom(VenomCommon& v);
  // Ends this hand's hold, and only its own: a virus it once held that has since died and come back
  // under another hold is left alone.
  void Release();
  VenomCommon* held() const { return _venom.get(); }
  bool holding() const { return _holding; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Handle<VenomCommon> _venom;
  int _venomLife = 0;
  bool _holding = false;
};

class VenomTeamer : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomTeamer";
  static constexpr const char* kPath = "Venom/VenomTeamer";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 10; }

  engine::Object* HandsContent = nullptr;
  std::vector<VenomTeamerHand*> _hands;

  void OnTargetCapture(VenomCommon& v, VenomTeamerHand& hand);
  void Awake() override;
  void SetRotate() override;
  void OnDie() override;
  void Update() override;
  void InitState(const BallVO& vo) override;

 private:
  float _handsAngle = 0;
};
