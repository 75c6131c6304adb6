#include "battle/cubes/CubeTypes.h"

#include "battle/cubes/BossCube.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/StructuralCubes.h"
#include "core/widgets/TextMesh.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

template <class T>
void RegisterStructural() {
  engine::res::ComponentRegistry::Instance().Register<T>(T::kTypeName).Bind("sprRenderer", &T::sprRenderer);
}

// The numbered cube's template fields, for it and the kinds built on it.
template <class T>
auto RegisterNumbered() {
  return engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Props([](T& c, const nlohmann::json& j) {
        if (j.contains("cubeType")) c.type = static_cast<CommonCubeType>(j.at("cubeType").get<int>());
      })
      .Bind("sprRenderer", &T::sprRenderer)
      .Bind("sprHitLight", &T::sprHitLight)
      .Bind("txtMeshPro", &T::txtMeshPro);
}

}  // namespace

void RegisterCubeTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  RegisterNumbered<CommonCube>();
  RegisterNumbered<BossCube>()
      .Bind("ErrorRender", &BossCube::ErrorRender)
      .Bind("HitParent", &BossCube::HitParent);
  RegisterStructural<BorderCube>();
  RegisterStructural<ProgressCube>();
  RegisterStructural<EmptyCube>();
  RegisterStructural<EndCube>();
  reg.Register<CubeManagerComponent>(CubeManagerComponent::kTypeName);
}
