/*
 * Drives the boss from its entry through its skills to its death. OnInit loads the first skill and
 * places the boss above the screen; OnUpdate glides it down and then creates the state machine,
 * whose states call ChangeSkillState as each skill ends. SetBossConfig must come before OnInit,
 * because the skill list is read there. Hit counts the HP down, and the killing hit clears the
 * boss, which removes the machine and throws out the drops, before the cube manager is stopped.
 */
#include "battle/cubes/BossCube.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "battle/cubes/BossStates.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "core/FsmManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/GameUtils.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/TextMesh.h"
#include "data/GameDataHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kDiamondRow = 3;
constexpr int kPlaneGiftRow = 4;
// The drops leave at a random whole angle in [0, 140) degrees.
constexpr int kDropAngles = 140;

template <class T>
void Drop(GameItemMgr& items, int row, std::any payload, glm::vec2 at) {
  // The payload is moved into the argument last, after the item has its id and angle, so OnShow
  // sees a complete item.
  auto& random = engine::Runtime::Current().random();
  T* item = items.Spawn<T>();
  if (!item) return;
  item->id = GameDataHelper::Instance().GetItemStruct(row).ID;
  item->angle = static_cast<float>(random.Range(0, kDropAngles));
  item->OnShow(GameItemArg{std::move(payload), at});
}

}  // namespace

const BossSkillConfigStruct& BossCube::SkillAt(int index) const {
  const auto& skills = _bossConfig.BossBehavior;
  // An index outside the list, or an empty list, looks up id 0 instead of reading past the end.
  int id =
      index >= 0 && index < static_cast<int>(skills.size()) ? skills[static_cast<std::size_t>(index)] : 0;
  return GameDataHelper::Instance().GetBossSkillConfigById(id);
}

void BossCube::LoadSkill() {
  BossSkillConfig = SkillAt(CurSkillIndex);
  _skillType = static_cast<CurSkillType>(BossSkillConfig.SkillType);
}

void BossCube::OnInit(const CubeArg& data) {
  isDirty = false;
  _isDie = false;
  _originHp = _hp = data.hp;
  SetText();
  _originHpIndex = kColourIndex;
  _isBossCreate = _isShowing = false;
  _cubeMoveSpeed = 0;
  if (sprHitLight) sprHitLight->object().SetActive(false);
  tran->localScale = glm::vec3(1.0f);
  auto& ui = UIViewManager::Instance();
  StartInitY = ui.screenHeightHalf() * 0.5f;
  CurSkillIndex = 0;
  LoadSkill();
  // Tweens still running on the object would fight the entry move for its position.
  engine::TweenManager::Current().Kill(object());
  // Half the boss's height above the top edge hides it fully: with a half screen of 10 and a
  // height of 4 it starts at 12 and glides to 5, passing 8.5 after half the entry time.
  _entryFromY = ui.screenHeightHalf() + height * 0.5f;
  tran->localPosition = glm::vec3(0.0f, _entryFromY, 0.0f);
  _entryTime = 0;
  _isEntering = true;
}

void BossCube::OnUpdate(float time) {
  if (isDirty || !_isEntering) return;
  // The entry move counts battle time, so a paused battle holds the boss where it stands.
  _entryTime = std::min(_entryTime + time, kEntryTime);
  float t = _entryTime / kEntryTime;
  tran->localPosition.y = _entryFromY + (StartInitY - _entryFromY) * t;
  if (_entryTime < kEntryTime) return;
  _isEntering = false;
  CreateFsm();
  // The sprint state starts its warning fade in its update, not on entry, so hiding the sprite
  // after the machine has started cancels no fade.
  CommonCube::SetAlpha(ErrorRender, 0.0f);
}

void BossCube::CreateFsm() {
  FsmManager* fsms = Fsms();
  if (!fsms) {
    engine::log::Error("the boss has no state machine manager; it stays where it is");
    return;
  }
  // A machine left by a boss that went without clearing (the battle torn down) is not this one's.
  if (fsms->HasFsm<BossCube>()) fsms->DestroyFsm<BossCube>();
  // The manager keeps its pause: the battle pauses and resumes it with the cubes.
  _fsmBoss =
      fsms->CreateFsm<BossCube>(*this, std::make_unique<BossIdleState>(), std::make_unique<BossSprintState>(),
                                std::make_unique<BossCreateCubeState>());
  _fsmBoss->Start<BossIdleState>();
  // The machine already starts in the idle state, which plays Move; entering it again is needless,
  // so just the other types switch here.
  if (_skillType != CurSkillType::Move) ChangeSkillState();
}

void BossCube::DestroyFsm() {
  if (!_fsmBoss) return;
  // The manager drops the machine first, then the boss shuts it down and lets go of its own share.
  // The null check at the top makes a second call harmless, as when OnDestroy follows OnClear.
  if (FsmManager* fsms = Fsms()) fsms->DestroyFsm<BossCube>(*_fsmBoss);
  _fsmBoss->Shutdown();
  _fsmBoss.reset();
}

void BossCube::ChangeSkillState() {
  // The states raise the index without a check, so the wrap happens here: with 3 skills, index 3
  // becomes 0.
  if (CurSkillIndex < 0 || CurSkillIndex >= static_cast<int>(_bossConfig.BossBehavior.size()))
    CurSkillIndex = 0;
  LoadSkill();
  // The skill is loaded even without a live machine; there is just no state to enter.
  if (!_fsmBoss || _fsmBoss->isDestroyed()) return;
  switch (_skillType) {
    case CurSkillType::Sprint:
      _fsmBoss->ChangeState<BossSprintState>();
      break;
    case CurSkillType::CreateCube:
      _fsmBoss->ChangeState<BossCreateCubeState>();
      break;
    case CurSkillType::Move:
      _fsmBoss->ChangeState<BossIdleState>();
      break;
    default:
      break;
  }
}

std::string BossCube::StateName() const {
  if (!_fsmBoss || _fsmBoss->isDestroyed()) return _isEntering ? "entering" : "";
  FsmState<BossCube>* s = _fsmBoss->currentState();
  if (dynamic_cast<BossSprintState*>(s)) return "sprint";
  if (dynamic_cast<BossCreateCubeState*>(s)) return "createCube";
  if (dynamic_cast<BossIdleState*>(s)) return "idle";
  return "";
}

void BossCube::SetText() {
  _text = GameUtils::FloatToUnit3(_hp);
  if (txtMeshPro) txtMeshPro->Parse(_text);
}

void BossCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  _hp = std::floor(_hp - atk);
  if (_hp <= 0) {
    // Set before clearing, so a hit that arrives while the death is being handled returns at once.
    _isDie = true;
    OnClear();
    VibrateUtil::Heavy();
    AudioManager::Instance().PlaySpeciSound("Sound/break1");
    PlayDeathEffect();
    if (CubeManager* mgr = manager()) mgr->OnStop();
    return;
  }
  VibrateUtil::Light();
  SetText();
  SetHitEffect();
}

void BossCube::OnClear() {
  if (isDirty) return;
  // The machine goes first, so no state can move the boss or start a skill while it is being
  // cleared.
  DestroyFsm();
  engine::TweenManager::Current().Kill(object());
  if (ErrorRender) engine::TweenManager::Current().Kill(ErrorRender->object());
  AudioManager::Instance().PlaySound("Sound/bossdeath");
  // The drops need the boss's world position, so they are spawned before the base class clears the
  // cube. They belong to clearing rather than to Hit, and the dirty check above keeps them from
  // being given twice.
  SetGameItem();
  CubeObject::OnClear();
}

void BossCube::OnDestroy() {
  DestroyFsm();
}

void BossCube::SetGameItem() {
  GameItemMgr* items = GameItemMgr::Current();
  if (!items) return;
  glm::vec3 world = tran->position();
  glm::vec2 at(world.x, world.y);
  auto& random = engine::Runtime::Current().random();
  // The upper bound is exclusive: 2 to 4 diamonds here, 1 to 3 gifts below.
  int diamonds = random.Range(2, 5);
  for (int i = 0; i < diamonds; ++i) Drop<DiamondItem>(*items, kDiamondRow, std::any(1.0f), at);
  int gifts = random.Range(1, 4);
  for (int i = 0; i < gifts; ++i) Drop<PlaneItem>(*items, kPlaneGiftRow, std::any(), at);
}
