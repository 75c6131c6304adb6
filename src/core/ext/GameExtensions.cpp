/*
 * Adds click handlers that also play a sound, and switches graphics between their normal and gray
 * look. The gray helpers all end in SetGray, which gets the material name from GrayMaterial, where
 * it is cached after the first successful load.
 */
#include "core/ext/GameExtensions.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/widgets/ButtonWarp.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

void GameExtensions::AddListenerWithSound(engine::Button* button, std::function<void()> action,
                                          const std::string& clipName) {
  if (!button) return;
  // The listener owns its action and clip name, so the caller's copies may go away. The action
  // runs before the sound, and the sound plays even when the action is empty.
  button->onClick.AddListener([action = std::move(action), clipName] {
    if (action) action();
    AudioManager::Instance().PlaySpeciSound(clipName);
  });
}

void GameExtensions::AddListenerWithSound(ButtonWarp* button, std::function<void()> action,
                                          const std::string& clipName) {
  // A null btnClick is caught by the overload for plain buttons.
  if (button) AddListenerWithSound(button->btnClick, std::move(action), clipName);
}

const std::optional<std::string>& GameExtensions::GrayMaterial() {
  // Only success is remembered: while the name is unset, each call tries the resource again.
  if (!_grayMaterial) {
    // The material resource names the front end's effect: {"material": "grey"}.
    if (auto text = engine::res::LoadText(kGrayMaterialPath)) {
      // With exceptions turned off, malformed JSON gives a discarded value, which fails the
      // is_object test and ends in the logged error.
      auto j = nlohmann::json::parse(*text, nullptr, false);
      if (j.is_object() && j.contains("material") && j["material"].is_string())
        _grayMaterial = j["material"].get<std::string>();
      else
        engine::log::Error(std::string("material ") + kGrayMaterialPath + ": no \"material\" name");
    }
  }
  return _grayMaterial;
}

void GameExtensions::SetGray(engine::Graphic* graphic, bool isNormal) {
  if (!graphic) return;
  // Normal means an empty material name. When no gray material can be found, the graphic keeps the
  // material it has.
  if (isNormal)
    graphic->SetMaterial({});
  else if (const auto& gray = GrayMaterial())
    graphic->SetMaterial(*gray);
}

void GameExtensions::SetImageGray(engine::Image* image, bool isNormal) {
  SetGray(image, isNormal);
}

void GameExtensions::SetRawImageGray(engine::RawImage* image, bool isNormal) {
  SetGray(image, isNormal);
}

void GameExtensions::SetGraphicGray(engine::Transform& root, bool isNormal) {
  for (auto* g : root.object().GetComponentsInChildren<engine::Graphic>(true)) SetGray(g, isNormal);
}
