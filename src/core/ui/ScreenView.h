#pragma once
// How every built screen is put together, idle or battle, written once.
//
// A screen is a triple: the view (ScreenView<Holder>), the widget holder the template carries on
// its root (a plain component whose fields the template binds, declared with VELMORA_BIND), and the
// mediator (ScreenMediator<View>), registered under its own NAME when the view is first initialised
// and removed with the view. The view loads its template onto its layer on the first show,
// initialises once (notch fit, scale-in flag, the move towards the camera, the holder, the mediator)
// and is only shown and hidden afterwards. A screen whose layout is not built yet is a SeamView.
//
// A mediator lists its notifications once, as a name-to-handler table; a name it does not know is
// ignored. A handler that needs a body reads it with Notification::As<T>(), which logs a body of the
// wrong kind and gives nothing, so the handler stops before it changes anything.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ApplicationFacade.h"
#include "core/base/NameDispatch.h"
#include "core/ui/UIView.h"
#include "core/ui/UIViewManager.h"
#include "engine/log/Log.h"
#include "engine/mvc/Mediator.h"

namespace screen {

// How a popup comes nearer to the camera than the screens under it.
enum class DepthMove { None, World15, World16, Local1500 };

struct ViewLayout {
  const char* path;  // the object template
  int layer;         // the numbered UI layer it goes under
  bool scaleIn;      // shown with the 0.4 s out-back scale-in
  DepthMove depth;
};

void ApplyDepthMove(engine::Object& root, DepthMove depth);

}  // namespace screen

// Mediator base: a lazily built name-to-handler table in place of a switch over many names.
template <class View>
class ScreenMediator : public engine::mvc::ViewMediator<View> {
 public:
  using Handler = NameDispatch<>::Handler;
  using engine::mvc::ViewMediator<View>::ViewMediator;

  std::vector<std::string> ListNotificationInterests() const override { return Cases().Names(); }
  void HandleNotification(const engine::mvc::Notification& n) override { Cases().Dispatch(n); }

 protected:
  // Fills the table; called once, on first need.
  virtual void AddCases(NameDispatch<>::Table& cases) = 0;

 private:
  const NameDispatch<>& Cases() const {
    if (!_cases) {
      NameDispatch<>::Table table;
      const_cast<ScreenMediator*>(this)->AddCases(table);
      _cases.emplace(this->name(), std::move(table));
    }
    return *_cases;
  }
  mutable std::optional<NameDispatch<>> _cases;
};

// View base. `Holder` is the widget holder on the template's root. A view makes its mediator in
// CreateMediator (defined next to the mediator), registered under the mediator's name.
template <class Holder>
class ScreenView : public UIView {
 public:
  Holder* component = nullptr;

  void OnLoad(Callback callback) override {
    UIView::OnLoad(callback);
    CreateView(_layout.path, &UIViewManager::Instance().GetLayerTran(_layout.layer));
  }
  void OnInit() override {
    UIView::OnInit();
    IsNeedShowAnim = _layout.scaleIn;
    engine::Object* root = Root();
    if (!root) return;
    screen::ApplyDepthMove(*root, _layout.depth);
    component = root->GetComponent<Holder>();
    if (!component) {
      // Without its widgets the mediator would have nothing to drive; the screen stays inert.
      engine::log::Error("{} has no widget holder", _layout.path);
      return;
    }
    BeforeMediator();
    auto mediator = CreateMediator();
    _mediatorName = mediator->name();
    ApplicationFacade::Instance().RegisterMediator(std::move(mediator));
  }
  void OnRemove() override {
    UIView::OnRemove();
    if (!_mediatorName.empty()) ApplicationFacade::Instance().RemoveMediator(_mediatorName);
  }

 protected:
  explicit ScreenView(screen::ViewLayout layout) : _layout(layout) {}
  virtual std::unique_ptr<engine::mvc::Mediator> CreateMediator() = 0;
  // Runs after the holder is found, before the mediator wires it.
  virtual void BeforeMediator() {}

 private:
  screen::ViewLayout _layout;
  std::string _mediatorName;
};
