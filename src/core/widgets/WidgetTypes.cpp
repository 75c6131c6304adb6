/*
 * Fills the component registry with the game's widgets, pairing each type name with a function
 * that reads a template's JSON into the component. Such a function names its keys to CheckKeys and
 * then reads those it finds, so a field whose key is left out keeps the value the class gave it.
 * Widgets without properties share NoProps, and the carousels and the sprite animations have one
 * registration template for each family. MutiRect is the exception: it borrows the reader of an
 * engine type.
 */
#include "core/widgets/WidgetTypes.h"

#include <stdexcept>

#include "core/res/SpriteResComponent.h"
#include "core/widgets/AnimatorWidget.h"
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/ClickImage.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/EmptyImage.h"
#include "core/widgets/Gradient.h"
#include "core/widgets/MutiRect.h"
#include "core/widgets/ParticleSystemMask.h"
#include "core/widgets/ParticleSystemWidget.h"
#include "core/widgets/RawImageWidget.h"
#include "core/widgets/RevertMask.h"
#include "core/widgets/SliderButton.h"
#include "core/widgets/SpriteAnimation.h"
#include "core/widgets/TextMesh.h"
#include "core/widgets/UIButtonWithMultiple.h"
#include "core/widgets/UICenterOnChild.h"
#include "core/widgets/UIImageWithText.h"
#include "core/widgets/UIItemIcon.h"
#include "core/widgets/UIItemIconRenderer.h"
#include "core/widgets/UIPagePoint.h"
#include "core/widgets/UIScrollViewNevigation.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/JsonProps.h"

namespace {

using engine::props::If;
using nlohmann::json;

// For widgets that take no properties of their own. Giving one a property means replacing this
// with a reader for that widget.
void NoProps(engine::Component&, const json& j) {
  engine::props::CheckKeys(j, {});
}

// Works for a T with a scrollSpeed field, which UICenterOnChildBase gives its carousels. T is the
// concrete class, so that the registry entry stands for that class and not for the base.
template <class T>
void RegisterCarousel(const char* name) {
  engine::res::ComponentRegistry::Instance().Register<T>(name).Props([](T& c, const json& j) {
    engine::props::CheckKeys(j, {"scrollSpeed"});
    // get throws when the JSON value has a type that does not convert, such as a string for a
    // number.
    If(j, "scrollSpeed", [&](const json& v) { c.scrollSpeed = v.get<float>(); });
  });
}

// Needs the same five fields, under the same names, in each T it is used with.
template <class T>
void RegisterSpriteAnimation(const char* name) {
  engine::res::ComponentRegistry::Instance().Register<T>(name).Props([](T& a, const json& j) {
    engine::props::CheckKeys(j, {"frames", "framerate", "ignoreTimeScale", "loop", "frameIndex"});
    If(j, "frames", [&](const json& v) {
      // Appends in the order of the array, after frames the component may already hold.
      for (auto& f : v) a.frames.push_back(engine::Sprite{f.get<std::string>()});
    });
    // A fraction is cut off on conversion to int: 12.5 becomes 12.
    If(j, "framerate", [&](const json& v) { a.framerate = v.get<int>(); });
    If(j, "ignoreTimeScale", [&](const json& v) { a.ignoreTimeScale = v.get<bool>(); });
    If(j, "loop", [&](const json& v) { a.loop = v.get<bool>(); });
    If(j, "frameIndex", [&](const json& v) { a.frameIndex = v.get<int>(); });
  });
}

}  // namespace

void RegisterWidgetTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();

  // The string is what templates refer to, so it has to stay as it is even if the class is
  // renamed.
  reg.Register<ButtonWarp>("ButtonWarp").Props(NoProps);
  reg.Register<UIImageWithText>("UIImageWithText").Props(NoProps);
  reg.Register<UIButtonWithMultiple>("UIButtonWithMultiple")
      .Props([](UIButtonWithMultiple& b, const json& j) {
        // A new property needs both its name in this list and a read below; listed alone, it would
        // have no effect.
        engine::props::CheckKeys(j, {"initIndex"});
        If(j, "initIndex", [&](const json& v) { b.initIndex = v.get<int>(); });
      });
  reg.Register<SliderButton>("SliderButton").Props([](SliderButton& s, const json& j) {
    engine::props::CheckKeys(j, {"openContent", "offContent"});
    If(j, "openContent", [&](const json& v) { s.openContent = v.get<std::string>(); });
    If(j, "offContent", [&](const json& v) { s.offContent = v.get<std::string>(); });
  });
  reg.Register<CustomEventHandler>("CustomEventHandler").Props(NoProps);
  reg.Register<UIEventHandlerWithMultiple>("UIEventHandlerWithMultiple").Props(NoProps);
  reg.Register<ClickImage>("ClickImage").Props(NoProps);
  reg.Register<EmptyImage>("EmptyImage").Props(NoProps);
  // The touch mask reads its template as the engine's hole graphic does.
  const auto* hole = reg.Find(engine::HoleGraphic::kTypeName);
  // An entry that is absent or has no reader leaves MutiRect nothing to call. Throwing here shows
  // the wrong order at registration, before a template is read.
  if (!hole || !hole->apply) throw std::logic_error("RegisterUiTypes must run before RegisterWidgetTypes");
  // The capture copies the reader, so the lambda does not hold on to the pointer into the
  // registry, which the registrations below still change.
  reg.Register<MutiRect>("MutiRect").Props([apply = hole->apply](MutiRect& m, const json& j) {
    apply(m, j);
  });

  RegisterCarousel<UICenterOnChild>("UICenterOnChild");
  RegisterCarousel<UICenterOnChildWithPage>("UICenterOnChildWithPage");
  reg.Register<UIPagePoint>("UIPagePoint").Props(NoProps);
  reg.Register<UIScrollViewNevigation>("UIScrollViewNevigation").Props(NoProps);
  reg.Register<UIItemIcon>("UIItemIcon").Props([](UIItemIcon& i, const json& j) {
    // The keys start in lower case, unlike the fields. Without gridSize the size stays 0 and the
    // slots all fall on the same point.
    engine::props::CheckKeys(j, {"gridSize", "approachSpeed"});
    If(j, "gridSize", [&](const json& v) { i.GridSize = engine::props::Vec2(v); });
    If(j, "approachSpeed", [&](const json& v) { i.ApproachSpeed = v.get<float>(); });
  });
  reg.Register<UIItemIconRenderer>("UIItemIconRenderer").Props(NoProps);

  RegisterSpriteAnimation<SpriteAnimation>("SpriteAnimation");
  RegisterSpriteAnimation<SpriteUpdateAnimation>("SpriteUpdateAnimation");
  reg.Register<TextMesh>("TextMesh").Props([](TextMesh& t, const json& j) {
    engine::props::CheckKeys(j, {"padding"});
    If(j, "padding", [&](const json& v) { t.padding = v.get<float>(); });
  });
  reg.Register<RawImageWidget>("RawImageWidget").Props([](RawImageWidget& w, const json& j) {
    engine::props::CheckKeys(j, {"speed"});
    If(j, "speed", [&](const json& v) { w.speed = v.get<float>(); });
  });
  reg.Register<AnimatorWidget>("AnimatorWidget").Props([](AnimatorWidget& a, const json& j) {
    // The key is spelled like the field, and templates have to use that spelling.
    engine::props::CheckKeys(j, {"IsDestory"});
    If(j, "IsDestory", [&](const json& v) { a.IsDestory = v.get<bool>(); });
  });
  reg.Register<ParticleSystemWidget>("ParticleSystemWidget").Props(NoProps);
  reg.Register<ParticleSystemMask>("ParticleSystemMask").Props(NoProps);
  reg.Register<Gradient>("Gradient").Props([](Gradient& g, const json& j) {
    engine::props::CheckKeys(j, {"topColor", "bottomColor"});
    If(j, "topColor", [&](const json& v) { g.topColor = engine::props::Colour(v); });
    If(j, "bottomColor", [&](const json& v) { g.bottomColor = engine::props::Colour(v); });
  });
  reg.Register<RevertMask>("RevertMask").Props([](RevertMask& m, const json& j) {
    engine::props::CheckKeys(j, {"color"});
    // Goes through the setter, unlike the plain field writes around it.
    If(j, "color", [&](const json& v) { m.SetColor(engine::props::Colour(v)); });
  });
  reg.Register<MyMask>("MyMask").Props(NoProps);
  reg.Register<CountDownComponent>("CountDownComponent").Props([](CountDownComponent& c, const json& j) {
    engine::props::CheckKeys(j, {"duration", "isScale", "isDuration"});
    If(j, "duration", [&](const json& v) {
      float d = v.get<float>();
      // Refused before the field is written; 0 is refused as well.
      if (d <= 0) throw std::runtime_error("duration must be above 0");
      c.duration = d;
    });
    If(j, "isScale", [&](const json& v) { c.isScale = v.get<bool>(); });
    If(j, "isDuration", [&](const json& v) { c.isDuration = v.get<bool>(); });
  });
}
