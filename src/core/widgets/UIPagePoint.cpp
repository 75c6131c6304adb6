/*
 * Keeps a list of dots that grows by copying the template. OnInit shows as many as asked and
 * resets their colour, so the current page has to be marked again through SetSelectState
 * afterwards.
 */
#include "core/widgets/UIPagePoint.h"

#include "core/widgets/WidgetCopies.h"
#include "engine/scene/Object.h"

void UIPagePoint::OnInit(int pointCount) {
  if (!imgPoint) return;
  // The list starts with the template dot, however late the holder was given it.
  if (_list.empty()) _list.push_back(imgPoint);
  for (int i = 0; i < pointCount; ++i) {
    engine::Image* dot = i < static_cast<int>(_list.size())
                             ? _list[static_cast<std::size_t>(i)]
                             : _list.emplace_back(&WidgetCopies::CopyImage(*imgPoint, object()));
    dot->object().SetActive(true);
    dot->SetColor(_unSelectColor);
  }
  // A negative count is taken as 0 and hides each dot; cast directly, it would become a huge index
  // and hide none.
  for (std::size_t i = pointCount > 0 ? static_cast<std::size_t>(pointCount) : 0; i < _list.size(); ++i)
    _list[i]->object().SetActive(false);
}

void UIPagePoint::SetSelectState(int selectIndex, bool isSelect) {
  if (selectIndex < 0 || selectIndex >= static_cast<int>(_list.size())) return;
  _list[static_cast<std::size_t>(selectIndex)]->SetColor(isSelect ? _selectColor : _unSelectColor);
}
