#pragma once
// The developer cheat panel, made only in test mode: an entry button, a main panel (to the level
// panel, back to the board, close) and a level panel whose fields set levels, currencies, side
// weapon levels, the best plane, extra pickups and the try-out weights. It stays for the whole run.
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/TestViewApply.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class TestViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TestViewComponent"; }
  VELMORA_BINDABLE(TestViewComponent)
  VELMORA_BIND(engine::Button*, btnEnter);
  VELMORA_BIND(engine::Label*, txtVersions);
  VELMORA_BIND(engine::Object*, objMain);
  VELMORA_BIND(engine::Button*, btnLevel);
  VELMORA_BIND(engine::Button*, btnMainEnter);
  VELMORA_BIND(engine::Button*, btnMainClose);
  VELMORA_BIND(engine::Object*, objLevel);
  VELMORA_BIND(engine::Button*, btnLevelEnter);
  VELMORA_BIND(engine::Button*, btnLevelClose);
  VELMORA_BIND(engine::InputField*, inputFieldLevel);
  VELMORA_BIND(engine::InputField*, inputFieldGold);
  VELMORA_BIND(engine::InputField*, inputFieldDiamond);
  VELMORA_BIND(engine::InputField*, inputFieldVenom);
  VELMORA_BIND(engine::InputField*, inputFieldUnlockPlaneId);
  VELMORA_BIND(engine::InputField*, inputFieldItem);
  VELMORA_BIND(engine::InputField*, inputFieldWeaponTry);
  VELMORA_BIND(engine::InputField*, inputFieldPartnerTry);
  // Entry k for side weapon k.
  VELMORA_BIND(std::vector<engine::InputField*>, inputFieldWeaponRate);
  VELMORA_BIND(std::vector<engine::InputField*>, inputFieldWeaponFire);
};

class TestView;

class TestViewMediator : public ScreenMediator<TestView> {
 public:
  static constexpr const char* NAME = "TestViewMediator";
  explicit TestViewMediator(TestView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  void ClickEnter();
  void ClickMainClose();
  void ClickMainLevel();
  void ClickLevelClose();
  void ClickMainEnter();
  // Applies the level panel's fields and closes it; a field that is not a number applies nothing,
  // is logged by name and leaves the panel open.
  void ClickLevelEnter();

 protected:
  void AddCases(std::map<std::string, Handler>&) override {}

 private:
  TestViewComponent& c();
  cheat::Fields ReadFields();
};

class TestView : public ScreenView<TestViewComponent> {
 public:
  static constexpr const char* kTemplate = "UI/TestView/ui_testview";
  TestView() : ScreenView({kTemplate, 130, false, screen::DepthMove::Local1500}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
