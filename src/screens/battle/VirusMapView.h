#pragma once
// The virus map: one entry for each of the eleven virus kinds, with its portrait, its name and a bar
// of the kills counted towards its current reward step. An entry whose step is reached shows a
// diamond hint; a click opens the reward popup of that kind, which sends back "MAP_VIEW_REFRESH"
// after a claim. A kind met in battle is drawn red, one never met grey.
#include <glm/glm.hpp>
#include <memory>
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
class Object;
}  // namespace engine

class VirusMapViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "VirusMapViewComponent"; }
  VELMORA_BINDABLE(VirusMapViewComponent)
  VELMORA_BIND(engine::Button*, btn_close);
  VELMORA_BIND(engine::Label*, txt_title);
  VELMORA_BIND(engine::Label*, txt_introduce);
  VELMORA_BIND(engine::Object*, virus_parent);
};

// One entry of the map, on the root of "UI/VirusMapView/ui_virusmap_item".
class VirusMapItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UI/VirusMapView/ui_virusmap_item";
  std::string TypeName() const override { return "VirusMapItem"; }
  VELMORA_BINDABLE(VirusMapItem)
  VELMORA_BIND(engine::Button*, btn_showdetails);
  VELMORA_BIND(engine::Object*, parent);  // holds the portrait
  VELMORA_BIND(engine::Label*, txt_venomName);
  VELMORA_BIND(engine::Image*, img_progressBar);
  VELMORA_BIND(engine::Image*, img_barBg);
  VELMORA_BIND(engine::Object*, obj_diamondAnim);

  int ID = 0;
  glm::vec2 _weight{254, 30};
  std::vector<engine::Image*> Renderers;

  // Wires the click, measures the bar's background and collects the portrait's images.
  void Init();
  // Opens the reward popup of this kind.
  void ShowDetailView();
  // The bar at a fraction of its background's width; a full bar enables the diamond hint.
  void SetProgressBar(float fraction);
  void SetAnimEnable(bool on);
  // Red for a kind met in battle, grey otherwise.
  void SetColor();
  // The whole entry from the game state.
  void Refresh();
};

class VirusMapView;

class VirusMapViewMediator : public ScreenMediator<VirusMapView> {
 public:
  static constexpr const char* NAME = "VirusMapViewMediator";
  static constexpr const char* kPortraitFolder = "UI/VirusMapView/";
  static constexpr float kPortraitScale = 1.3f;

  explicit VirusMapViewMediator(VirusMapView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  // Every entry again (also the benchmark's step).
  void RefreshAll();
  void Refresh(int kind);
  void Close();
  const std::vector<VirusMapItem*>& items() const { return _items; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  VirusMapViewComponent& c();
  std::vector<VirusMapItem*> _items;
  idle::PopupState _popup;
};

class VirusMapView : public ScreenView<VirusMapViewComponent> {
 public:
  VirusMapView() : ScreenView({"UI/VirusMapView/ui_virusMapView", 90, true, screen::DepthMove::World15}) {}
  VirusMapViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
