/*
 * Flies a coin by tween, either in a burst followed by a straight flight or along given points,
 * and pays when it is cleaned. SetInit decides beforehand whether it pays: with a count it does,
 * without one it only flies. Both kinds of flight end in Clean, which settles the payment and
 * stops the motion.
 */
#include "battle/virus/VenomFloatGold.h"

#include <cmath>

#include "battle/common/CoinManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "engine/anim/SpriteFrameAnimation.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using G = GameGlobalData;

void VenomFloatGold::Awake() {
  AwakeInit();
  SetAnim(false);
}

void VenomFloatGold::SetInit() {
  _isAddCoin = false;
  _isDirty = false;
}

void VenomFloatGold::SetInit(float count) {
  _isDirty = false;
  _count = count;
  _isAddCoin = true;
}

void VenomFloatGold::SetAnim(bool on) {
  if (anim) anim->SetEnabled(on);
}

void VenomFloatGold::Moving(glm::vec3 position, float angle) {
  glm::vec3 target = CoinManager::CoinRecoverPos;
  Moving(position, angle, {target.x, target.y}, kBurstRadius, kBurstSeconds);
}

void VenomFloatGold::Moving(glm::vec3 position, float angle, glm::vec2 target, float radius,
                            float preMoveDuration) {
  transform().localPosition = position;
  // An angle of 90 gives an offset of (-1, 0) times the radius, so positive angles burst to the
  // left.
  float r = glm::radians(angle);
  // The up axis turned by `angle` degrees.
  glm::vec3 burst = position + glm::vec3(-std::sin(r), std::cos(r), 0.0f) * radius;
  engine::Tween::MoveLocal(object(), burst, preMoveDuration)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([this, target] {
        glm::vec3 from = transform().position();
        glm::vec3 to(target.x, target.y, from.z);
        // The time follows the distance, so coins from near and far fly at the same speed.
        float seconds = glm::distance(glm::vec2(from), target) / kFlySpeed;
        engine::Tween::Move(object(), to, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
          Clean();
        });
      });
  SetAnim(true);
}

void VenomFloatGold::Moving(glm::vec3 position, float duration, std::span<const glm::vec3> points) {
  transform().localPosition = position;
  // Straight legs through the points, each timed by its share of the whole length.
  float total = 0;
  glm::vec3 prev = transform().position();
  for (const auto& p : points) total += glm::distance(glm::vec2(prev), glm::vec2(p)), prev = p;
  auto seq = engine::Sequence::Create();
  prev = transform().position();
  for (const auto& p : points) {
    // With a duration of 2 s and legs 3 and 1 long, the legs take 1.5 s and 0.5 s; with no length
    // at all the time is split evenly.
    float leg = total > 0 ? duration * glm::distance(glm::vec2(prev), glm::vec2(p)) / total
                          : duration / static_cast<float>(points.size());
    seq.Append(engine::Tween::Move(object(), glm::vec3(p.x, p.y, prev.z), leg).SetEase(engine::Ease::Linear));
    prev = glm::vec3(p.x, p.y, prev.z);
  }
  seq.SetTarget(object()).OnComplete([this] { Clean(); });
  SetAnim(true);
}

double VenomFloatGold::CoinGold(float count) {
  double perSecond = BoardGoldPerSecond ? BoardGoldPerSecond() : MergeSystem::Instance().GetEarningDuration();
  // A gaming value of 1000 and a count of 2 give 900; a player coin bullet halves that to 450, and
  // a doubleGold of 2 brings it back to 900.
  float g = static_cast<float>(GameDataHelper::Instance().GetGamingGoldValue(perSecond, 1)) * count * 0.45f;
  if (G::IsPlayerCoinBullet) g *= 0.5f;
  return static_cast<double>(g) * G::doubleGold;
}

void VenomFloatGold::Clean() {
  if (_isAddCoin) {
    // A coin pays once, however often it is cleaned.
    _isAddCoin = false;
    AudioManager::Instance().PlaySpeciSound("Sound/getcoin");
    G::goldGainCount += 1;
    notify::Send("TEMP_GOLD_ADD", CoinGold(_count));
  }
  // Stops tweens still moving the object, so that none runs on after the base clean-up.
  engine::TweenManager::Current().Kill(object());
  SetAnim(false);
  VenomGameItem::Clean();
}
