#pragma once
// The UI fixture with the engine's and the game's widget types registered, and a layer to build on.
#include "core/widgets/WidgetTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/res/Templates.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTypes.h"

namespace widgettest {

class WidgetFixture : public uitest::UiFixture {
 protected:
  WidgetFixture() {
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    RegisterWidgetTypes();
    layer = &Layer("LayerUI_100", 100);
  }
  // A copy of the template on the layer; fails the test when it cannot be built.
  engine::Object& Build(const char* path) {
    auto r = rt.Get<engine::res::Templates>().TryInstantiate(path, layer);
    if (!r.object) throw std::runtime_error(r.error);
    return *r.object;
  }
  template <class T>
  T& Get(engine::Object& root, const char* path) {
    engine::Object* o = root.Find(path);
    if (!o || !o->GetComponent<T>()) throw std::runtime_error(std::string("no widget at ") + path);
    return *o->GetComponent<T>();
  }
  engine::Object* layer = nullptr;
};

}  // namespace widgettest
