#include "battle/virus/VenomSplasher.h"

#include <cmath>

#include "battle/virus/BallLevelHelp.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

void VenomSplasher::Awake() {
  VenomCommon::Awake();
  _spinBody = false;  // the body sprites turn at their own rates below
}

void VenomSplasher::SetRotate() {
  VenomCommon::SetRotate();
  _bodyTime = 0;
}

void VenomSplasher::Update() {
  VenomCommon::Update();
  if (_isPaused) return;
  _bodyTime = std::fmod(_bodyTime + engine::Runtime::Current().time().deltaTime(), RotatePeriod1);
  float k = _bodyTime / RotatePeriod1;
  for (std::size_t i = 0; i < sprRenderers.size(); ++i)
    if (sprRenderers[i])
      sprRenderers[i]->transform().SetLocalEulerAngles(
          {0, 0, std::fmod((360.0f - 720.0f * static_cast<float>(i)) * k, 360.0f)});
}

void VenomSplasher::StartDivide() {
  VenomCommon::StartDivide();
  BallLevelHelp* help = BallLevelHelp::Current();
  if (!help) return;
  auto* third = dynamic_cast<VenomCommon*>(
      help->CreateOne(transform().localPosition, _ballVO.DivideID, _ballVO.HitCount * 0.5f, 0));
  if (third) third->SetMoveSpeed(0, glm::vec2(0, third->ballVO().MoveSpeed));
}
