#include "battle/cubes/CubeTypes.h"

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

}  // namespace

void RegisterCubeTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  reg.Register<CommonCube>(CommonCube::kTypeName)
      .Props([](CommonCube& c, const nlohmann::json& j) {
        if (j.contains("cubeType")) c.type = static_cast<CommonCubeType>(j.at("cubeType").get<int>());
      })
      .Bind("sprRenderer", &CommonCube::sprRenderer)
      .Bind("sprHitLight", &CommonCube::sprHitLight)
      .Bind("txtMeshPro", &CommonCube::txtMeshPro);
  RegisterStructural<BorderCube>();
  RegisterStructural<ProgressCube>();
  RegisterStructural<EmptyCube>();
  RegisterStructural<EndCube>();
  reg.Register<CubeManagerComponent>(CubeManagerComponent::kTypeName);
}
