/*
 * Gives a screen an empty root, stretched over its layer, so that the base's show and hide have
 * something to work on.
 */
#include "core/ui/SeamView.h"

#include "core/ui/UIViewManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

void SeamView::OnLoad(Callback callback) {
  UIView::OnLoad(callback);
  viewName = _templateName;
  auto& layer = UIViewManager::Instance().GetLayerTran(_layer).object();
  auto& root = engine::Object::Create(_templateName + "(Clone)", &layer);
  engine::RectTransform::Of(root).Stretch();
  _root = root.handle();
}
