#pragma once
// The rating popup: one to five stars; a submitted rating of four or five opens the store page, and
// any submitted rating ends the prompt for good (gradeGP); "not now" only closes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class GradeComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GradeComponent"; }
  VELMORA_BINDABLE(GradeComponent)
  VELMORA_BIND(engine::Button*, submit);
  VELMORA_BIND(engine::Button*, notnow);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtContent);
  VELMORA_BIND(engine::Label*, txtSubmit);
  VELMORA_BIND(engine::Label*, txtNotNow);
  VELMORA_BIND(std::vector<engine::Button*>, btnStars);
  VELMORA_BIND(std::vector<engine::Image*>, imgStars);
};

class GradeView;

class GradeViewMediator : public ScreenMediator<GradeView> {
 public:
  static constexpr const char* NAME = "GradeViewMediator";
  // Opens a web address; the platform's browser where there is one, else only logged.
  static inline std::function<void(const std::string&)> openUrl;

  explicit GradeViewMediator(GradeView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  bool isInit() const { return _popup.isInit(); }
  int tempIndex() const { return _tempIndex; }

  void OnClickStar(int index);
  void OnSubmit();
  void OnNotNow();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  GradeComponent& c();
  void ShowStar();
  void OnClose();

  idle::PopupState _popup;
  int _tempIndex = 4;
};

class GradeView : public ScreenView<GradeComponent> {
 public:
  GradeView() : ScreenView({"ui_gradeview", 110, false, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
