/*
 * Shows the battle's pooled hit, burst, upgrade and shock-wave effects. A Spawn asks ReuseOrCreate
 * for an instance, which is either a free one from EffectManager or a new one while the cap
 * allows, and then sets its position, scale, colour or animation; null means nothing is shown. The
 * MadeCount an effect holds is shared with its Warm, where it has one, which fills the pool
 * through WarmUpTo before play. A virus burst also drives a chip effect, passing on the index it
 * drew so that animation and colour agree.
 */
#include "battle/common/HitEffects.h"

#include <algorithm>

#include "battle/common/EffectBehaviour.h"
#include "battle/common/EffectManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace {

// The constructors below keep the address of this transform, so the layer must exist before an
// effect is built and must outlive it.
engine::Transform& SpriteLayer() {
  return UIViewManager::Instance().GetLayerTran(75);
}

glm::vec4 Rgb(float r, float g, float b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

EffectBehaviour* ReuseOrCreate(const std::string& order, const std::string& resPath,
                               engine::Transform& parent, MadeCount& count, int cap) {
  if (EffectBehaviour* free = EffectManager::Instance().GetEffect(order)) {
    free->object().SetActive(true);
    return free;
  }
  // The count is of members made; once members were released (a battle ended) it is taken again
  // from those alive, so the cap counts what exists.
  if (cap >= 0 && count.made >= cap) {
    // With a cap of 10, `made` at 10 and 4 alive, `made` drops to 4 and the spawn goes ahead. With
    // 10 alive it returns null, and later spawns skip the count until changes() moves.
    if (!count.counted || count.countedAt != EffectManager::changes()) {
      count.made = EffectManager::Instance().Count(order);
      count.counted = true;
      count.countedAt = EffectManager::changes();
    }
    if (count.made >= cap) return nullptr;
  }
  // Raised before the template is built, so a failed build counts too, until a recount at the cap
  // drops it. Clearing `counted` forces that recount the next time the cap is reached.
  ++count.made;
  count.counted = false;
  auto* made = engine::res::InstantiateAs<EffectBehaviour>(resPath);
  if (made) made->SetParent(parent);
  return made;
}

void WarmUpTo(const std::string& order, const std::string& resPath, engine::Transform& parent,
              MadeCount& count, int cap) {
  // Tops up rather than adds: with 4 alive and a cap of 10 it builds 6, and a second call builds
  // none. A template that fails to build ends the loop early.
  int alive = EffectManager::Instance().Count(order);
  for (; alive < cap; ++alive) {
    auto* made = engine::res::InstantiateAs<EffectBehaviour>(resPath);
    if (!made) break;
    made->SetParent(parent);
    made->Clean();
  }
  // `made` is never lowered here; a value above the number alive is put right by the recount in
  // ReuseOrCreate.
  count.made = std::max(count.made, alive);
  count.counted = false;
}

static void ShowScaled(const std::string& order, const std::string& resPath, engine::Transform& parent,
                       MadeCount& count, int cap, glm::vec3 pos, glm::vec3 scale) {
  EffectBehaviour* e = ReuseOrCreate(order, resPath, parent, count, cap);
  if (!e) return;
  e->transform().localPosition = pos;
  e->transform().localScale = scale;
}

// --- hits ---

HitEffect::HitEffect(std::string order, int countMax)
    : _parent(&SpriteLayer()),
      _order(std::move(order)),
      _resPath("GameEffect/HitEffect/" + _order),
      _countMax(countMax) {}

EffectBehaviour* HitEffect::Show(glm::vec3 pos) {
  EffectBehaviour* e = ReuseOrCreate(_order, _resPath, *_parent, _count, _countMax);
  if (e) e->transform().localPosition = pos;
  return e;
}

void HitEffect::Spawn(glm::vec3 pos, glm::vec3 scale) {
  if (EffectBehaviour* e = Show(pos)) e->transform().localScale = scale;
}

void HitEffect::Warm() {
  WarmUpTo(_order, _resPath, *_parent, _count, _countMax);
}

HitMainEffect::HitMainEffect() : HitEffect("eff_player_main1_hit", 35) {}

void HitMainEffect::Spawn(glm::vec3 pos, glm::vec4 color) {
  EffectBehaviour* hit = Show(pos);
  if (!hit) return;
  hit->SetColor(color);
  // The light goes with its hit; should a hit outlive its light, a new light is made within the cap,
  // else the hit shows without one.
  EffectBehaviour* light = ReuseOrCreate(_lightOrder, _light, *_parent, _lightCount, _countMax);
  if (!light) return;
  light->transform().localPosition = pos;
  if (engine::Transform* spr = light->GetSpriteRenderer(0)) {
    // A random turn about z keeps repeated lights from looking alike.
    int a = engine::Runtime::Current().random().Range(0, 360);
    spr->SetLocalEulerAngles({0, 0, static_cast<float>(a)});
  }
}

void HitMainEffect::Warm() {
  HitEffect::Warm();
  WarmUpTo(_lightOrder, _light, *_parent, _lightCount, _countMax);
}

void ThroughEffect::Spawn(glm::vec3, glm::vec4) {
  // Both arguments are ignored, so the instance stays where it already is; the inherited overloads
  // do place it.
  ReuseOrCreate(_order, _resPath, *_parent, _count, _countMax);
}

// --- the virus burst ---

const std::array<glm::vec4, 4> ChipEffect::kColors = {Rgb(196, 60, 255), Rgb(36, 255, 30), Rgb(30, 201, 255),
                                                      Rgb(215, 255, 30)};

ChipEffect::ChipEffect() : _parent(&SpriteLayer()) {}

void ChipEffect::SpawnLight(glm::vec3 pos, glm::vec3 scale) {
  // The light has no count of its own: it is made only while chips are still being made.
  EffectBehaviour* light = EffectManager::Instance().GetEffect(_ordersLight);
  // A free light is taken whatever the chip count. A new one needs room for another chip: `made`
  // is tested first as the cheap check, and the living chips are counted only when it stands at
  // the cap.
  if (light) {
    light->object().SetActive(true);
  } else if (_count.made < COUNT_MAX || EffectManager::Instance().Count(_ordersChip) < COUNT_MAX) {
    light = ReuseOrCreate(_ordersLight, _resPathLight, *_parent, _lightCount, -1);
  }
  if (!light) return;
  light->transform().localPosition = pos;
  light->transform().localScale = scale;
}

void ChipEffect::Spawn(glm::vec3 pos, glm::vec3 scale, int index) {
  // The light must come before the chip, because its test reads the chip count. On the second
  // burst one chip exists, so a light is still made; with the chip first the count would be 2 and
  // the light refused.
  SpawnLight(pos, scale);
  EffectBehaviour* chip = ReuseOrCreate(_ordersChip, _resPathChip, *_parent, _count, COUNT_MAX);
  if (!chip) return;
  // An index outside 0 to 3 leaves the chip's colour as it is.
  if (index >= 0 && index < static_cast<int>(kColors.size()))
    chip->SetColor(kColors[static_cast<std::size_t>(index)]);
  chip->transform().localPosition = pos;
  // Chips are a quarter of the burst's scale: a burst at 2 gives chips at 0.5, while the light
  // takes the full 2.
  chip->transform().localScale = scale / 4.0f;
}

void ChipEffect::Warm() {
  WarmUpTo(_ordersChip, _resPathChip, *_parent, _count, COUNT_MAX);
  WarmUpTo(_ordersLight, _resPathLight, *_parent, _lightCount, COUNT_MAX);
}

BombEffect::BombEffect() : _parent(&SpriteLayer()) {}

void BombEffect::Warm() {
  WarmUpTo(_order, _resPath, *_parent, _count, COUNT_MAX);
  _chipEffect.Warm();
}

void BombEffect::Spawn(glm::vec3 pos, glm::vec3 scale) {
  EffectBehaviour* e = ReuseOrCreate(_order, _resPath, *_parent, _count, COUNT_MAX);
  // At the cap the chips and light are left out along with the burst.
  if (!e) return;
  e->transform().localPosition = pos;
  e->transform().localScale = scale;
  // The same index picks the animation here and the tint in ChipEffect::kColors, so both arrays
  // must keep the same length and order. It is used unchecked, which relies on Range leaving out
  // its upper end.
  int index = engine::Runtime::Current().random().Range(0, static_cast<int>(_animNames.size()));
  e->Play(_animNames[static_cast<std::size_t>(index)]);
  _chipEffect.Spawn(pos, scale, index);
}

// --- flashes of the screens ---

UpGradeEffect::UpGradeEffect() : _parent(&UIViewManager::Instance().GetLayerTran(120)) {}

void UpGradeEffect::Spawn(glm::vec3 pos, glm::vec3 scale) {
  ShowScaled(_order, _resPath, *_parent, _count, -1, pos, scale);
}

BossBombEffect::BossBombEffect() : _parent(&SpriteLayer()) {}

void BossBombEffect::Warm() {
  WarmUpTo(_order, _resPath, *_parent, _count, COUNT_MAX);
}

void BossBombEffect::Spawn(glm::vec3 pos, glm::vec3 scale) {
  ShowScaled(_order, _resPath, *_parent, _count, COUNT_MAX, pos, scale);
}

ImpactWaveEffect::ImpactWaveEffect() : _parent(&SpriteLayer()) {}

void ImpactWaveEffect::Spawn(glm::vec3 pos) {
  EffectBehaviour* e = ReuseOrCreate(_order, _resPath, *_parent, _count, -1);
  if (!e) return;
  engine::Object* child = e->object().FindChild("ColliderImpactWave");
  // Replaced on each spawn, so colliderImpactWave() gives the latest wave's child, or null if the
  // template has none.
  _colliderImpactWave = child ? child->handle() : engine::Handle<engine::Object>();
  e->transform().localPosition = pos + glm::vec3(0, 0.5f, 0);
  if (!child) return;
  // The last run of a reused wave left this child at scale 0 on all axes, so x and z must be
  // restored before y grows.
  child->transform().localScale = {1, 0, 1};
  engine::Tween::ScaleY(*child, 1, 3)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*child)
      .OnComplete([h = child->handle()] {
        // The child may be destroyed within the 3 seconds, so it is reached through its handle.
        if (h) h->transform().localScale = glm::vec3(0.0f);
      });
}
