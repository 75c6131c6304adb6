// Typing: a tap gives a text field the focus, typed text goes to the end of its text, the backspace
// takes its last character (a whole UTF-8 sequence), and a hidden field or none takes nothing.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace {

using engine::InputField;
using engine::Object;
using uitest::Px;

class Typing : public uitest::UiFixture {
 protected:
  InputField& Field(const std::string& name, glm::vec2 at) {
    Object& o = Box(name, Layer("LayerUI_" + name, 100), {200, 80}, at);
    o.AddComponent<engine::Image>();
    auto& f = o.AddComponent<InputField>();
    Object& text = Box("text", o, {200, 80});
    f.SetTextComponent(&text.AddComponent<engine::Label>());
    return f;
  }
  engine::TextEntry& entry() { return rt.Get<engine::TextEntry>(); }
};

TEST_F(Typing, TheFieldLastTappedTakesWhatIsTyped) {
  InputField& a = Field("a", {-300, 0});
  InputField& b = Field("b", {300, 0});
  entry().Type("lost");  // no field has the focus yet
  Tap(Px(-300, 0));
  EXPECT_EQ(entry().focused(), &a);
  entry().Type("12");
  Tap(Px(300, 0));
  entry().Type("x\xC3\xA9");  // "xé"
  EXPECT_EQ(a.text(), "12");
  EXPECT_EQ(a.textComponent()->text(), "12") << "the label shows the text";
  EXPECT_EQ(b.text(), "x\xC3\xA9");
  entry().Erase();
  EXPECT_EQ(b.text(), "x") << "the whole two-byte character goes";
  entry().Erase();
  entry().Erase();  // nothing left: nothing happens
  EXPECT_EQ(b.text(), "");
  b.object().SetActive(false);
  entry().Type("7");
  EXPECT_EQ(entry().focused(), nullptr) << "a hidden field keeps no focus";
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(a.text(), "12");
}

}  // namespace
