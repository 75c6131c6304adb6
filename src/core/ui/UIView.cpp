/*
 * Takes a screen from its template to shown and hidden. OnShow drives the path: it loads and
 * initialises on first use, then scales the root in through Show or activates it directly, and
 * reports the opening. _IsLoad, _IsInit and _IsShow record how far the screen has come, and _root
 * is a handle resolved again at each use. The base OnLoad only sets flags, so an override has to
 * make the root.
 */
#include "core/ui/UIView.h"

#include "core/ext/EngineExtensions.h"
#include "data/GameGlobalData.h"
#include "engine/TypeName.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyzeManager.h"

void UIView::OnLoad(Callback) {
  _IsLoading = true;
  // Set before an override builds anything, so a failed template is not tried again; later shows
  // only log the kept _loadError.
  _IsLoad = true;
}

void UIView::CreateView(const std::string& path, engine::Transform* parent) {
  auto slash = path.rfind('/');
  viewName = slash == std::string::npos ? path : path.substr(slash + 1);
  auto built = engine::res::CurrentTemplates().TryInstantiate(path, parent ? &parent->object() : nullptr);
  if (!built.object) {
    // Logged by the show that needed it, once, together with the screen's name.
    _loadError = built.error;
    return;
  }
  _root = built.object->handle();
  EngineExtensions::SetTransformOrigin(built.object->transform());
  EngineExtensions::SetUIStretch(built.object->transform());
}

void UIView::OnInit() {
  _IsInit = true;
  engine::Object* root = Root();
  if (!root) return;
  if (auto* rect = root->GetComponent<engine::RectTransform>()) {
    OpeniPhoneX(*rect);
    if (engine::Object* bg = root->FindChild(kBackdropName))
      if (auto* bgRect = bg->GetComponent<engine::RectTransform>()) SetiPhoneXBg(*bgRect);
  }
}

void UIView::OnShow(Callback callback) {
  if (!_IsLoad) OnLoad(callback);
  engine::Object* root = Root();
  if (!root) {
    engine::log::Error("ShowView cannot show " + engine::TypeName(typeid(*this)) + ": " +
                       (_loadError.empty() ? "its template made no object" : _loadError));
    return;
  }
  if (!_IsInit) OnInit();
  if (IsNeedShowAnim) {
    Show(root->transform(), callback);
  } else if (!_IsShow) {
    _IsShow = true;
    root->SetActive(true);
    if (callback) callback();
  }
  AnalyzeManager::Instance().UIViewOpen(viewName);
}

void UIView::OnHide(Callback) {
  if (!_IsShow) return;
  _IsShow = false;
  if (engine::Object* root = Root()) root->SetActive(false);
  AnalyzeManager::Instance().UIViewClose(viewName);
}

void UIView::SetParent(engine::Transform* parent) {
  engine::Object* root = Root();
  if (parent && root) root->transform().SetParent(&parent->object());
}

void UIView::Show(engine::Transform& tran, Callback callback) {
  if (_IsShow) return;
  _IsShow = true;
  if (engine::Object* root = Root()) root->SetActive(true);

  engine::Object* bg = tran.object().FindChild(kBackdropName);
  if (bg) {
    // Inside the root the backdrop would scale from 0 with it, so it waits beside the panel, as
    // first sibling and therefore behind it.
    bg->transform().SetParent(tran.parent());
    bg->transform().SetAsFirstSibling();
    if (auto* bgRect = bg->GetComponent<engine::RectTransform>()) SetiPhoneXBg(*bgRect);
  }
  tran.localScale = glm::vec3(0.0f);
  // Handles, because either object may be gone when the tween ends; without the panel the callback
  // is dropped too.
  engine::Handle<engine::Object> panel = tran.object().handle();
  engine::Handle<engine::Object> backdrop = bg ? bg->handle() : engine::Handle<engine::Object>();
  engine::Tween::Scale(tran.object(), 1.0f, kShowDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([panel, backdrop, callback] {
        engine::Object* p = panel.get();
        if (!p) return;
        p->transform().localScale = glm::vec3(1.0f);
        if (engine::Object* b = backdrop.get()) {
          // Back under the root, so that deactivating the root hides the backdrop as well.
          b->transform().SetParent(p);
          EngineExtensions::SetTransformOrigin(b->transform());
          b->transform().SetAsFirstSibling();
        }
        if (callback) callback();
      });
}

void UIView::Hide(engine::Transform& tran, Callback callback) {
  // Needs a view owned by a shared pointer; otherwise the lock below gives null and the end of the
  // tween does nothing.
  std::weak_ptr<UIView> self = weak_from_this();
  engine::Tween::Scale(tran.object(), 0.0f, kHideDuration)
      .SetEase(engine::Ease::InOutBack)
      .OnComplete([self, callback] {
        auto view = self.lock();
        if (!view) return;
        // IsShow stays true while the root shrinks. If OnHide came in between, this part is
        // already done and only the callback is left.
        if (view->_IsShow) {
          view->_IsShow = false;
          if (engine::Object* root = view->Root()) root->SetActive(false);
        }
        if (callback) callback();
      });
}

void UIView::OpeniPhoneX(engine::RectTransform& rect) {
  if (!GameGlobalData::IsMatchTopScreen) return;
  rect.SetOffsetMin({0, 14});
  rect.SetOffsetMax({0, -64});
}

void UIView::SetiPhoneXBg(engine::RectTransform& rect) {
  if (!GameGlobalData::IsMatchTopScreen) return;
  // Cancels the fit of the root around it: the top goes from -64 to -64 + 64 = 0, the bottom from
  // 14 to 14 - 14 = 0.
  rect.SetOffsetMax(rect.offsetMax() + glm::vec2(0, 64));
  rect.SetOffsetMin(rect.offsetMin() - glm::vec2(0, 14));
}
