#pragma once
// The new-player guide: three steps over the main screen on a first run (buy a plane, merge two equal
// planes, start a battle). Each step shows its panel with a tip and a finger, darkens the screen but
// for one hole over the step's target and lets touches through only there. The game reports a step
// as done with "NEWPLAYERGUIDE_FINISH"; the main screen or the new-plane popup shows the next one.
//
// The progress is GameGlobalData::NewPlayerGuideIndex: the step to show next, -1 once the guide is
// over. It only moves forward, and only when the step reported done is the one being shown, so a
// late or repeated report changes nothing.
#include <vector>

#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/MutiRect.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Label;
class Object;
class RectTransform;
}  // namespace engine

// The steps' rules, apart from the screen.
namespace guide {

inline constexpr int kSteps = 3;

// The step a saved index shows: itself when it is a step, else none (-1): the guide is over.
int StepToShow(int index, int steps = kSteps);
// Steps 0 and 2 dim the world and bob their finger; step 1 leaves the board free for the drag.
bool StepDims(int step);
bool StepBobs(int step);
// The index once step `finished` is reported done while `index` is current: the next step, or -1
// after the last; a report for any other step leaves the index as it is.
int AfterFinish(int index, int finished, int steps = kSteps);

}  // namespace guide

// A rectangle laid over a step's target; the mask cuts its hole there.
class GuideConfig : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GuideConfig"; }
  engine::RectTransform& MaskRect();
};

// The darkening over the screen with one hole, following the rectangle of the step being guided
// every frame (the rectangle may move). The hole is in fractions of the mask's own rectangle from
// its lower-left corner; each rectangle must have both anchors at one point inside a parent of the
// mask's size.
class GuideMask : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GuideMask"; }
  VELMORA_BINDABLE(GuideMask)
  VELMORA_BIND(std::vector<GuideConfig*>, Guides);
  VELMORA_BIND(MutiRect*, MMutiRect);

  void StartGuide(int guideIndex);
  void StopGuide() { _isGuiding = false; }
  bool isGuiding() const { return _isGuiding; }
  int guideIndex() const { return _mGuideIndex; }
  // The last hole cut, in mask units.
  engine::Rect hole() const { return _rc; }

  void Awake() override;
  void Update() override;

 private:
  bool _isGuiding = false;
  int _mGuideIndex = 0;
  float _totalwidth = 0, _totalheight = 0;
  engine::Rect _rc{};
};

class NewPlayerGuideViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "NewPlayerGuideViewComponent"; }
  VELMORA_BINDABLE(NewPlayerGuideViewComponent)
  // By step: its tap zone, its panel, its finger.
  VELMORA_BIND(std::vector<CustomEventHandler*>, GuideDownCustomEventHandler);
  VELMORA_BIND(std::vector<engine::Object*>, GuideObjects);
  VELMORA_BIND(std::vector<engine::Object*>, FingerIconTransforms);
  VELMORA_BIND(GuideMask*, GuideMaskComponent);
  VELMORA_BIND(engine::Label*, txt_tip1);
  VELMORA_BIND(engine::Label*, txt_tip2);
  VELMORA_BIND(engine::Label*, txt_tip3);
};

class NewPlayerGuideView;

class NewPlayerGuideViewMediator : public ScreenMediator<NewPlayerGuideView> {
 public:
  static constexpr const char* NAME = "NewPlayerGuideViewMediator";
  static constexpr float kBobHeight = 25;
  static constexpr float kBobSeconds = 0.4f;

  // The body of "NEWPLAYERGUIDE_FINISH" (an int does as well).
  enum class GuideIndexType { None = -1, BuyPlane = 0, MergePlane = 1, StartGame = 2 };

  explicit NewPlayerGuideViewMediator(NewPlayerGuideView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  // The step shown, or -1.
  int shownStep() const { return _shown; }
  void GuidePointerDown(int index);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  NewPlayerGuideViewComponent& c();
  int Steps();
  void ShowGuideIndexPanel();
  void GuideFinish(int finished);
  void KillFingers();

  int _shown = -1;
  std::vector<engine::Tween> _bobs;
};

class NewPlayerGuideView : public ScreenView<NewPlayerGuideViewComponent> {
 public:
  NewPlayerGuideView() : ScreenView({"ui_guideview", 110, false, screen::DepthMove::World15}) {}
  NewPlayerGuideViewMediator* mediator();

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
  void BeforeMediator() override;
};
