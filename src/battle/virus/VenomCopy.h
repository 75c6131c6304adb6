#pragma once
// The copier virus: after its first 2 s it looks (through its scanner) for a smaller virus, swallows
// it (the virus flies in for 1 s while the copier stands still, ignoring walls and bullets), charges
// for 2 s, then moves on and releases a new copier carrying the swallowed virus's hit points; 6 s
// after the arrival it may copy again.
//
// Every pending step is a clock of its own stepped in Update while the copier is not paused, so a
// battle pause holds a copy where it stood and the continue resumes it. A swallowed virus always
// comes back as a new copier or, when the copier dies with it, as itself: the shown and needed counts
// stay winnable.
#include <string>

#include "battle/virus/VenomCommon.h"
#include "engine/scene/Handle.h"

class VenomScanner;

class VenomCopy : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomCopy";
  static constexpr const char* kPath = "Venom/VenomCopy";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 11; }

  enum class CopyState { Waking, Hunting, Swallowing, Charging, Resting };

  VenomScanner* Scanner = nullptr;
  engine::Object* Needle1 = nullptr;
  engine::Object* Needle2 = nullptr;
  float _normalDistance = 0.15f;
  float _copyStateDistance = 0.45f;
  float _scanSmallestRadius = 1;
  float _copyStayTime = 6;
  float _copyPowerTime = 2;
  float _copyStartTime = 2;

  // Whether this copier may take `target` now, leaving out the field edges and the game's state.
  bool CanTake(const VenomCommon& target) const;
  // The copier's local place is within 2 units of a field edge.
  bool CheckBounds() const;

  void TargetStay(engine::Object& o);
  // The swallowed virus has arrived.
  void HandlerCopy();
  // The virus on its way died first.
  void CopyTargetLost();
  bool IsCanTeamrHand() const { return _canTeam; }
  CopyState copyState() const { return _copyState; }
  const BallVO& copyTarget() const { return _copyTargetBallVo; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void InitState(const BallVO& vo) override;
  void OnDie() override;

 private:
  void CopyStayCompelte();
  void CantCopyCompelte();
  void CopyCanel();
  void SpawnChild();
  void StartApperaAnim();
  void MoveYTweenDis(float d);
  void NewHeading();
  void StepNeedles(float dt);

  bool _canTeam = true;
  bool isMoveInit = true;
  CopyState _copyState = CopyState::Waking;
  BallVO _copyTargetBallVo;
  glm::vec2 _copySpeed{0.0f};
  float _startTimer = -1, _powerTimer = -1, _stayTimer = -1;
  float _needleDistance = 0.15f, _needleTime = 0;
  float _appearTime = -1;
  std::uint32_t _stayListener = 0;
  engine::Handle<VenomCommon> _flying;  // the virus on its way in, in its life _flyingLife
  int _flyingLife = 0;
};
