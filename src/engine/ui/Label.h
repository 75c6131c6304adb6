#pragma once
// A line or block of text. The text keeps its colour markup (`<color=#RRGGBB>...</color>`, also
// `#RRGGBBAA`, nestable) as given; Runs() splits it into plain pieces with their colours for the
// renderer. Markup that is not understood stays in the text as it stands.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  static constexpr const char* kTypeName = "Label";
  std::string TypeName() const override { return kTypeName; }

  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }

  struct Run {
    std::string text;
    std::optional<glm::vec4> color;  // none: the label's own colour
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> Runs() const { return ParseRuns(text_); }
  // The text without its markup.
  std::string plainText() const;
  static std::vector<Run> ParseRuns(const std::string& text);
  // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
  static std::optional<glm::vec4> ParseColour(std::string_view text);

 private:
  std::string text_;
  int fontSize_ = 32;
  Alignment alignment_ = Alignment::MiddleCenter;
};

}  // namespace engine
