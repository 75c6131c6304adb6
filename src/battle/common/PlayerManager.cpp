/*
 * Owns the spawned plane, its weapon mount and the wingman through handles, and forwards battle
 * commands to whichever of them currently exists. Firing records are built from the tables and the
 * global game state, then pushed into the plane by the spawn, reset and weapon change calls.
 * LeaderSpawn has to come first, because the wingman copies the plane's record and the mount is
 * initialised against the plane's transform. Timed pickup effects live in a registry keyed by
 * name, whose map nodes go back to a spare pool when the registry is cleared. Pausing and
 * continuing the plane also pauses and resumes those effects and the shield.
 */
#include "battle/common/PlayerManager.h"

#include <algorithm>

#include "battle/common/CoinManager.h"
#include "battle/common/Player.h"
#include "battle/common/WeaponBear.h"
#include "battle/common/Wingman.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/GameUtils.h"
#include "core/res/ResLoadManager.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace {

using G = GameGlobalData;

engine::Transform& SpriteLayer() {
  return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
}

// Accepts an unset handle and one whose timer has already ended, so both timers of an effect
// record can be passed without checking which of them were used.
void CancelTimer(engine::TimerHandle h) {
  auto& timers = engine::Runtime::Current().timers();
  if (h && !timers.IsDone(h)) timers.Cancel(h);
}

}  // namespace

Player* PlayerManager::GetLeaderObj() const {
  engine::Object* o = _leader.get();
  return o ? o->GetComponent<Player>() : nullptr;
}

engine::Transform* PlayerManager::GetLeader() const {
  if (Player* p = GetLeaderObj()) return &p->transform();
  return _leaderStandIn;
}

WeaponBear* PlayerManager::weaponSlip() const {
  engine::Object* o = _weaponSlip.get();
  return o ? o->GetComponent<WeaponBear>() : nullptr;
}

Wingman* PlayerManager::wingman() const {
  engine::Object* o = _wingman.get();
  return o ? o->GetComponent<Wingman>() : nullptr;
}

// Keeps one object per name: a live one is switched on again and returned, while a dead handle
// falls through to a new load that overwrites the entry. The transform argument is ignored, so
// placing the object is left to the Init that callers run next. The result is null when the load
// fails or the object has no RoleBase.
RoleBase* PlayerManager::Spawn(const PlayerVO& vo, engine::Transform*) {
  auto it = _Dic.find(vo.name);
  if (it != _Dic.end())
    if (engine::Object* o = it->second.get()) {
      o->SetActive(true);
      return o->GetComponent<RoleBase>();
    }
  engine::Object* o = ResLoadManager::Instance().ResLoad(vo.name);
  if (!o) return nullptr;
  _Dic[vo.name] = o->handle();
  return o->GetComponent<RoleBase>();
}

Player* PlayerManager::LeaderSpawn() {
  if (Player* p = GetLeaderObj()) return p;
  engine::log::Info("=========Player=LeaderSpawn====");
  PlayerVO vo = CreatePlayerVO();
  engine::Transform& layer = SpriteLayer();
  auto* leader = dynamic_cast<Player*>(Spawn(vo, &layer));
  if (!leader) {
    engine::log::Error("{} carries no Player; there is no plane", vo.name);
    return nullptr;
  }
  // Recorded before Init, so that anything Init reaches that asks this manager for the leader
  // already finds it.
  _leader = leader->object().handle();
  leader->Init(vo, &layer);
  // The mount goes with the plane; a plane replaced later keeps the mount and is followed by it.
  WeaponBear* mount = weaponSlip();
  if (!mount) {
    mount = ResLoadManager::Instance().ResLoad<WeaponBear>(kMountPath);
    if (mount) _weaponSlip = mount->object().handle();
  }
  if (mount) {
    mount->Init(layer, leader->transform());
    // The plane has two slots. Further parents on the mount are ignored, and a missing or null one
    // leaves that slot as it was.
    for (std::size_t i = 0; i < 2 && i < mount->weaponParents.size(); ++i)
      if (engine::Object* socket = mount->weaponParents[i])
        leader->shooterOtherPosArry[i] = &socket->transform();
  }
  return leader;
}

// Readies the existing plane for a battle without respawning it. The record is built once at the
// top, so the main gun and the SetWeapon call below work from the same snapshot, while
// ChangeLeaderWeapon builds its own pair.
void PlayerManager::LeaderRest() {
  Player* leader = GetLeaderObj();
  if (!leader) return;
  PlayerVO vo = CreatePlayerVO();
  leader->ClearCounts();
  leader->SetShooter(vo.shooter, false);
  if (G::gameType == LevelType::Virus) {
    ChangeLeaderWeapon();
  } else {
    leader->RecycleWeaponObj();
    leader->SetShooting(true);
  }
  // CreatePlayerVO fills vo.weapons only when a weapon is chosen, so it must be tested before it
  // is dereferenced.
  if (G::gameType == LevelType::Virus && G::WeaponID >= 0 && vo.weapons)
    leader->SetWeapon(*vo.weapons, false);
  leader->SetMagnetCollider(false, 1);
  leader->SetObjEnable(false);
  leader->CreateModel(G::planeID);
  leader->WarmItemEffects();
  // With both flags false this only enables the plane and resumes the effects; it neither protects
  // the plane nor restarts its fire.
  ContinueLeader(false, false);
}

void PlayerManager::LeaderSetVip() {
  if (engine::Object* old = _leader.get()) {
    // The side weapons are reached through the Player component, so they have to be recycled
    // before its object is destroyed.
    if (Player* p = old->GetComponent<Player>()) p->RecycleWeaponObj();
    old->scene().Destroy(*old);
  }
  // Both records of the old plane must go before the spawn: LeaderSpawn returns early while
  // _leader resolves, and Spawn reuses what _Dic holds under the name. The erased key has to equal
  // the name CreatePlayerVO writes.
  _leader = nullptr;
  _Dic.erase(kLeaderPath);
  Player* leader = LeaderSpawn();
  // The wingman follows the new plane, not the destroyed one.
  if (Wingman* w = wingman(); w && leader) w->Init(leader->GetPlayerVO(), &SpriteLayer());
}

void PlayerManager::ChangeLeaderWeapon() {
  if (Player* leader = GetLeaderObj()) leader->ChangeWeapon(CreateWeaponVO());
}

// Only the type is forced; power and rate come fresh from the tables. Fire is stopped after the
// switch and starts again here only when isRestShoot asks for it. The wingman, if active, is given
// the same type.
void PlayerManager::ChangeLeaderShooter(ShooterType type, bool, bool isRestShoot) {
  Player* leader = GetLeaderObj();
  if (!leader) return;
  ShooterVO vo = CreateShooterVO();
  vo.Type = type;
  leader->SetShooter(vo, true);
  leader->SetShooting(false);
  if (isRestShoot) leader->ResetShoot();
  ChangeWingmanShooter(type);
}

void PlayerManager::ChangeWingmanShooter(ShooterType type) {
  Wingman* w = wingman();
  if (!w || !w->object().activeInHierarchy()) return;
  ShooterVO vo = CreateShooterVO();
  vo.Type = type;
  w->SetShooter(vo, true);
}

// isMove decides whether the Player component stays enabled during the pause. ContinueLeader looks
// at that state later, so a plane paused with isMove true does not get its fire loop reset on
// return.
void PlayerManager::PauseLeader(bool isMove, bool isUnActiveCollider) {
  Player* leader = GetLeaderObj();
  if (!leader) return;
  leader->SetShooting(false);
  leader->SetEnabled(isMove);
  leader->StopFade();
  leader->SetWeaponsSetShooting(false);
  if (isUnActiveCollider) leader->SetCollider2DEnable(false);
  PauseItemEffect();
}

void PlayerManager::ContinueLeader(bool protect, bool isShoot) {
  Player* leader = GetLeaderObj();
  if (!leader) return;
  // Read before the component is enabled below, since afterwards a paused plane could not be told
  // from a running one.
  bool wasEnabled = leader->enabled();
  leader->SetEnabled(true);
  if (protect) {
    leader->Protect();
  } else if (!wasEnabled && isShoot) {
    leader->ResetShoot();
  }
  ResumeItemEffect();
}

// A plane whose component is disabled by a pause is left alone, so its side weapons cannot be
// started in the middle of it.
void PlayerManager::SetWeaponsShooting(bool isShoot) {
  Player* leader = GetLeaderObj();
  if (!leader || !leader->enabled()) return;
  leader->SetShootWeaponState(false);
  leader->SetWeaponsSetShooting(isShoot);
}

void PlayerManager::PauseLeaderWeapon() {
  if (Player* leader = GetLeaderObj()) leader->SetWeaponsSetShooting(false);
}

void PlayerManager::SetLeaderStopShooting() {
  if (Player* leader = GetLeaderObj()) leader->SetShooting(false);
}

void PlayerManager::SetTouchState(bool state, bool weaponState) {
  Player* leader = GetLeaderObj();
  if (!leader) return;
  leader->SetTouchState(state);
  // Lifting the finger only records the state here; neither the main gun nor the side weapons are
  // stopped by this call.
  if (state) {
    leader->SetShooting(true);
    leader->SetWeaponsSetShooting(weaponState);
  }
}

bool PlayerManager::IsLeaderTouch() const {
  Player* leader = GetLeaderObj();
  return leader && leader->isTouch();
}

void PlayerManager::Reset(bool isTouch) {
  if (Player* leader = GetLeaderObj()) leader->Reset(isTouch);
}

void PlayerManager::LeaderDie() {
  if (Player* leader = GetLeaderObj()) leader->Die();
}

void PlayerManager::EndGameAnim() {
  if (Player* leader = GetLeaderObj()) {
    leader->EndAnim();
    // The fly-out reports the result itself, so returning here keeps it from being sent twice.
    return;
  }
  ApplicationFacade::Instance().SendNotification("GAME_RESULT", true);
}

void PlayerManager::DOMoveY(float y) {
  if (Player* leader = GetLeaderObj()) leader->DOMoveY(y);
}

void PlayerManager::LeaderDropItems(CoinManager::ItemType type) {
  // Logged before the plane is looked up, so droppedItems grows even when there is no transform to
  // drop the pickup at.
  droppedItems.push_back(type);
  engine::Transform* leader = GetLeader();
  if (!leader) return;
  CoinManager::Instance().Sqawn(glm::vec2(leader->localPosition), type, {0.0f, 1.0f}, true);
}

void PlayerManager::UseWeaponSlip() {
  if (WeaponBear* mount = weaponSlip()) mount->UseThis();
}

void PlayerManager::ResetWeaponSlip() {
  if (WeaponBear* mount = weaponSlip()) mount->Reset();
}

// Needs a plane, whose record it copies. Only the copy handed to Spawn carries the wingman's path;
// Init gets the plane's record unchanged. A second call finds the cached wingman and initialises
// it again.
Wingman* PlayerManager::WingmanSpawn() {
  Player* leader = GetLeaderObj();
  if (!leader) return nullptr;
  PlayerVO vo = leader->GetPlayerVO();
  PlayerVO path = vo;
  path.name = kWingmanPath;
  auto* w = dynamic_cast<Wingman*>(Spawn(path, &SpriteLayer()));
  if (!w) {
    engine::log::Error("{} carries no Wingman; there is no wingman", kWingmanPath);
    return nullptr;
  }
  _wingman = w->object().handle();
  w->Init(vo, &SpriteLayer());
  w->SetShooter(vo.shooter, false);
  return w;
}

void PlayerManager::WingmanOut() {
  if (Wingman* w = wingman()) w->Stop();
}

void PlayerManager::WingmanPause() {
  if (Wingman* w = wingman()) w->SetShootingOwn(false);
}

void PlayerManager::WingmanPlay() {
  if (Wingman* w = wingman()) w->SetShootingOwn(true);
}

PlayerManager::PlayerManager() {
  // A map node can only be obtained by extracting it from a map, so a temporary one is filled and
  // emptied. The keys "0" to "7" merely have to differ, as a duplicate would add no node;
  // AddItemEffect overwrites them.
  std::map<std::string, ItemEffect> made;
  for (int i = 0; i < kSpareEffects; ++i) made.emplace(std::to_string(i), ItemEffect{});
  _spareEffects.reserve(kSpareEffects);
  while (!made.empty()) _spareEffects.push_back(made.extract(made.begin()));
}

void PlayerManager::AddItemEffect(const std::string& key, ItemEffect itemEffect) {
  auto it = _itemDic.find(key);
  if (it != _itemDic.end()) {
    // The old timers are cancelled before their handles are overwritten, otherwise the first
    // pickup's timer would still run out and end the renewed effect early. The old onClear is not
    // called, because the effect stays in force under the new record.
    CancelTimer(it->second.timer);
    CancelTimer(it->second.timerFinish);
    it->second = std::move(itemEffect);
    return;
  }
  if (_spareEffects.empty()) {
    _itemDic.emplace(key, std::move(itemEffect));
    return;
  }
  auto node = std::move(_spareEffects.back());
  _spareEffects.pop_back();
  // A node's key may be changed only while it is outside a map, so it is renamed before the
  // insert.
  node.key() = key;
  node.mapped() = std::move(itemEffect);
  _itemDic.insert(std::move(node));
}

// Both timers of a record stand still with the battle: the super rush's cube-speed timer is its
// second one, and its sweep must come half a second before the rush's end in playing time.
void PlayerManager::PauseItemEffect() {
  auto& timers = engine::Runtime::Current().timers();
  for (auto& [key, e] : _itemDic)
    for (engine::TimerHandle h : {e.timer, e.timerFinish})
      if (h) timers.Pause(h);
  if (Player* leader = GetLeaderObj())
    if (PlaneShield* s = leader->shield()) s->Pause();
}

void PlayerManager::ResumeItemEffect() {
  auto& timers = engine::Runtime::Current().timers();
  for (auto& [key, e] : _itemDic)
    for (engine::TimerHandle h : {e.timer, e.timerFinish})
      if (h) timers.Resume(h);
  if (Player* leader = GetLeaderObj())
    if (PlaneShield* s = leader->shield()) s->Resume();
}

bool PlayerManager::ItemEffectsStand() const {
  auto& timers = engine::Runtime::Current().timers();
  for (const auto& [key, e] : _itemDic)
    for (engine::TimerHandle h : {e.timer, e.timerFinish})
      if (h && !timers.IsDone(h) && !timers.IsPaused(h)) return false;
  if (Player* leader = GetLeaderObj())
    if (PlaneShield* s = leader->shield(); s && s->isPlaying() && !s->isPause()) return false;
  return true;
}

void PlayerManager::ClearItemEffect() {
  auto& timers = engine::Runtime::Current().timers();
  // An effect whose timer has ended was undone when it ended: only those still in force are undone.
  auto items = std::move(_itemDic);
  // A moved-from map has no guaranteed content, so it is emptied explicitly. The loop works on the
  // local copy, which lets an onClear callback touch the registry without disturbing the
  // iteration.
  _itemDic.clear();
  for (auto& [key, e] : items) {
    // Has to be read before the cancel below. Only the main timer counts: a record whose second
    // timer alone is still running is cancelled without being undone.
    bool inForce = e.timer && !timers.IsDone(e.timer);
    CancelTimer(e.timer);
    CancelTimer(e.timerFinish);
    if (inForce && e.onClear) e.onClear();
  }
  // The records' nodes wait for the next battle's effects, holding no callback of this one.
  while (!items.empty()) {
    auto node = items.extract(items.begin());
    node.mapped() = ItemEffect{};
    // The pool can outgrow its first eight: with ten effects in one battle, eight take spare nodes
    // and two allocate, and all ten come back here.
    _spareEffects.push_back(std::move(node));
  }
}

void PlayerManager::SetItemShield(bool isActive, float duration) {
  if (Player* leader = GetLeaderObj()) leader->SetItemShield(isActive, duration);
}

void PlayerManager::SetSuperRush(bool isActive) {
  if (Player* leader = GetLeaderObj()) leader->SetItemRushEff(isActive);
}

void PlayerManager::SetItemFlash(bool isActive) {
  if (Player* leader = GetLeaderObj()) leader->SetItemFlashEff(isActive);
}

void PlayerManager::SetMagnet(bool isActive) {
  // Repeated calls with the same state do nothing. The flag changes even without a plane, so it is
  // the flag and not the collider that decides whether a later call has any effect.
  if (isActive == G::isMagnet) return;
  G::isMagnet = isActive;
  if (Player* leader = GetLeaderObj()) {
    leader->SetMagnetCollider(isActive, 4);
    leader->SetItemMagnetEff(isActive);
  }
}

void PlayerManager::SetMagnetCollider(bool isActive, float radius) {
  if (Player* leader = GetLeaderObj()) leader->SetMagnetCollider(isActive, radius);
}

namespace {

bool MaxTryOutInForce() {
  return G::MaxWeaponState == 1 || G::MaxWeaponState == 2 || G::MaxWeaponState == 4;
}

// A level row by index, clamped into the table so that a corrupt saved level never reads outside it.
const WeaponLevelStruct& LevelRow(int level) {
  const auto& rows = G::WeaponLevelConfig();
  if (level < 0 || level >= static_cast<int>(rows.size())) {
    engine::log::Warn("weapon level {} is outside the WeaponLevel table; using its nearest row", level);
    // With ten rows, level 12 becomes 9 and level -1 becomes 0. The table must have at least one
    // row for the bounds to make sense.
    level = std::clamp(level, 0, static_cast<int>(rows.size()) - 1);
  }
  return rows[static_cast<std::size_t>(level)];
}

}  // namespace

ShooterVO PlayerManager::CreateShooterVO() const {
  const MergeTargetStruct& plane = GameDataHelper::Instance().GetPlaneStruct(G::unlockID);
  ShooterVO vo;
  vo.FireBulletCount = static_cast<float>(plane.Speed);
  vo.FirePower = GameDataHelper::Instance().GetPlaneAtk(static_cast<float>(plane.Atk));
  // Derived from FireBulletCount, so that field must be filled first.
  vo.FireSpeedMax = firing::FireSpeedMaxFor(vo.FireBulletCount);
  vo.BulletMoveSpeed = 0.35f;
  vo.Type = ShooterType::Change;
  return vo;
}

ShooterVO PlayerManager::CreateWeaponVO(int index) const {
  ShooterVO vo;
  vo.Dir = static_cast<float>(GameUtils::GetDir(index));
  int id, rangeLevel, powerLevel;
  if (MaxTryOutInForce()) {
    id = G::TempWeaponID;
    const auto& weapons = G::WeaponConfig();
    bool known = id >= 0 && id < static_cast<int>(weapons.size());
    const std::vector<int> none;
    const std::vector<int>& levelMax = known ? weapons[static_cast<std::size_t>(id)].LevelMax : none;
    // LevelMax counts levels from one while the rows are indexed from zero: {10, 8} gives range
    // row 9 and power row 7. A missing entry, or an unknown id bound to the empty list, gives row
    // 0.
    rangeLevel = levelMax.size() > 0 ? levelMax[0] - 1 : 0;
    powerLevel = levelMax.size() > 1 ? levelMax[1] - 1 : 0;
  } else {
    id = G::WeaponID;
    rangeLevel = id >= 0 ? G::GetWeaponRangeLevel(id) : 0;
    powerLevel = id >= 0 ? G::GetWeaponPowerLevel(id) : 0;
  }
  // Written before the check below, so it also takes an id that ends up firing nothing, and it
  // changes global state although the method is const.
  G::PreWeaponID = id;
  const auto& weapons = G::WeaponConfig();
  // No weapon, or one the tables do not have: a record that fires nothing.
  if (id < 0 || id >= static_cast<int>(weapons.size()) || id > 4) {
    if (id >= static_cast<int>(weapons.size()) && id <= 4)
      engine::log::Warn("weapon id {} is past the Weapon table; it fires nothing", id);
    return vo;
  }
  const WeaponStruct& weapon = weapons[static_cast<std::size_t>(id)];
  // The range level picks the row for size or firing distance, while the power level affects only
  // FirePower.
  const WeaponLevelStruct& range = LevelRow(rangeLevel);
  const WeaponLevelStruct& power = LevelRow(powerLevel);
  vo.FirePower = G::GetWeaponFire(id, power);
  float period = static_cast<float>(weapon.FireDistance);
  float speed = static_cast<float>(weapon.BulletSpeed);
  switch (static_cast<WeaponType>(id)) {
    case WeaponType::GreenBall:
      vo.Type = ShooterType::GreenBall;
      vo.FireScale = static_cast<float>(range.FireScale_1);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::FireBall:
      vo.Type = ShooterType::Angle;
      // Unlike the other weapons, this one takes its FireDistance from the range row, so it
      // changes with the level instead of staying at the weapon's own value.
      vo.FireDistance = static_cast<float>(range.FireDistance_2);
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::Laser:
      vo.Type = ShooterType::Laser;
      vo.FireScale = static_cast<float>(range.FireWide_3);
      vo.FireDistance = period;
      break;
    case WeaponType::Rocket:
      vo.Type = ShooterType::Follow;
      vo.FireScale = static_cast<float>(range.FireScale_4);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
    case WeaponType::Thunder:
      vo.Type = ShooterType::Thunder;
      vo.FireScale = static_cast<float>(range.FireScale_5);
      vo.NetScale = static_cast<float>(range.FireNetScale_5);
      vo.FireDistance = period;
      vo.BulletMoveSpeed = speed;
      break;
  }
  // Must follow the switch, which sets FireDistance. Slot 0 gets no offset and slot 1 half the
  // distance: 0.6 gives 0 and 0.3.
  vo.FireDistanceOffset = static_cast<float>(index) * vo.FireDistance * 0.5f;
  vo.IsInterval = weapon.FireDistanceOffset == 1;
  return vo;
}

// Both records come from the same weapon and levels, and differ only in Dir and
// FireDistanceOffset.
std::array<ShooterVO, 2> PlayerManager::CreateWeaponVO() const {
  ShooterVO first = CreateWeaponVO(0);
  return {first, CreateWeaponVO(1)};
}

PlayerVO PlayerManager::CreatePlayerVO() const {
  PlayerVO vo;
  vo.name = "Plane/player_plane";
  vo.shooter = CreateShooterVO();
  // Without a chosen weapon the field stays empty, and PreWeaponID is not touched by this call.
  if (G::WeaponID >= 0) vo.weapons = CreateWeaponVO();
  return vo;
}
