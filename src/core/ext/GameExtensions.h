#pragma once
// Buttons that click with a sound, and the grey look of disabled graphics.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Graphic;
class Image;
class RawImage;
class Transform;
}  // namespace engine
class ButtonWarp;

class GameExtensions {
 public:
  static constexpr const char* kGrayMaterialPath = "Gray/gray_image_001m";

  // On every click: the action first (when there is one), then the clip on its own source, so a
  // click while the last click's sound still plays makes no second sound.
  static void AddListenerWithSound(engine::Button* button, std::function<void()> action,
                                   const std::string& clipName);
  static void AddListenerWithSound(ButtonWarp* button, std::function<void()> action,
                                   const std::string& clipName);

  // Normal: the default look; else the grey material, when it can be loaded (else unchanged).
  static void SetImageGray(engine::Image* image, bool isNormal);
  static void SetRawImageGray(engine::RawImage* image, bool isNormal);
  // Every graphic below the root, inactive ones included.
  static void SetGraphicGray(engine::Transform& root, bool isNormal);

  static void ResetForTests() { _grayMaterial.reset(); }

 private:
  // The grey material's name for the front end, loaded on first use and kept; none while the
  // resource is missing.
  static const std::optional<std::string>& GrayMaterial();
  static void SetGray(engine::Graphic* graphic, bool isNormal);
  static inline std::optional<std::string> _grayMaterial;
};
