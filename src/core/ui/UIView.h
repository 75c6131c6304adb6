#pragma once
// Base of every screen. A screen is registered with UIViewManager once; its object is made from its
// template on the first show, initialised once, and afterwards only shown and hidden. A screen
// overrides OnLoad to call the base and then CreateView(path, its layer), and OnInit to call the base,
// choose the scale-in, fetch its widget holder from the root and register its mediator (removed
// again in OnRemove).
//
// Showing: load and init on first use; then, with the scale-in, the root grows from 0 to 1 in 0.4 s
// (out-back) while its backdrop "img_bg_1" waits full size on the layer behind it, and the callback
// runs when it has grown; without, the root is activated and the callback runs at once. A screen
// already shown neither animates again nor calls the callback. Every show is reported to analytics.
// Hiding is at once, without animation, and reported only when the screen was shown.
//
// A screen whose template cannot be built has no root: it is never shown, its callback never runs,
// and nothing is reported, so that no one takes the failure for an opening. Each show that fails
// logs one error naming the screen (its registered name) and why its template failed.
//
// Views are owned through shared pointers (UIViewManager keeps them), so that an animation that
// outlives its view does nothing when it ends.
#include <memory>
#include <string>

#include "core/ui/IFrameView.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

class UIView : public IFrameView, public std::enable_shared_from_this<UIView> {
 public:
  static constexpr const char* kBackdropName = "img_bg_1";
  static constexpr float kShowDuration = 0.4f;
  static constexpr float kHideDuration = 0.3f;

  ~UIView() override = default;

  bool IsInit() const { return _IsInit; }
  bool IsLoad() const { return _IsLoad; }
  bool IsShow() const { return _IsShow; }
  bool IsLoading() const { return _IsLoading; }
  engine::Object* Root() const { return _root.get(); }

  // The last part of the template's path ("ui_shopview"); empty until CreateView.
  std::string viewName;
  bool IsNeedShowAnim = false;

  void OnInit() override;
  void OnLoad(Callback callback) override;
  void OnShow(Callback callback) override;
  void OnHide(Callback callback) override;
  void OnDestory() override {}
  void OnRegister() override {}
  void OnRemove() override {}
  virtual void SetParent(engine::Transform* parent);

  // Builds the template at `path` under `parent`, at its origin and stretched over it.
  void CreateView(const std::string& path, engine::Transform* parent);
  // The scale-in (see above); nothing when already shown.
  void Show(engine::Transform& tran, Callback callback);
  // Shrinks to nothing in 0.3 s (in-out-back), then hides without an analytics report.
  void Hide(engine::Transform& tran, Callback callback);

  // The notch fit, only on screens with a notch: the content keeps 14 units clear at the bottom and
  // 64 at the top, and a backdrop inside such a screen reaches the edges again.
  static void OpeniPhoneX(engine::RectTransform& rect);
  static void SetiPhoneXBg(engine::RectTransform& rect);

 protected:
  bool _IsInit = false;
  bool _IsLoad = false;
  bool _IsShow = false;
  bool _IsLoading = false;
  engine::Handle<engine::Object> _root;
  std::string _loadError;  // why CreateView made no root
};
