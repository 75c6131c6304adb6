#pragma once
// The reward popup of one virus kind of the map: its portrait, name and hints, the kills its current
// step needs and the diamonds it pays. Once the kills reach the step, the diamonds can be claimed;
// claims alternate between a free one and one by rewarded video, one alternation shared by every
// kind. A claim moves the kind to its next step, until every step is taken.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class MapRewardViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MapRewardViewComponent"; }
  VELMORA_BINDABLE(MapRewardViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Button*, btnGet);
  VELMORA_BIND(engine::Button*, btnGetAds);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtGet);
  VELMORA_BIND(engine::Label*, txtDiamondCount);
  VELMORA_BIND(engine::Label*, txtKillCount);
  VELMORA_BIND(engine::Label*, txtFeatures);
  VELMORA_BIND(engine::Label*, txtTips1);
  VELMORA_BIND(engine::Label*, txtLittleTips);
  VELMORA_BIND(engine::Label*, txtTips2);
  VELMORA_BIND(engine::Image*, imgBg3);
  VELMORA_BIND(engine::Image*, imgProgressBar);
  VELMORA_BIND(std::vector<engine::Object*>, objVirusList);  // named as the map's portraits
  VELMORA_BIND(engine::Object*, obj_bombPar);
};

class MapRewardView;

class MapRewardViewMediator : public ScreenMediator<MapRewardView> {
 public:
  static constexpr const char* NAME = "MapRewardViewMediator";
  static constexpr const char* kTag = "mapreward";
  static constexpr const char* kSoundClaim = "Sound/bd3";
  static constexpr float kWeight = 324;  // the full bar
  static constexpr float kBurstSeconds = 0.5f;

  explicit MapRewardViewMediator(MapRewardView* view);
  void OnRegister() override;

  void ClickGet();
  void ClickGetAds();
  void Close();
  int curId = 0;
  bool isInit() const { return _isInit; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  MapRewardViewComponent& c();
  void Refresh();
  void SetPortrait();
  void SetTexts();
  void SetButtons();
  void SetBar();
  void VideoState();
  // Pays the current step of `kind`; false when it could not be claimed.
  bool Payout(int kind, int& diamonds);
  void Burst();

  bool _isInit = false;
  bool _claimable = false;
  engine::Object* CurObj = nullptr;
  std::map<int, std::vector<engine::Image*>> _imgColors;
  std::map<engine::Object*, glm::vec3> _portraitScale;  // each portrait's own scale, to grow back to
  glm::vec4 _bgColor[2];
  glm::vec4 _TxtColor[2];
  idle::VideoButton _video;
};

class MapRewardView : public ScreenView<MapRewardViewComponent> {
 public:
  MapRewardView() : ScreenView({"UI/ui_mapRewardview", 100, true, screen::DepthMove::World15}) {}
  MapRewardViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
