#pragma once
// The scrolling backdrop behind a battle, on the lowest UI layer: one backdrop template at a time
// ("UI/BackgroundView/ui_bg_N"), chosen by the battle kind and the level, placed under the root's
// "root_uiitem" which zooms in as the battle starts. Each backdrop's layers slide down at their own
// speeds and wrap around; a super rush speeds them up for a few seconds. The virus mode steps
// through its backdrops as the player advances, and keeps the number in the store ("BGID").
#include <string>
#include <vector>

#include "core/ui/ScreenView.h"
#include "data/GameEnums.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"

class RawImageWidget;
namespace engine {
class RectTransform;
}

// The behaviour on each backdrop template: its scrolling layers with their speeds, and the picture
// widgets whose textures scroll by themselves.
class UIBackgroundItem : public engine::Behaviour {
 public:
  static constexpr float kSpeedUp = 4, kSpeedUpSeconds = 3, kEaseBackSeconds = 1;
  std::string TypeName() const override { return "UIBackgroundItem"; }
  VELMORA_BINDABLE(UIBackgroundItem)
  VELMORA_BIND(std::vector<engine::RectTransform*>, trans);
  VELMORA_BIND(std::vector<RawImageWidget*>, widgets);
  std::vector<float> speeds;  // UI units a second, one a layer
  bool isPause = true;

  void Awake() override;
  void Update() override;
  void Play();
  void Pause();
  // True: four times as fast, easing back to normal over 1 s after 3 s. False: normal at once.
  void SpeedUp(bool on);
  void SetDestroy();

  float speedUp() const { return _speedUp; }
  float bottomBorder(std::size_t i) const { return i < _bottomBorders.size() ? _bottomBorders[i] : 0; }
  float topBorder(std::size_t i) const { return i < _topBorders.size() ? _topBorders[i] : 0; }

 private:
  void CancelEase();

  std::vector<float> _bottomBorders, _topBorders;
  std::vector<glm::vec2> _origin;
  std::size_t _length = 0;
  float _speedUp = 1;
  engine::TimerHandle _easeTimer{};
  engine::Tween _ease;
};

namespace backdrop {

inline constexpr float kZoomFrom = 1.5f, kZoomTo = 1.1f, kZoomSeconds = 0.5f;
inline constexpr const char* kTemplatePrefix = "UI/BackgroundView/ui_bg_";

// The backdrop of a normal level: four backdrops in turn, five levels each.
int LevelNumber(int levelID);
// The virus mode's step: on entering a level whose index is a multiple of 5 above the one last
// stepped at, 2, 4, 6, then 2 again. Returns whether it stepped; `bgId` and `curLvId` change with it.
bool VirusStep(int venomLevelID, int& bgId, int& curLvId);

}  // namespace backdrop

class BackgroundView : public UIView {
 public:
  static constexpr const char* kPath = "UI/BackgroundView/ui_backgroundview";
  // The layer the backdrops go under, and the backdrop in place.
  engine::RectTransform* rootItem = nullptr;
  UIBackgroundItem* item = nullptr;

  void OnLoad(Callback callback) override;
  void OnInit() override;
  void OnRemove() override;
};

class BackgroundViewMediator : public ScreenMediator<BackgroundView> {
 public:
  static constexpr const char* NAME = "BackgroundViewMediator";

  explicit BackgroundViewMediator(BackgroundView* view);

  int curID() const { return _curID; }
  int bgId() const { return _bgId; }

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  // The number for the battle kind, -1 for none (the backdrop in place stays).
  int ChooseNumber(LevelType kind);
  void Place(int n);
  void Zoom(bool tween);

  int _curID = -1;
  int _bgId = 2;
  int _curLvId = 0;
  engine::Tween _zoom;
};
