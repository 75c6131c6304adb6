#pragma once
// The plane selection popup: a carousel with one cell per plane row that snaps a plane to the
// centre, the centred plane's name, level, description and fire, speed and gold bars, and a button
// that makes it the plane flown in battle. Planes above the best unlocked are tinted and locked.
// Over the virus battle-ready screen its close shows the battle plane again with the new model.
#include <vector>

#include "core/widgets/UICenterOnChild.h"
#include "data/records/MergeTargetStruct.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class SelectViewComonent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SelectViewComonent"; }
  VELMORA_BINDABLE(SelectViewComonent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(UICenterOnChild*, CenterOnChild);
  // The cells' parent; the spacers stand first and last in it.
  VELMORA_BIND(engine::Object*, item);
  VELMORA_BIND(engine::Object*, none1);
  VELMORA_BIND(engine::Object*, none2);
  VELMORA_BIND(engine::Button*, btnSelect);
  VELMORA_BIND(engine::Label*, txtBtnSelect);
  VELMORA_BIND(engine::Button*, btnUsed);
  VELMORA_BIND(engine::Label*, txtBtn);
  VELMORA_BIND(engine::Image*, propertyFire);
  VELMORA_BIND(engine::Image*, propertySpeed);
  VELMORA_BIND(engine::Image*, propertyGold);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtPlane);
  VELMORA_BIND(engine::Label*, txtLevel);
  VELMORA_BIND(engine::Label*, txtDetail);
  VELMORA_BIND(engine::Label*, txtPropertyFire);
  VELMORA_BIND(engine::Label*, txtPropertySpeed);
  VELMORA_BIND(engine::Label*, txtPropertyGold);
  VELMORA_BIND(engine::Label*, txtBottomDetail);
};

class SelectItemComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SelectItemComponent"; }
  VELMORA_BINDABLE(SelectItemComponent)
  VELMORA_BIND(engine::Image*, imgPlane);
  VELMORA_BIND(engine::Image*, imgLock);

  static constexpr glm::vec4 kLockColor{63 / 255.0f, 65 / 255.0f, 70 / 255.0f, 1.0f};
  void Init();
  void SetOneItem(const MergeTargetStruct& json, bool isLock);
};

class SelectView;

class SelectViewMediator : public ScreenMediator<SelectView> {
 public:
  static constexpr const char* NAME = "SelectViewMediator";
  static constexpr float kBarWidth = 376;
  static constexpr float kBarHeight = 40;

  // 0 locked, 1 in use, 2 selectable.
  enum class SelectStatus { Locked = 0, Used = 1, Selectable = 2 };

  explicit SelectViewMediator(SelectView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  static float GetFireValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& last, float width);
  static float GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& last, float width);
  static float GetGoldValueRatio(const MergeTargetStruct& plane, float width);

  bool isInit() const { return _isInit; }
  int curChooseIndex() const { return _curChooseIndex; }
  SelectStatus Status() const;
  void DragEndCallBack();
  void OnClickSelect();
  void OnCloseBtnClick();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SelectViewComonent& c();
  void Open();
  void SetBars(float fire, float speed, float gold);
  void SetPropertyValue();
  void SetDetail();
  void SetBtn();
  void SetCenter();
  void SetDragEnd();

  bool _isInit = false;
  int _curChooseIndex = 0;
  engine::Handle<engine::Object> _centerGo;
};

class SelectView : public ScreenView<SelectViewComonent> {
 public:
  static constexpr const char* kItemTemplate = "UI/SelectView/ui_selectview_item";
  static constexpr float kCellWidth = 300;
  static constexpr float kSideScale = 0.6f;

  SelectView() : ScreenView({"ui_selectview", 100, true, screen::DepthMove::World15}) {}

  std::vector<SelectItemComponent*> itemComponents;
  std::vector<MergeTargetStruct> jsons;

  static bool IsLock(const MergeTargetStruct& json);
  void RefreshAllItems();

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
  void BeforeMediator() override;

 private:
  void InitJson();
  void InitItems();
};
