/*
 * Registers the four animation components with the shared component registry, each under its
 * kTypeName and with a function that turns a JSON props object into setter calls. Each function
 * first passes the list of its keys to CheckKeys and then reads the same keys one by one, so a new
 * prop has to be added in both places. A value of the wrong JSON type makes get throw.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteFrameAnimation.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/JsonProps.h"

namespace engine {

using nlohmann::json;
using props::If;

void RegisterAnimTypes() {
  auto& reg = res::ComponentRegistry::Instance();
  reg.Register<Animator>(Animator::kTypeName).Props([](Animator& a, const json& j) {
    props::CheckKeys(j, {"states", "speed", "unscaledTime"});
    If(j, "states", [&](const json& v) {
      // States are added in array order, which matters: the first becomes the entry state, and of
      // two with the same name only the first is ever found. A state needs a name, since at throws
      // without one, while length falls back to 1 second and loop to false.
      for (auto& s : v)
        a.AddState({s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", false)});
    });
    If(j, "speed", [&](const json& v) { a.SetSpeed(v.get<float>()); });
    If(j, "unscaledTime", [&](const json& v) { a.SetUnscaledTime(v.get<bool>()); });
  });
  reg.Register<ParticleSystem>(ParticleSystem::kTypeName).Props([](ParticleSystem& p, const json& j) {
    props::CheckKeys(j, {"duration", "loop", "playOnAwake", "unscaledTime", "startColor", "colorOverLifetime",
                         "sortingOrder"});
    If(j, "duration", [&](const json& v) { p.SetDuration(v.get<float>()); });
    If(j, "loop", [&](const json& v) { p.SetLoop(v.get<bool>()); });
    If(j, "playOnAwake", [&](const json& v) { p.SetPlayOnAwake(v.get<bool>()); });
    If(j, "unscaledTime", [&](const json& v) { p.SetUnscaledTime(v.get<bool>()); });
    If(j, "startColor", [&](const json& v) { p.SetStartColor(props::Colour(v)); });
    If(j, "colorOverLifetime", [&](const json& v) { p.SetColorOverLifetime(props::Colour(v)); });
    If(j, "sortingOrder", [&](const json& v) { p.SetSortingOrder(v.get<int>()); });
  });
  reg.Register<SpriteFrameAnimation>(SpriteFrameAnimation::kTypeName)
      .Props([](SpriteFrameAnimation& a, const json& j) {
        props::CheckKeys(j, {"frames", "framesPerSecond", "loop", "ignoreTimeScale"});
        If(j, "frames", [&](const json& v) { a.SetFrames(v.get<std::vector<std::string>>()); });
        If(j, "framesPerSecond", [&](const json& v) { a.SetFramesPerSecond(v.get<float>()); });
        If(j, "loop", [&](const json& v) { a.SetLoop(v.get<bool>()); });
        If(j, "ignoreTimeScale", [&](const json& v) { a.SetIgnoreTimeScale(v.get<bool>()); });
      });
  reg.Register<SkeletonAnimation>(SkeletonAnimation::kTypeName)
      .Props([](SkeletonAnimation& s, const json& j) {
        props::CheckKeys(j, {"animations", "timeScale"});
        If(j, "animations", [&](const json& v) {
          // Unlike an Animator state, an animation has no default duration: both keys must be
          // there or at throws.
          for (auto& a : v) s.AddAnimation(a.at("name").get<std::string>(), a.at("duration").get<float>());
        });
        If(j, "timeScale", [&](const json& v) { s.SetTimeScale(v.get<float>()); });
      });
}

}  // namespace engine
