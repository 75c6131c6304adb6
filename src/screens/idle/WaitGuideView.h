#pragma once
// The merge hint: a hand fades in on the first plane of the board's equal pair, glides to the
// second, fades out, and again, until a touch closes it. It stands on the board's world positions,
// taken when it opens, so within one showing the hand always travels between the same two points.
#include <glm/glm.hpp>

#include "core/widgets/ParticleSystemWidget.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Image;
}  // namespace engine

class WaitGuideViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WaitGuideViewComponent"; }
  VELMORA_BINDABLE(WaitGuideViewComponent)
  VELMORA_BIND(engine::Image*, hand);
  VELMORA_BIND(ParticleSystemWidget*, par_Click);
};

class WaitGuideView;

class WaitGuideViewMediator : public ScreenMediator<WaitGuideView> {
 public:
  static constexpr const char* NAME = "WaitGuideViewMediator";
  static constexpr float kAppear = 0.1f;
  static constexpr float kMove = 1.0f;
  static constexpr float kClear = 0.3f;

  explicit WaitGuideViewMediator(WaitGuideView* view) : ScreenMediator(NAME, view) {}

  bool looping() const { return _looping; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  WaitGuideViewComponent& c();
  void RefreshHand();
  void FadeToAppear();
  void Move();
  void FadeToClear();
  void OnClose();
  engine::Tween Alpha(float to, float seconds);

  glm::vec3 _from{0.0f}, _to{0.0f};
  bool _looping = false;
  engine::Tween _fadeAppear, _move, _fadeClear;
};

class WaitGuideView : public ScreenView<WaitGuideViewComponent> {
 public:
  WaitGuideView() : ScreenView({"ui_waitguideview", 100, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
