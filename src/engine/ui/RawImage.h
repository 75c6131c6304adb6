#pragma once
// A whole texture on the UI; moving the UV rectangle scrolls it (the texture repeats).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
 public:
  static constexpr const char* kTypeName = "RawImage";
  std::string TypeName() const override { return kTypeName; }

  const std::string& texture() const { return texture_; }
  void SetTexture(std::string name) { texture_ = std::move(name); }
  // The part of the texture shown, in texture fractions.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

 private:
  std::string texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
