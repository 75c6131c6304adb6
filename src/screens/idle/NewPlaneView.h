#pragma once
// The new-plane popup: a merge made a plane above the best unlocked so far. It shows the two merged
// planes and the new one, the merge effect with its sound after 0.5 s, the plane's name, level and
// two stat bars, and, when the plane level opens a parking slot, the panel saying so after 2.05 s;
// the lower close area appears after 2.05 s too (until then only the close button closes it). It
// grants nothing; its close restarts the airdrop count-down, counts towards the plane-up offer,
// plays the slot-unlock effect, lets the tutorial go on and may show an interstitial.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

struct MergeTargetStruct;
namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class NewPlaneViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "NewPlaneViewComponent"; }
  VELMORA_BINDABLE(NewPlaneViewComponent)
  VELMORA_BIND(engine::Label*, Title);
  VELMORA_BIND(engine::Label*, planenew_txt);
  VELMORA_BIND(engine::Object*, planenext);
  VELMORA_BIND(engine::Label*, planenext_nextTxt);
  VELMORA_BIND(engine::Object*, hecheng_01);
  // The planes are UI images: the popup stands on a UI layer.
  VELMORA_BIND(engine::Image*, plane_1);
  VELMORA_BIND(engine::Image*, plane_2);
  VELMORA_BIND(engine::Image*, plane_new);
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Label*, txtCloseBottom);
  VELMORA_BIND(engine::Button*, btnCloseBottom);
  VELMORA_BIND(engine::Object*, place);
  VELMORA_BIND(engine::Label*, txtPlace);
  VELMORA_BIND(engine::Button*, ShareBtn);
  VELMORA_BIND(engine::Label*, txtShare);
  VELMORA_BIND(engine::Object*, obj_root);
  VELMORA_BIND(engine::Label*, txt_planeName);
  VELMORA_BIND(engine::Label*, txt_planeLv);
  VELMORA_BIND(engine::Label*, txt_fireValue);
  VELMORA_BIND(engine::Label*, txt_goldValue);
  VELMORA_BIND(engine::Image*, img_fireProgress);
  VELMORA_BIND(engine::Image*, img_goldProgress);
};

class NewPlaneView;

class NewPlaneViewMediator : public ScreenMediator<NewPlaneView> {
 public:
  static constexpr const char* NAME = "NewPlaneViewMediator";
  static constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";
  static constexpr float kBarWidth = 376;
  static constexpr float kBarHeight = 40;
  static constexpr float kEffectDelay = 0.5f;
  static constexpr float kLateDelay = 2.05f;

  explicit NewPlaneViewMediator(NewPlaneView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  bool isNewPlace() const { return _isNewPlace; }

  // The bars' widths for a plane record, against the highest plane `top`.
  static float GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top, float width);
  static float GetGoldValueRatio(const MergeTargetStruct& plane, float width);

  void OnCloseBtnClick();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  NewPlaneViewComponent& c();
  void Open(int id);
  void InitAllComonent();
  void SetPlaneSprite(int id);
  void SetPlaneValue(int id);
  void SetPropertyValue(int id);
  void show(int id);
  float ShowPlaceAni(float delay);
  float ShowCloseTextAni(float delay);
  void After(float seconds, std::function<void()> action);

  bool _isInit = false;
  bool _isNewPlace = false;
  engine::Tween _detailFade;
};

class NewPlaneView : public ScreenView<NewPlaneViewComponent> {
 public:
  NewPlaneView() : ScreenView({"ui_newplaneview", 130, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
