/*
 * Turns colour markup into runs in one pass over the text. ParseRuns gathers characters into a
 * piece, keeps the open colours on a stack and closes a run at each tag it accepts; plainText
 * joins those runs, so both agree on what counts as markup.
 */
#include "engine/ui/Label.h"

#include <cctype>
#include <string_view>

namespace engine {

std::optional<glm::vec4> Label::ParseColour(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  std::string_view hex = text.substr(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF0000" becomes (1, 0, 0, 1).
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned byte = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[k])));
      if (c >= '0' && c <= '9')
        byte = byte * 16 + static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        byte = byte * 16 + static_cast<unsigned>(c - 'a' + 10);
      else
        return std::nullopt;
    }
    v[i / 2] = byte;
  }
  return glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
}

std::vector<Label::Run> Label::ParseRuns(const std::string& text) {
  static constexpr std::string_view kOpen = "<color=";
  static constexpr std::string_view kClose = "</color>";
  std::vector<Run> runs;
  std::vector<glm::vec4> stack;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    std::optional<glm::vec4> colour;
    if (!stack.empty()) colour = stack.back();
    // Neighbours of equal colour merge, so a tag pair around nothing does not split the text.
    if (!runs.empty() && runs.back().color == colour)
      runs.back().text += piece;
    else
      runs.push_back({piece, colour});
    piece.clear();
  };
  std::string_view s = text;
  std::size_t i = 0;
  while (i < s.size()) {
    std::string_view rest = s.substr(i);
    if (rest.starts_with(kOpen)) {
      auto end = rest.find('>');
      if (end != std::string_view::npos) {
        std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
        // The colour may be quoted; the size check keeps a lone quote from counting as a pair.
        if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
          value = value.substr(1, value.size() - 2);
        if (auto c = ParseColour(value)) {
          // The piece so far belongs to the outer colour, so it must be flushed before the stack
          // changes.
          flush();
          stack.push_back(*c);
          i += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && !stack.empty()) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    // Reached by plain text, tags that do not parse and closing tags with nothing open; each stays
    // as literal characters.
    piece += s[i++];
  }
  // An unclosed tag colours everything up to the end.
  flush();
  return runs;
}

std::string Label::plainText() const {
  std::string out;
  for (auto& r : Runs()) out += r.text;
  return out;
}

}  // namespace engine
