#include "battle/cubes/CommonCube.h"

#include <cmath>

#include "battle/common/Bullet.h"
#include "battle/common/SmallBullet.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/TextMesh.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

using G = GameGlobalData;

namespace {

const std::array<std::string, 4> kStepSprites = {"cube_common_1", "cube_common_2", "cube_common_3",
                                                 "cube_common_4"};
constexpr const char* kChip = "Effect/eff_cube_chip_new";
constexpr const char* kGoldChip = "Effect/eff_cube_gold_chip_new";
constexpr const char* kBossChip = "Effect/eff_cube_boss_chip_new";
constexpr int kGoldColourIndex = 9;

}  // namespace

void CommonCube::SetAlpha(engine::SpriteRenderer* r, float a) {
  if (!r) return;
  glm::vec4 c = r->color();
  c.w = a;
  r->SetColor(c);
}

engine::Tween CommonCube::FadeTo(engine::SpriteRenderer* r, float alpha, float duration) {
  return engine::Tween::To<float>([r] { return r->color().w; }, [r](const float& a) { SetAlpha(r, a); },
                                  alpha, duration)
      .SetTarget(r->object());
}

int CommonCube::SpriteStep(float hp, float subRate) {
  float ratio = subRate != 0 ? hp / subRate : 0.0f;
  if (ratio < CubeColor::cubeColorChangeVale1) return 1;
  if (ratio < CubeColor::cubeColorChangeVale2) return 2;
  if (ratio < CubeColor::cubeColorChangeVale3) return 3;
  return 4;
}

void CommonCube::OnAwake() {
  if (sprRenderer) {
    glm::vec2 size = BoundsSize(*sprRenderer);
    wide = size.x;
    height = size.y;
  }
  MakeHitEffect();
}

void CommonCube::OnStart() {
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void CommonCube::OnInit(const CubeArg& data) {
  isDirty = false;
  _isDie = false;
  _originHp = _hp = data.hp;
  if (G::gameType != LevelType::Endless)
    G::cubeHpSubRate =
        GameDataHelper::Instance().GetSubLevelHpRate(G::levelID, G::levelProgress, G::levelDynamicRate);
  SetText();
  if (type != CommonCubeType::Gold) {
    _hpIndex = 0;
    SetSpriteRenderer();
    _originHpIndex = _hpIndex - 1;
  } else {
    _originHpIndex = kGoldColourIndex;
  }
  _isBossCreate = data._isBossCreate;
  SetInitAlpha(_isBossCreate);
  _isShowing = _isBossCreate;
  _cubeMoveSpeed = data._moveSpeed;
  if (sprHitLight) sprHitLight->object().SetActive(false);
  tran->localScale = glm::vec3(1.0f);
  tran->localPosition = CellPosition(data.columnIndex, data.rowIndex, wide, height, data._offsetInitY);
}

void CommonCube::SetSpriteRenderer() {
  int step = SpriteStep(_hp, G::cubeHpSubRate);
  if (step == _hpIndex) return;
  _hpIndex = step;
  if (!sprRenderer) return;
  engine::Sprite s = sprRenderer->sprite();
  s.name = kStepSprites[static_cast<std::size_t>(step - 1)];
  sprRenderer->SetSprite(s);
}

void CommonCube::SetInitAlpha(bool isAlpha) {
  float a = isAlpha ? 0.0f : 1.0f;
  if (sprRenderer) sprRenderer->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, a));
  // The digit sprites have no colour of their own: an invisible cube hides its number.
  if (txtMeshPro) txtMeshPro->object().SetActive(!isAlpha);
}

void CommonCube::ShowAlphaAnim() {
  if (txtMeshPro) txtMeshPro->object().SetActive(true);
  if (!sprRenderer) {
    _isShowing = false;
    return;
  }
  _tweenShow = FadeTo(sprRenderer, 1.0f, 0.5f).OnComplete([this] { _isShowing = false; });
}

void CommonCube::OnWarm() {
  if (txtMeshPro) txtMeshPro->Parse(std::string(kLongestText, '0'));
  // The sparks of the plane's shots on the cubes, as many as fly at once under fire.
  EffectHelper::Instance().Warm(SmallBullet::kHitEffect, kWarmSparks);
  // The chips of a breaking cube: a blast breaks a row or a column at once.
  EffectHelper::Instance().Warm(DeathEffectPath(), kWarmChips);
}

void CommonCube::OnWarmForBlasts() {
  // Two blasts' worth: a chain's blasts overlap, and a blast's chips outlast its steps.
  EffectHelper::Instance().Warm(DeathEffectPath(), 2 * BulletBase::kMaxHits);
}

void CommonCube::OnRecycle() {
  // A flash or a fade still running would go on acting on the resting cube or its next life.
  _tweenHit.Pause();
  _tweenLight.Pause();
  _tweenShow.Kill();
  _tweenShow = {};
}

void CommonCube::OnReuse() {
  CubeObject::OnReuse();
  // Fresh from the template: the sprite step is unknown and nothing is scaled by a flash.
  _hpIndex = 0;
  _text.clear();
  HitScaleTarget().transform().localScale = glm::vec3(1.0f);
}

void CommonCube::OnUpdate(float time) {
  if (isDirty) return;
  if (!_isBossCreate) {
    tran->localPosition.y -= G::cubeMoveSpeed * time;
  } else if (!_isShowing) {
    tran->localPosition.y -= _cubeMoveSpeed * time;
  }
  if (tran->localPosition.y <= _border) OnClear();
}

void CommonCube::OnTrigger(engine::Collider2D& col) {
  if (_isShowing) return;
  if (col.CompareTag("Plane")) {
    if (G::isDie) return;
    if (!GameDataHelper::Instance().IsUnHurt()) {
      notify::Send("GAME_FAIL");
    } else if (G::isSuper) {
      IsSuperHit();
    }
    return;
  }
  // The plane's shots carry a Bullet; anything else (the magnet, a pickup) passes.
  if (_isDie || isDirty) return;
  auto* bullet = col.object().GetComponent<Bullet>();
  if (!bullet || bullet->isDirty) return;
  if (G::isSuper) IsSuperTriggerBullet();
  Hit(bullet->atk());
  bullet->OnTriggerLogic(static_cast<float>(_originHpIndex));
}

void CommonCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  _hp = std::floor(_hp - atk);
  if (_hp <= 0) {
    _isDie = true;
    OnClear();
    VibrateUtil::Light();
    PlayDeathEffect();
    if (type == CommonCubeType::Gold)
      SetGoldLevelItem();
    else
      SetGameItem();
    AudioManager::Instance().PlaySpeciSound("Sound/break1");
    G::cubeKillCount += 1;
    return;
  }
  SetText();
  SetHitEffect();
  if (type != CommonCubeType::Gold) SetSpriteRenderer();
}

void CommonCube::SetText() {
  _text = GameUtils::FloatToUnit(_hp);
  if (txtMeshPro) txtMeshPro->Parse(_text);
}

void CommonCube::MakeHitEffect() {
  // Made paused when the cube is made and restarted on each hit, so a hit (the first one too)
  // allocates nothing for its flash. Neither tween has started, so each still takes its start
  // value when a hit first plays it.
  if (!_tweenHit) {
    _tweenHit = engine::Tween::Scale(HitScaleTarget(), glm::vec3(_hitScale, 1.0f), 0.06f)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetAutoKill(false);
    _tweenHit.Pause();
  }
  if (sprHitLight && !_tweenLight) {
    engine::SpriteRenderer* light = sprHitLight;
    _tweenLight = FadeTo(light, 0.4f, 0.06f).SetAutoKill(false).OnComplete([light] {
      light->object().SetActive(false);
    });
    _tweenLight.Pause();
  }
}

void CommonCube::SetHitEffect() {
  if (_tweenHit && _tweenHit.IsPlaying()) return;
  HitScaleTarget().transform().localScale = glm::vec3(1.0f);
  MakeHitEffect();
  _tweenHit.Restart();
  if (!sprHitLight) return;
  sprHitLight->object().SetActive(true);
  sprHitLight->SetColor(glm::vec4(1.0f));
  _tweenLight.Restart();
}

const char* CommonCube::DeathEffectPath() const {
  return type == CommonCubeType::Gold ? kGoldChip : type == CommonCubeType::Boss ? kBossChip : kChip;
}

void CommonCube::PlayDeathEffect() {
  auto* fx = EffectHelper::SpawnEffect<ParticleEffectComponent>(DeathEffectPath());
  if (!fx) return;
  fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object());
  fx->transform().SetPosition(tran->position());
  if (type != CommonCubeType::Gold && type != CommonCubeType::Boss)
    fx->SetColorRenderer(CubeColor::ColorAt(_originHpIndex));
  fx->OnPlay();
}

void CommonCube::SetGameItem() {
  GameItemMgr* items = GameItemMgr::Current();
  if (!items) return;
  int id = items->GetDropID(0);
  if (id < 0) return;
  glm::vec3 at = tran->position();
  items->ShowDrop(id, glm::vec2(at.x, at.y));
}

void CommonCube::SetGoldLevelItem() {
  GameItemMgr* items = GameItemMgr::Current();
  if (!items) return;
  glm::vec3 at = tran->position();
  // One or two coins, each a quarter of a coin's worth.
  int count = engine::Runtime::Current().random().Range(1, 3);
  for (int i = 0; i < count; ++i) items->ShowCoin(glm::vec2(at.x, at.y), 0.25);
}
