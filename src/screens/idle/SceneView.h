#pragma once
// The scene shop: one cell per scene with a price, a selection, and a buy button that pays the
// selected scene in diamonds. A bought scene's effect is applied at once by the economy (more plane
// earnings, cheaper planes, more battle gold or longer pickups) and the cell shows its badge; the
// backdrop itself does not change.
#include <functional>
#include <vector>

#include "core/widgets/UIButtonWithMultiple.h"
#include "core/widgets/UIImageWithText.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"

struct SceneStruct;
namespace engine {
class Button;
class Label;
class RawImage;
}  // namespace engine

class SceneViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SceneViewComponent"; }
  VELMORA_BINDABLE(SceneViewComponent)
  VELMORA_BIND(UIButtonWithMultiple*, btnBuy);
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtSelect);
  VELMORA_BIND(engine::Label*, txtUsed);
  VELMORA_BIND(engine::Object*, tranList);
};

class SceneViewItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SceneViewItem"; }
  VELMORA_BINDABLE(SceneViewItem)
  VELMORA_BIND(engine::Button*, btnClick);
  VELMORA_BIND(engine::Object*, objSelect);
  VELMORA_BIND(UIImageWithText*, imgUsing);
  VELMORA_BIND(engine::RawImage*, imgMap);
  VELMORA_BIND(engine::Label*, txtName);
  VELMORA_BIND(engine::Label*, txtEffect);
  int id = 0;
  int index = 0;

  void SetCallback(std::function<void(int)> callback);
  void SetSprite(const std::string& texture);
  void SetActive(bool on);
  void ClickSelect();

 private:
  std::function<void(int)> selectCallback;
};

class SceneView;

class SceneViewMediator : public ScreenMediator<SceneView> {
 public:
  static constexpr const char* NAME = "SceneViewMediator";
  static constexpr const char* kItemTemplate = "UI/SceneView/ui_scene_item";
  static constexpr const char* kTextures = "Sprite/sprite_scene";
  static constexpr int STATE_BUY = 0, STATE_SELECT = 1, STATE_USING = 2;

  explicit SceneViewMediator(SceneView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  const std::vector<SceneViewItem*>& list() const { return _list; }
  int selectIndex() const { return _selectIndex; }

  static std::string GetItemName(const SceneStruct& s);
  static std::string GetEffectStr(const SceneStruct& s);

  void ClickSelect(int index);
  void ClickBuy();
  void ClickClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SceneViewComponent& c();
  void SetMap();
  void SetBuyState();
  void SetItemUsingState();
  void SetItemState(SceneViewItem& item, const SceneStruct& s, int index);
  SceneViewItem* Selected() const;

  int _selectIndex = 0;
  std::vector<SceneViewItem*> _list;
};

class SceneView : public ScreenView<SceneViewComponent> {
 public:
  SceneView() : ScreenView({"UI/SceneView/ui_sceneview", 100, true, screen::DepthMove::Local1500}) {}
  // The dimmer comes on before the popup shows.
  void OnShow(Callback callback) override;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
