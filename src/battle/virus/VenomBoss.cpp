/*
 * Carries a boss from its entry through the fight to its death, with the body shared by all kinds
 * and a state machine chosen per class. Init places it above the screen, Update slides it down,
 * and EndEntry creates the machine and makes it vulnerable. Hits go through Hitting to
 * AfterBossHit, which flashes the boss or calls ProcessDie; Update then plays the death in
 * StepDying. The timers use a negative value for not running, except the hit flash, which rests at
 * 0. OnDie takes down parts and machine, whether the boss was beaten or removed by Clean.
 */
#include "battle/virus/VenomBoss.h"

#include <algorithm>
#include <cmath>

#include "battle/common/Bullet.h"
#include "battle/common/CoinManager.h"
#include "battle/common/EffectManager.h"
#include "battle/virus/BossStates.h"
#include "battle/virus/GameItemManager.h"
#include "core/FsmManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/pool/EffectHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "services/native/SdkUtils.h"

using G = GameGlobalData;

namespace {

// The function-local static is built on first use, so a source can be set at any point of start-up
// without depending on initialisation order.
std::function<FsmManager*()>& FsmSource() {
  static std::function<FsmManager*()> source;
  return source;
}

float Dt() {
  return engine::Runtime::Current().time().deltaTime();
}
float ScreenHalf() {
  return UIViewManager::Instance().screenHeightHalf();
}

constexpr float kEnterSeconds = 1.0f;
constexpr float kFlashSeconds = 0.06f;
constexpr float kDieShakeSeconds = 2.0f;
constexpr float kDieShakeStrength = 0.2f;
constexpr float kCoinRingWait = 0.4f;
// The rings come at 0, 0.4 and 0.8 s, well inside the 2 s of shaking. StepDying ends with the
// shake, so a ring due later than that would not be thrown.
constexpr int kCoinRings = 3;
constexpr int kCoinsPerRing = 20;
constexpr float kBossDieEffScale = 4.0f;

// Left without a body on purpose of the lookup: a boss class with no specialisation below fails to
// compile instead of running with wrong states.
template <class Self>
struct StatesOf;
template <>
struct StatesOf<BossSelfSpeed> {
  using Idle = BossIdle_SelfSpeed;
  using Atk = BossAtk_selfSpeed;
};
template <>
struct StatesOf<BossSpeedUp> {
  using Idle = BossIdle_SpeedUp;
  using Atk = BossAtk_SpeedUp;
};
template <>
struct StatesOf<BossAddBig> {
  using Idle = BossIdle_AddBig;
  using Atk = BossAtk_AddBig;
};
template <>
struct StatesOf<BossMissile> {
  using Idle = BossIdle_Missile;
  using Atk = BossAtk_Missile;
};
template <>
struct StatesOf<BossShield> {
  using Idle = BossIdle_Shield;
  using Atk = BossAtk_Shield;
};

}  // namespace

// --- the machine of each class

template <class Self>
bool BossMachine<Self>::CreateMachine(FsmManager& fsms) {
  using S = StatesOf<Self>;
  // A machine a boss of this class left behind (a battle left mid-fight) makes way for the new one.
  if (fsms.HasFsm<Self>()) fsms.DestroyFsm<Self>();
  _fsmBoss = fsms.CreateFsm<Self>(static_cast<Self&>(*this), std::make_unique<typename S::Idle>(),
                                  std::make_unique<typename S::Atk>());
  // The machine starts in the idle state, whatever the first skill is; EndEntry asks for a change
  // afterwards.
  _fsmBoss->template Start<typename S::Idle>();
  return true;
}

template <class Self>
void BossMachine<Self>::DestroyMachine() {
  if (!_fsmBoss) return;
  // When the manager is gone or does not know this machine, it is shut down directly, so it ends
  // either way. The reset makes a second call harmless, which matters because OnDestroy can follow
  // OnDie.
  if (FsmManager* fsms = Fsms(); !fsms || !fsms->DestroyFsm<Self>(*_fsmBoss)) _fsmBoss->Shutdown();
  _fsmBoss.reset();
}

template <class Self>
void BossMachine<Self>::ToAttack() {
  if (_fsmBoss) _fsmBoss->template ChangeState<typename StatesOf<Self>::Atk>();
}

template <class Self>
void BossMachine<Self>::ToMove() {
  if (_fsmBoss) _fsmBoss->template ChangeState<typename StatesOf<Self>::Idle>();
}

template <class Self>
bool BossMachine<Self>::inAttack() const {
  // False without a machine, and also when the current state is null, since dynamic_cast of a null
  // pointer gives null.
  return _fsmBoss && dynamic_cast<typename StatesOf<Self>::Atk*>(_fsmBoss->currentState()) != nullptr;
}

template <class Self>
bool BossMachine<Self>::machineAlive() const {
  return _fsmBoss && !_fsmBoss->isDestroyed();
}

// The template bodies live in this source file, so each boss class has to be instantiated here for
// other files to link against them. A new class needs a line here and a StatesOf entry above.
template class BossMachine<BossSelfSpeed>;
template class BossMachine<BossSpeedUp>;
template class BossMachine<BossAddBig>;
template class BossMachine<BossMissile>;
template class BossMachine<BossShield>;

// --- the shared body

void VenomBoss::SetFsmSource(std::function<FsmManager*()> source) {
  FsmSource() = std::move(source);
}

FsmManager* VenomBoss::Fsms() {
  // The source is asked on each call and the manager is not kept, so callers must cope with null.
  return FsmSource() ? FsmSource()() : nullptr;
}

const char* VenomBoss::PathOf(boss::Kind kind) {
  switch (kind) {
    case boss::Kind::SelfSpeed:
      return "VenomBoss/boss_selfSpeed";
    case boss::Kind::SpeedUp:
      return "VenomBoss/boss_speedUp";
    case boss::Kind::AddBig:
      return "VenomBoss/boss_addBig";
    case boss::Kind::Missile:
      return "VenomBoss/boss_missile";
    case boss::Kind::Shield:
      return "VenomBoss/boss_shield";
  }
  return "";
}

void VenomBoss::Awake() {
  AwakeParts();
  // Every sprite of the boss (hands, eyes, marker, flash) takes the layer's depth like the body.
  if (newSprRenderers.empty())
    newSprRenderers = object().GetComponentsInChildren<engine::SpriteRenderer>(true);
  if (sprQuan) {
    const engine::Sprite& sp = sprQuan->sprite();
    glm::vec3 scale = sprQuan->transform().lossyScale();
    // Falls back to 100 so that a sprite without a value does not divide by zero. A sprite 200
    // pixels wide at 100 per unit and scale 1.5 comes out 3 units wide.
    float ppu = sp.pixelsPerUnit > 0 ? sp.pixelsPerUnit : 100.0f;
    bossWide = sp.size.x / ppu * scale.x;
    bossHeight = sp.size.y / ppu * scale.y;
  }
  _bossBombAction = EffectManager::Instance().GetEffAction(7);
  // Gives each weapon part its way back to the boss; until then its trigger does nothing.
  for (engine::Object* part : AtkHand)
    if (part)
      if (auto* weapon = part->GetComponent<BossWeaponCollion>()) weapon->venomBoss = this;
  // Unlike a virus, a boss never re-scales with the growth pickup, so it does not listen for it.
}

void VenomBoss::Init(float hp) {
  _stage = Stage::Enter;
  // Hits during the entry still show their effect but cost nothing until EndEntry clears this.
  IsWudil = true;
  _isDie = _isPaused = _isIgnoreBullet = false;
  _isCanHit = true;
  _ballVO = BallVO{};
  // A boss always has a hit to take: with less than 1 it could never be fought.
  _hitCount = std::max(std::floor(hp), 1.0f);
  _maxHp = _hitCount;
  _ballVO.HitCount = _maxHp;
  _ballVO.DivideCount = 1;
  _shownText.clear();
  SetText();
  // The resting height the entry ends at: a half screen of 8.5 units gives 5.
  StartInitY = ScreenHalf() / 1.7f;
  const auto& bosses = G::VenomBossConfig();
  // Kinds count from 1, rows from 0. A kind of 0 would turn into a huge unsigned number, fail the
  // bound check and be logged.
  auto row = static_cast<std::size_t>(static_cast<int>(kind()) - 1);
  if (row < bosses.size()) {
    _bossConfig = bosses[row];
    _bossSkillInts = _bossConfig.BossBehavior;
  } else {
    engine::log::Error("Json/VenomBossConfig has no row {} for boss {}", row + 1, TypeName());
  }
  CurSkillIndex = 0;
  _skillType = 0;
  // Only the record of the first entry is used here. Its state change is ignored, because the
  // machine is not created until EndEntry.
  boss::SkillStep first = boss::ApplyEntry(_bossSkillInts, 0, kind(), G::VenomBossSkillConfig());
  if (first.record) _bossSkillConfig = *first.record;
  CloseHitSprite();
  _dieTime = -1;
  transform().localScale = glm::vec3(1.0f);
  transform().localPosition = {0, ScreenHalf() + 3, 0};
  _enterFromY = transform().localPosition.y;
  _enterTime = 0;
  SetUpParts();
}

void VenomBoss::EndEntry() {
  if (_isDie) return;
  _stage = Stage::Fight;
  if (FsmManager* fsms = Fsms()) {
    // Must come before ChangeSkillState, which switches state only when a machine is alive.
    CreateMachine(*fsms);
    fsms->OnResume();
  } else {
    engine::log::Error("{}: no state machine manager; the boss stands", TypeName());
  }
  if (_skillType != boss::kSkillMove) ChangeSkillState();
  IsWudil = false;
  bool lines = kind() == boss::Kind::Missile;
  for (engine::SpriteRenderer* r : ErrorRender) {
    boss_states::SetAlpha(r, 0);
    if (r && lines) r->transform().localScale.x = 1;
  }
}

void VenomBoss::ChangeSkillState() {
  boss::SkillStep step = boss::ApplyEntry(_bossSkillInts, CurSkillIndex, kind(), G::VenomBossSkillConfig());
  // ApplyEntry returns the index it really used, and that one is kept. If it finds no record, the
  // previous skill config stays in force.
  CurSkillIndex = step.index;
  if (step.record) {
    _bossSkillConfig = *step.record;
  } else {
    engine::log::Error("{}: behaviour entry {} names no row of Json/VenomBossSkillConfig", TypeName(),
                       step.index);
  }
  _skillType = step.skillType;
  // Index, record and skill type are already updated at this point; without a machine only the
  // switch of state is left out.
  if (!machineAlive()) return;
  if (step.change == boss::Change::Attack)
    ToAttack();
  else if (step.change == boss::Change::Move)
    ToMove();
}

const char* VenomBoss::StateName() const {
  switch (_stage) {
    case Stage::Enter:
      return "enter";
    case Stage::Fight:
      // A boss that fights without a machine is reported as moving, since inAttack is then false.
      return inAttack() ? "attack" : "move";
    case Stage::Dying:
      return "dying";
    case Stage::None:
      break;
  }
  return "";
}

void VenomBoss::Update() {
  // A pause holds the entry, the flash and the death alike, because all three advance only below.
  if (_isPaused) return;
  float dt = Dt();
  if (_enterTime >= 0) {
    _enterTime += dt;
    float k = std::min(_enterTime / kEnterSeconds, 1.0f);
    // Slows towards the end: from 11.5 down to 5, half a second brings the boss to 6.625, three
    // quarters of the way.
    float eased = 1 - (1 - k) * (1 - k);
    transform().localPosition.y = _enterFromY + (StartInitY - _enterFromY) * eased;
    if (k >= 1) {
      // Stopped before EndEntry is called, so the entry cannot end twice.
      _enterTime = -1;
      EndEntry();
    }
  }
  if (_hitLightLeft > 0) {
    _hitLightLeft -= dt;
    if (_hitLightLeft <= 0) CloseHitSprite();
  }
  if (_dieTime >= 0) StepDying(dt);
}

void VenomBoss::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_isDie || !object().activeInHierarchy()) return;
  if (other.CompareTag(TAG_PLAYER)) {
    WeaponAttakck(other);
    return;
  }
  if (other.CompareTag(TAG_IMPACTWAVE)) return;
  BulletContact(other);
}

void VenomBoss::Hitting(glm::vec2 pos, Bullet& bullet) {
  if (_isDie || G::isDie) return;
  // BossHitEff sets this flag on a laser hit. The next call here, whichever bullet makes it,
  // clears the flag and returns without damage.
  if (_ballVO.isLaserHit) {
    _ballVO.isLaserHit = false;
    return;
  }
  if (!IsWudil) _hitCount -= bullet.atk();
  // Rounds down after the damage, so a fraction counts in full: 10 less 2.3 leaves 7.
  _hitCount = std::floor(_hitCount);
  // Comes after the damage and before the death check, so the bullet logic sees the hit points
  // that remain.
  BossHitEff(bullet, pos);
  AfterBossHit();
}

// Damage without a bullet: no hit effect is shown and the laser flag is neither read nor cleared.
void VenomBoss::Hitting(float atk) {
  if (_isDie || G::isDie) return;
  if (!IsWudil) _hitCount -= atk;
  _hitCount = std::floor(_hitCount);
  AfterBossHit();
}

void VenomBoss::AfterBossHit() {
  if (!_isDie && _hitCount <= 0) {
    SetText();
    ProcessDie();
  } else if (_hitCount > 0) {
    SetText();
    if (!IsWudil) HurtZoom();
  }
  // Reached with _isDie set only by the hit that killed, because both Hitting methods return early
  // for a dead boss. The action may be null, as Awake stores whatever the manager gave it.
  if (_isDie && _bossBombAction) {
    float f = G::ExpandVenomScaleFactor;
    _bossBombAction->Spawn(transform().localPosition, glm::vec3(f, f, 0));
  }
}

void VenomBoss::BossHitEff(Bullet& bullet, glm::vec2 pos) {
  EffectManager& effects = EffectManager::Instance();
  auto show = [&](unsigned id, auto&&... args) {
    if (IEffectAction* a = effects.GetEffAction(id)) a->Spawn(args...);
  };
  glm::vec3 at = transform().localPosition;
  glm::vec3 spark(triggerPos, at.z);
  switch (bullet.type) {
    case BulletType::SmallBullet:
    case BulletType::EnhancedSmallBullet:
      bullet.OnTriggerLogic(0);
      show(2u, spark, glm::vec4(1.0f));
      if (bullet.CurSmallBulletType == SmallBulletType::through) {
        engine::Random& r = engine::Runtime::Current().random();
        for (int i = 0; i < 2; ++i)
          show(2u, spark + glm::vec3(r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f), 0), glm::vec4(1.0f));
      }
      break;
    case BulletType::GreenBall:
      // Adds the damage back, so outside the entry the ball gets the hit points from before this
      // hit: 10 less 3 leaves 7, and 10 is passed on. The rocket and thunder cases pass what
      // remains.
      bullet.OnTriggerLogic(_hitCount + bullet.atk());
      break;
    case BulletType::FireBall:
      bullet.OnTriggerLogic(0);
      show(3u, glm::vec3(pos, at.z));
      break;
    case BulletType::Lase:
      _ballVO.isLaserHit = true;
      show(4u, at);
      break;
    case BulletType::Rocket:
    case BulletType::RocketBomb:
    case BulletType::Thunder:
      bullet.OnTriggerLogic(_hitCount);
      break;
    case BulletType::ThunderBomb:
      if (!_isDie)
        show(6u, at, glm::vec3(0.5f * transform().localScale.x, 0.5f * transform().localScale.x, 0));
      bullet.OnTriggerLogic(_hitCount);
      break;
    default:
      break;
  }
}

void VenomBoss::HurtZoom() {
  for (engine::SpriteRenderer* r : HitSpriteLights) {
    if (!r) continue;
    r->object().SetActive(true);
    r->SetColor({1, 1, 1, 0.4f});
  }
  // A second hit within the flash starts it again.
  _hitLightLeft = kFlashSeconds;
}

void VenomBoss::CloseHitSprite() {
  _hitLightLeft = 0;
  for (engine::SpriteRenderer* r : HitSpriteLights)
    if (r) r->object().SetActive(false);
}

void VenomBoss::ProcessDie() {
  // Set first, so that hits and contacts arriving during the death are ignored and a later Clean
  // does not run OnDie again.
  _isDie = true;
  _stage = Stage::Dying;
  _enterTime = -1;
  if (_effObj) _effObj->SetActive(false);
  G::HitCount += 1;
  _dieTime = 0;
  _coinRings = 0;
  // The shake is applied around this point and the final effect is spawned at it.
  _dieAt = transform().localPosition;
  CoinRing();
  notify::Send("BATTLE_VENOM_VIEW_PROGRESS");
  if (G::ShakeFlag == 0 && G::IsShake) VibrateUtil::Heavy();
  // Ends in SetBossDieValue, which replaces the HitCount raised above with NeedHitCount less
  // ShowValue. With a ShowValue of 0 the two counts are therefore equal in the check that follows.
  OnDie();
  if (G::HitCount == G::NeedHitCount) notify::Send("GAME_SUCCESS");
  float s = _ballVO.Shake;
  UIViewManager::Instance().LayerShake(G::LAYER_UI_20, kDeathShakeTime, glm::vec3(s, s, 0),
                                       kDeathShakeVibrato, 45, false);
}

void VenomBoss::CoinRing() {
  _coinRings += 1;
  // 20 coins over 360 degrees gives 18 as the last argument. The level's coin list below gets one
  // entry per ring, not one per coin.
  CoinManager::Instance().SpawnFloatCoin(kCoinsPerRing, transform().position(), 360.0f / kCoinsPerRing);
  G::CoinInCurrentLevel.push_back(1);
}

void VenomBoss::StepDying(float dt) {
  // The loop below catches up after a long frame: if the first step is already 1 s, the second and
  // third ring are both thrown in it.
  _dieTime += dt;
  while (_coinRings < kCoinRings && _dieTime >= kCoinRingWait * static_cast<float>(_coinRings)) CoinRing();
  if (_dieTime < kDieShakeSeconds) {
    engine::Random& r = engine::Runtime::Current().random();
    // Fades in a straight line from 0.2 to 0, with 0.1 left after 1 s. The offset is taken from
    // _dieAt each time, so the boss does not wander.
    float k = kDieShakeStrength * (1 - _dieTime / kDieShakeSeconds);
    transform().localPosition = _dieAt + glm::vec3(r.Range(-k, k), r.Range(-k, k), 0);
    return;
  }
  _dieTime = -1;
  _stage = Stage::None;
  transform().localPosition = _dieAt;
  object().SetActive(false);
  float f = G::ExpandVenomScaleFactor;
  if (_effBombAction) _effBombAction->Spawn(_dieAt, glm::vec3(kBossDieEffScale * f, kBossDieEffScale * f, 0));
}

void VenomBoss::OnDie() {
  TearDownParts();
  DestroyMachine();
  // Switches off what the shield boss turned on for the other viruses; the message and the colour
  // change both carry false.
  if (kind() == boss::Kind::Shield) {
    notify::Send("VENOMBATTLE_BOSS_SKILL", engine::mvc::Body(false));
    if (BallLevelHelp* help = BallLevelHelp::Current()) help->BossChangeColor(false);
  }
  SetBossDieValue();
}

void VenomBoss::SetBossDieValue() {
  G::HitCount = G::NeedHitCount - G::ShowValue;
  G::BossIsDie = true;
  notify::Send("BATTLE_VENOM_VIEW_PROGRESS");
}

void VenomBoss::Clean() {
  _enterTime = _dieTime = -1;
  // Read before _isDie is set, or OnDie would never run here. A boss that is already dying has had
  // its OnDie and is only hidden.
  bool living = !_isDie;
  _isDie = true;
  _stage = Stage::None;
  object().SetActive(false);
  if (living) OnDie();
}

void VenomBoss::OnDestroy() {
  // Covers a boss destroyed without having died; after OnDie there is no machine left and the call
  // does nothing.
  DestroyMachine();
  VenomCommon::OnDestroy();
}

void VenomBoss::SpawnSkillItem(const char* path) {
  // One skill item at a time: a second call keeps the one that is still held.
  if (_bossItem) return;
  if (auto* item = GameItemManager::Instance().Spawn<SkillItem>(path, path)) {
    // Never drifting and never touched: it is only played as the boss's skill.
    item->transform().localPosition = {0, 100, 0};
    _bossItem = item->handle<SkillItem>();
  }
}

void VenomBoss::CleanSkillItem() {
  if (SkillItem* item = _bossItem.get()) item->Clean();
  _bossItem = {};
}

// --- the kinds' extras

void BossSpeedUp::SetUpParts() {
  SpawnSkillItem("VenomItem/ItemEnhanceVenom");
  // Created once and kept, because TearDownParts only hides the lines; a later Init finds them and
  // skips the creation.
  if (!_skillPar) {
    if (auto* effect = EffectHelper::SpawnEffect<EffectComponent>("Effect/eff_item_rush_line")) {
      engine::Object* lines = &effect->object();
      lines->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object(),
                                   false);
      lines->transform().localPosition = glm::vec3(0.0f);
      lines->SetActive(false);
      _skillPar = lines;
    }
  }
}

void BossSpeedUp::TearDownParts() {
  CleanSkillItem();
  if (_skillPar) _skillPar->SetActive(false);
}

void BossAddBig::SetUpParts() {
  SpawnSkillItem("VenomItem/ItemExpandVenom");
}

void BossAddBig::TearDownParts() {
  CleanSkillItem();
}

void BossShield::SetUpParts() {
  SpawnSkillItem("VenomItem/ItemShieldVenom");
}

void BossShield::TearDownParts() {
  // Has to be cleared with the boss: VenomBlaster::Hitting takes no hit points off while this flag
  // is set.
  G::IsBossShield = false;
  CleanSkillItem();
}

void BossWeaponCollion::OnTriggerEnter2D(engine::Collider2D& other) {
  // Passes the contact on to the boss, so touching a weapon part is handled by the same method as
  // touching the body.
  if (venomBoss) venomBoss->WeaponAttakck(other);
}
