#pragma once
// The two states of a virus boss's machine, one pair per boss class: the move state sweeps the boss
// along the top of the screen for the entry's SkillDuration, the attack state runs the boss's attack
// once through its timed phases (BossRules.h). Each, when done, advances the behaviour list and
// applies the next entry. Time counts in the machine's elapsed seconds, so a paused machine stands
// still, and so do the hands and missiles the attacks move.
#include <cmath>
#include <glm/glm.hpp>

#include "battle/common/PlayerManager.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/BossRules.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VirusItems.h"
#include "core/Fsm.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/mvc/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

namespace boss_states {

inline glm::vec2 PlanePos() {
  engine::Transform* leader = PlayerManager::HasInstance() ? PlayerManager::Instance().GetLeader() : nullptr;
  return leader ? glm::vec2(leader->position()) : glm::vec2(0.0f);
}

// Turns `eye` so its up points along `v` (nothing for a zero offset).
inline void PointEye(engine::Object& eye, glm::vec2 v) {
  if (v == glm::vec2(0.0f)) return;
  eye.transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-v.x, v.y))});
}

// The eye follows the plane only while the plane is inside the window below it.
inline void FollowInWindow(engine::Object* eye, float yMin, float yMax) {
  if (!eye) return;
  glm::vec2 v = PlanePos() - glm::vec2(eye->transform().position());
  if (v.x >= -4.6f && v.x <= 4.6f && v.y >= yMin && v.y <= yMax) PointEye(*eye, v);
}

inline void SetAlpha(engine::SpriteRenderer* r, float a) {
  if (!r) return;
  glm::vec4 c = r->color();
  c.w = a;
  r->SetColor(c);
}

inline float InExpo(float k) {
  return k <= 0 ? 0 : std::pow(2.0f, 10.0f * (std::min(k, 1.0f) - 1.0f));
}

// A stepped move and scale of one weapon part in its parent's space.
struct PartMove {
  engine::Transform* part = nullptr;
  glm::vec3 from{0.0f}, to{0.0f};
  float moveTime = 0, moveLen = 0;
  float scaleFrom = 1, scaleTo = 1, scaleTime = 0, scaleLen = 0;
  bool active = false;

  void Start(engine::Transform& p, glm::vec3 target, float moveSeconds, float scale, float scaleSeconds) {
    part = &p;
    from = p.localPosition;
    to = target;
    moveTime = 0;
    moveLen = moveSeconds;
    scaleFrom = p.localScale.x;
    scaleTo = scale;
    scaleTime = 0;
    scaleLen = scaleSeconds;
    active = true;
  }
  // True on the step that completes the move.
  bool Step(float dt) {
    if (!active || !part) return false;
    moveTime += dt;
    scaleTime += dt;
    float m = moveLen > 0 ? std::min(moveTime / moveLen, 1.0f) : 1.0f;
    float s = scaleLen > 0 ? std::min(scaleTime / scaleLen, 1.0f) : 1.0f;
    part->localPosition = from + (to - from) * (m >= 1 ? 1.0f : InExpo(m));
    float sc = scaleFrom + (scaleTo - scaleFrom) * s;
    part->localScale = glm::vec3(sc, sc, 1);
    if (m < 1) return false;
    active = false;
    return true;
  }
};

template <class T>
class BossIdle : public FsmState<T> {
 public:
  void OnInit(Fsm<T>& fsm) override {
    T& b = fsm.owner();
    _tran = &b.transform();
    _startInitY = b.StartInitY;
    _borderW = UIViewManager::Instance().screenWideHalf() - b.bossWide * 0.5f;
  }
  void OnEnter(Fsm<T>& fsm) override {
    T& b = fsm.owner();
    _skillDuration = static_cast<float>(b.BossSkillConfig().SkillDuration);
    _moveSpeed = static_cast<float>(b.BossSkillConfig().MoveSpeed);
    _direction = 1;
    _curTime = 0;
    _isFinish = false;
    _movePos = glm::vec2(_tran->localPosition);
    _moveType = engine::Runtime::Current().random().Range(0, 2);
  }
  void OnUpdate(Fsm<T>& fsm, float dt, float) override {
    T& b = fsm.owner();
    glm::vec3& p = _tran->localPosition;
    if (std::fabs(p.y - _startInitY) > 0.01f) p = {p.x, _startInitY, 0};
    if (_direction < 0 && p.x <= -_borderW)
      _direction = 1;
    else if (_direction > 0 && p.x >= _borderW)
      _direction = -1;
    MoveType(dt);
    if (b.kind() == boss::Kind::SelfSpeed) {
      for (engine::Object* eye : b.Eyes)
        if (eye) PointEye(*eye, PlanePos() - glm::vec2(eye->transform().position()));
    } else if (b.kind() == boss::Kind::Shield && !b.Eyes.empty()) {
      FollowInWindow(b.Eyes[0], -9, -1);
    }
    if (_curTime < _skillDuration)
      _curTime += dt;
    else
      StateFinish(fsm);
  }
  void MoveType(float t) {
    glm::vec3& p = _tran->localPosition;
    if (_moveType == 0) {
      p.x += static_cast<float>(_direction) * t * _moveSpeed;
      return;
    }
    _movePos.x += static_cast<float>(_direction) * t * _moveSpeed;
    if (_movePos.y > 3.5f && _isTop) {
      _movePos.y -= 3 * t;
      if (_movePos.y <= 3.5f) _isTop = false;
    } else if (_movePos.y < 6 && !_isTop) {
      _movePos.y += 4 * t;
      if (_movePos.y >= 6) _isTop = true;
    }
    p = {_movePos.x, _movePos.y, 0};
  }
  void StateFinish(Fsm<T>& fsm) {
    if (_isFinish) return;
    _isFinish = true;
    T& b = fsm.owner();
    b.CurSkillIndex += 1;
    b.ChangeSkillState();
  }
  int moveType() const { return _moveType; }

 private:
  int _direction = 1;
  engine::Transform* _tran = nullptr;
  float _startInitY = 0, _borderW = 0, _curTime = 0, _skillDuration = 0, _moveSpeed = 0;
  bool _isFinish = false;
  int _moveType = 0;
  glm::vec2 _movePos{0.0f};
  bool _isTop = false;
};

// The timed phases of an attack; the kinds fill in what each phase does.
template <class T>
class BossAtk : public FsmState<T> {
 public:
  void OnEnter(Fsm<T>& fsm) override {
    T& b = fsm.owner();
    _times = boss::PhasesFor(b.kind(), b.BossSkillConfig());
    if (b.bossItem()) b.bossItem()->SkillTime = _times.s;
    _curTime = 0;
    _isFinish = _isTrriWarning = _isTrriSprint = _isFinishSprint = _isBack = false;
    Entered(b);
  }
  void OnUpdate(Fsm<T>& fsm, float dt, float) override {
    _curTime += dt;
    T& b = fsm.owner();
    Steps(b, dt);
    switch (boss::PhaseAt(_times, _curTime)) {
      case boss::Phase::Warning:
        if (!_isTrriWarning) {
          _isTrriWarning = true;
          Warning(b);
        }
        break;
      case boss::Phase::Skill:
        Skill(b, dt, !_isTrriSprint);
        _isTrriSprint = true;
        break;
      case boss::Phase::Hold:
        _isFinishSprint = true;
        Hold(b);
        break;
      case boss::Phase::Return:
        Return(b, dt, !_isBack);
        _isBack = true;
        break;
      case boss::Phase::Finish:
        StateFinish(fsm);
        return;
    }
    AfterPhase(b);
  }
  void StateFinish(Fsm<T>& fsm) {
    if (_isFinish) return;
    _isFinish = true;
    T& b = fsm.owner();
    Finishing(b);
    for (engine::SpriteRenderer* r : b.ErrorRender) SetAlpha(r, 0);
    b.CurSkillIndex += 1;
    b.ChangeSkillState();
  }
  float curTime() const { return _curTime; }
  const boss::PhaseTimes& times() const { return _times; }

 protected:
  virtual void Entered(T&) {}
  virtual void Steps(T&, float) {}
  virtual void Warning(T&) {}
  virtual void Skill(T&, float, bool first) {}
  virtual void Hold(T&) {}
  virtual void Return(T&, float, bool first) {}
  virtual void AfterPhase(T&) {}
  virtual void Finishing(T&) {}

  boss::PhaseTimes _times;
  float _curTime = 0;
  bool _isFinish = false, _isTrriWarning = false, _isTrriSprint = false, _isFinishSprint = false,
       _isBack = false;
};

// The rest positions of the boss's weapon parts, taken when the machine is made.
template <class T>
class BossPartAtk : public BossAtk<T> {
 public:
  void OnInit(Fsm<T>& fsm) override {
    for (engine::Object* part : fsm.owner().AtkHand)
      _recoveryPos.push_back(part ? part->transform().localPosition : glm::vec3(0.0f));
  }
  int atkIndex = 0;

 protected:
  engine::Transform* Part(T& b) const {
    if (atkIndex < 0 || atkIndex >= static_cast<int>(b.AtkHand.size())) return nullptr;
    engine::Object* o = b.AtkHand[static_cast<std::size_t>(atkIndex)];
    return o ? &o->transform() : nullptr;
  }
  engine::SpriteRenderer* Marker(T& b, int i) const {
    if (b.ErrorRender.empty()) return nullptr;
    return b
        .ErrorRender[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(b.ErrorRender.size()) - 1))];
  }
  void NextPart(T& b) {
    int n = static_cast<int>(b.AtkHand.size());
    atkIndex = n > 0 ? (atkIndex + 1) % n : 0;
  }
  glm::vec3 Rest() const {
    return atkIndex < static_cast<int>(_recoveryPos.size()) ? _recoveryPos[static_cast<std::size_t>(atkIndex)]
                                                            : glm::vec3(0.0f);
  }
  // The warning's blink: fade in over `in` seconds, then `loops` fades of `period` back and forth.
  static float Blink(float t, float in, float period, int loops) {
    if (t < in) return t / in;
    float k = (t - in) / period;
    if (k >= static_cast<float>(loops)) return loops % 2 == 0 ? 1.0f : 0.0f;
    int leg = static_cast<int>(k);
    float f = k - static_cast<float>(leg);
    return leg % 2 == 0 ? 1.0f - f : f;
  }

  std::vector<glm::vec3> _recoveryPos;
  PartMove _move;
  float _warnTime = -1;
};

}  // namespace boss_states

// The hand strike: the marker goes where the plane is at the warning, the hand strikes there, holds,
// and returns; two strikes use the two hands in turn.
class BossAtk_selfSpeed : public boss_states::BossPartAtk<BossSelfSpeed> {
 protected:
  void Entered(BossSelfSpeed&) override { _warnTime = -1; }
  void Steps(BossSelfSpeed& b, float dt) override {
    if (_warnTime >= 0) {
      _warnTime += dt;
      boss_states::SetAlpha(Marker(b, 0), Blink(_warnTime, 0.2f, 0.3f, 3));
    }
    if (_move.Step(dt) && _returning) {
      _returning = false;
      NextPart(b);
    }
  }
  void Warning(BossSelfSpeed& b) override {
    AudioManager::Instance().PlaySound("Sound/warning1");
    if (engine::SpriteRenderer* m = Marker(b, 0)) {
      glm::vec2 at = boss_states::PlanePos();
      glm::vec3 w = m->transform().position();
      m->transform().SetPosition({at.x, at.y, w.z});
      _warnTime = 0;
    }
  }
  void Skill(BossSelfSpeed& b, float, bool first) override {
    if (!first) return;
    AudioManager::Instance().PlaySound("Sound/rush");
    engine::Transform* h = Part(b);
    engine::SpriteRenderer* m = Marker(b, 0);
    if (!h || !m) return;
    engine::Object* parent = h->parent();
    glm::vec3 target = m->transform().position();
    glm::vec3 local = parent ? parent->transform().InverseTransformPoint(target) : target;
    local.z = h->localPosition.z;
    _move.Start(*h, local, 0.5f, 1.2f, 0.4f);
  }
  void Return(BossSelfSpeed& b, float, bool first) override {
    if (!first) return;
    engine::Transform* h = Part(b);
    if (!h) return NextPart(b);
    _move.Start(*h, Rest(), 0.4f, 1.0f, 0.3f);
    _returning = true;
  }
  void Finishing(BossSelfSpeed& b) override { _warnTime = -1; }

 private:
  bool _returning = false;
};

// The missile: its warning line blinks and widens, the missile squashes, then falls at 50 u/s; at the
// end it is put back at its rest position, and the next attack uses the other missile.
class BossAtk_Missile : public boss_states::BossPartAtk<BossMissile> {
 public:
  static constexpr float kSpeed = 50;
  bool isMove = false;

 protected:
  void Entered(BossMissile&) override {
    isMove = false;
    _warnTime = -1;
    _squash = -1;
  }
  void Steps(BossMissile& b, float dt) override {
    if (_warnTime >= 0) {
      _warnTime += dt;
      engine::SpriteRenderer* line = Marker(b, atkIndex);
      boss_states::SetAlpha(line, Blink(_warnTime, 0.0f, 0.4f, 4));
      if (line) line->transform().localScale.x = std::min(_warnTime / 0.5f, 1.0f);
      if (_warnTime >= 0.5f) Flame(b, true);
    }
    if (_squash >= 0) {
      _squash += dt;
      if (engine::Transform* m = Part(b)) {
        float k = _squash < 0.6f ? _squash / 0.6f : std::max(0.0f, 1.0f - (_squash - 0.6f) / 0.1f);
        m->localScale = glm::vec3(1.0f + 0.4f * k, 1.0f - 0.2f * k, 1);
      }
      if (_squash >= 0.7f) {
        _squash = -1;
        isMove = true;
      }
    }
  }
  void Warning(BossMissile& b) override {
    AudioManager::Instance().PlaySound("Sound/warning1");
    if (!b.ErrorRender.empty()) _warnTime = 0;
  }
  void Skill(BossMissile& b, float t, bool first) override {
    engine::Transform* m = Part(b);
    if (first) {
      AudioManager::Instance().PlaySound("Sound/rush");
      _warnTime = -1;
      _squash = 0;
    }
    if (!m) return;
    glm::vec3 w = m->position();
    if (w.y <= -(UIViewManager::Instance().screenHeightHalf() + 3)) {
      if (isMove) {
        isMove = false;
        Flame(b, false);
        m->localScale = glm::vec3(0.0f);
      }
    } else if (isMove) {
      m->SetPosition({w.x, w.y - t * kSpeed, w.z});
    }
  }
  void Finishing(BossMissile& b) override {
    _squash = _warnTime = -1;
    isMove = false;
    Flame(b, false);
    if (engine::Transform* m = Part(b)) {
      m->localPosition = Rest();
      m->localScale = glm::vec3(1.0f);
    }
    NextPart(b);
  }

 private:
  void Flame(BossMissile& b, bool on) {
    if (atkIndex < static_cast<int>(b.weiqi.size()))
      if (engine::Object* f = b.weiqi[static_cast<std::size_t>(atkIndex)]) f->SetActive(on);
  }
  float _squash = -1;
};

// Speed-up: the held pickup makes every virus faster for the hold; the rush lines show meanwhile.
class BossAtk_SpeedUp : public boss_states::BossAtk<BossSpeedUp> {
 protected:
  void Warning(BossSpeedUp& b) override {
    if (b.SkilAnim) b.SkilAnim->SetActive(true);
  }
  void Skill(BossSpeedUp& b, float, bool first) override {
    if (!first) return;
    if (b.bossItem()) b.bossItem()->BossSkill();
    if (b.SkilAnim) b.SkilAnim->SetActive(false);
    if (b.skillPar()) b.skillPar()->SetActive(true);
    AudioManager::Instance().PlaySound("Sound/rush");
  }
  void Hold(BossSpeedUp& b) override {
    if (!b.Eyes.empty()) boss_states::FollowInWindow(b.Eyes[0], -12.2f, -6.6f);
  }
  void Return(BossSpeedUp& b, float, bool) override {
    if (_isTrriWarning && b.skillPar()) b.skillPar()->SetActive(false);
  }
  void Finishing(BossSpeedUp& b) override {
    if (!b.Eyes.empty() && b.Eyes[0]) b.Eyes[0]->transform().SetLocalEulerAngles({0, 0, 180});
  }
};

// Growth: the held pickup makes every virus larger for the hold, with the tip shown.
class BossAtk_AddBig : public boss_states::BossAtk<BossAddBig> {
 protected:
  void Warning(BossAddBig& b) override {
    if (b.SkillTipAnim) b.SkillTipAnim->SetActive(true);
  }
  void Skill(BossAddBig& b, float, bool first) override {
    if (!first) return;
    if (b.bossItem()) b.bossItem()->BossSkill();
    AudioManager::Instance().PlaySound("Sound/rush");
  }
  void Return(BossAddBig& b, float, bool first) override {
    if (first && b.SkillTipAnim) b.SkillTipAnim->SetActive(false);
  }
};

// Shield: the held pickup makes every virus invulnerable for the hold, tinted, with the display's
// skill flash from the skill to the end of the return.
class BossAtk_Shield : public boss_states::BossAtk<BossShield> {
 protected:
  void Warning(BossShield& b) override {
    if (b.SkilAnim) b.SkilAnim->SetActive(true);
  }
  void Skill(BossShield& b, float, bool first) override {
    if (!first) return;
    if (b.SkilAnim) b.SkilAnim->SetActive(false);
    if (b.bossItem()) b.bossItem()->BossSkill();
    if (BallLevelHelp* help = BallLevelHelp::Current()) help->BossChangeColor(true);
    notify::Send("VENOMBATTLE_BOSS_SKILL", engine::mvc::Body(true));
    AudioManager::Instance().PlaySound("Sound/rush");
  }
  void Return(BossShield&, float, bool first) override {
    if (first) notify::Send("VENOMBATTLE_BOSS_SKILL", engine::mvc::Body(false));
  }
  void AfterPhase(BossShield& b) override {
    if (!b.Eyes.empty()) boss_states::FollowInWindow(b.Eyes[0], -9, -1);
  }
};

using BossIdle_SelfSpeed = boss_states::BossIdle<BossSelfSpeed>;
using BossIdle_SpeedUp = boss_states::BossIdle<BossSpeedUp>;
using BossIdle_AddBig = boss_states::BossIdle<BossAddBig>;
using BossIdle_Missile = boss_states::BossIdle<BossMissile>;
using BossIdle_Shield = boss_states::BossIdle<BossShield>;
