/*
 * Teaches the component registry how to build UI components from JSON. Each registration pairs a
 * type name with a function that first hands its list of known keys to CheckKeys and then passes
 * the values to the component's setters. Graphics share one helper for their common keys, and
 * references to other components go through Bind. Properties are applied in the order written in
 * this code, not in the order of the JSON, and several blocks depend on that.
 */
#include "engine/ui/UiTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/HoleGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using nlohmann::json;
using props::If;

// A bare comma-separated list, so that it can be spliced into the braced key lists below. It has
// to match what GraphicProps reads: a key added there belongs here too.
#define VELMORA_GRAPHIC_KEYS "color", "alpha", "material", "raycastTarget", "maskInverted"

void GraphicProps(Graphic& g, const json& j) {
  If(j, "color", [&](const json& v) { g.SetColor(props::Colour(v)); });
  // Applied after the colour, so a separate alpha key acts on top of whatever the colour brought.
  If(j, "alpha", [&](const json& v) { g.SetAlpha(v.get<float>()); });
  If(j, "material", [&](const json& v) { g.SetMaterial(v.get<std::string>()); });
  If(j, "raycastTarget", [&](const json& v) { g.SetRaycastTarget(v.get<bool>()); });
  If(j, "maskInverted", [&](const json& v) { g.SetMaskInverted(v.get<bool>()); });
}

// The order of the steps matters. Stretch comes first because it sets anchors and both offsets,
// which the later keys may then adjust. The offsets come last because their setters work from the
// current pivot, size delta and anchored position; a size applied after them would move the edges
// they had placed.
void RectBlock(Object& o, const json& j) {
  props::CheckKeys(
      j, {"stretch", "anchorMin", "anchorMax", "pivot", "size", "position", "offsetMin", "offsetMax"});
  RectTransform& r = RectTransform::Of(o);
  If(j, "stretch", [&](const json& v) {
    // False does nothing; it does not undo an earlier stretch.
    if (v.get<bool>()) r.Stretch();
  });
  If(j, "anchorMin", [&](const json& v) { r.SetAnchorMin(props::Vec2(v)); });
  If(j, "anchorMax", [&](const json& v) { r.SetAnchorMax(props::Vec2(v)); });
  If(j, "pivot", [&](const json& v) { r.SetPivot(props::Vec2(v)); });
  // This is the size delta, not always the final size. With equal anchors, 200 means 200 units;
  // with anchors 0 and 1 in a parent 500 wide, -40 gives 460.
  If(j, "size", [&](const json& v) { r.SetSizeDelta(props::Vec2(v)); });
  If(j, "position", [&](const json& v) { r.SetAnchoredPosition(props::Vec2(v)); });
  // Moves the lower-left edges and leaves the opposite ones in place. With pivot 0.5, size 100 and
  // position 0, the edges are at -50 and 50; an offsetMin of -80 makes the size 130 and the
  // position -15, so they are at -80 and 50. Giving both offsets therefore fixes all four edges,
  // whatever size and position said.
  If(j, "offsetMin", [&](const json& v) { r.SetOffsetMin(props::Vec2(v)); });
  If(j, "offsetMax", [&](const json& v) { r.SetOffsetMax(props::Vec2(v)); });
}

}  // namespace

void RegisterUiTypes() {
  auto& reg = res::ComponentRegistry::Instance();
  // A key of the node itself rather than a component: RectBlock gets the object and finds or adds
  // its RectTransform.
  reg.RegisterNodeKey("rect", RectBlock);

  reg.Register<Canvas>(Canvas::kTypeName).Props([](Canvas& c, const json& j) {
    props::CheckKeys(j, {"sortingOrder", "overrideSorting", "planeDistance"});
    If(j, "sortingOrder", [&](const json& v) { c.SetSortingOrder(v.get<int>()); });
    If(j, "overrideSorting", [&](const json& v) { c.SetOverrideSorting(v.get<bool>()); });
    If(j, "planeDistance", [&](const json& v) { c.SetPlaneDistance(v.get<float>()); });
  });
  reg.Register<CanvasGroup>(CanvasGroup::kTypeName).Props([](CanvasGroup& g, const json& j) {
    props::CheckKeys(j, {"alpha", "interactable", "blocksRaycasts"});
    If(j, "alpha", [&](const json& v) { g.SetAlpha(v.get<float>()); });
    If(j, "interactable", [&](const json& v) { g.SetInteractable(v.get<bool>()); });
    If(j, "blocksRaycasts", [&](const json& v) { g.SetBlocksRaycasts(v.get<bool>()); });
  });
  reg.Register<Image>(Image::kTypeName).Props([](Image& img, const json& j) {
    props::CheckKeys(j, {VELMORA_GRAPHIC_KEYS, "sprite", "spriteSize", "imageType", "fillMethod",
                         "fillOrigin", "fillClockwise", "fillAmount", "nativeSize"});
    GraphicProps(img, j);
    If(j, "sprite", [&](const json& v) { img.SetSprite(v.get<std::string>()); });
    // Changes the size on a copy of the current sprite and sets it back, so it has to follow the
    // sprite key; in the other order, setting the sprite by name would replace the sprite that
    // carries this size.
    If(j, "spriteSize", [&](const json& v) {
      Sprite s = img.sprite();
      s.size = props::Vec2(v);
      img.SetSprite(s);
    });
    If(j, "imageType", [&](const json& v) {
      img.SetType(props::Enum<Image::Type>(v, {{"simple", Image::Type::Simple},
                                               {"sliced", Image::Type::Sliced},
                                               {"filled", Image::Type::Filled}}));
    });
    If(j, "fillMethod", [&](const json& v) {
      img.SetFillMethod(props::Enum<Image::FillMethod>(v, {{"horizontal", Image::FillMethod::Horizontal},
                                                           {"vertical", Image::FillMethod::Vertical},
                                                           {"radial360", Image::FillMethod::Radial360}}));
    });
    If(j, "fillOrigin", [&](const json& v) { img.SetFillOrigin(v.get<int>()); });
    If(j, "fillClockwise", [&](const json& v) { img.SetFillClockwise(v.get<bool>()); });
    If(j, "fillAmount", [&](const json& v) { img.SetFillAmount(v.get<float>()); });
    // Last, so that it sees the sprite and size set above. False leaves the rectangle as it is.
    If(j, "nativeSize", [&](const json& v) {
      if (v.get<bool>()) img.SetNativeSize();
    });
  });
  reg.Register<RawImage>(RawImage::kTypeName).Props([](RawImage& img, const json& j) {
    props::CheckKeys(j, {VELMORA_GRAPHIC_KEYS, "texture", "uvRect"});
    GraphicProps(img, j);
    If(j, "texture", [&](const json& v) { img.SetTexture(v.get<std::string>()); });
    If(j, "uvRect", [&](const json& v) {
      // The length is checked before indexing, because reading past the end of a const json array
      // is undefined rather than an exception.
      if (!v.is_array() || v.size() != 4) throw std::runtime_error("uvRect must be [x, y, w, h]");
      img.SetUvRect({v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    });
  });
  reg.Register<Label>(Label::kTypeName).Props([](Label& l, const json& j) {
    props::CheckKeys(j, {VELMORA_GRAPHIC_KEYS, "text", "fontSize", "alignment"});
    GraphicProps(l, j);
    If(j, "text", [&](const json& v) { l.SetText(v.get<std::string>()); });
    If(j, "fontSize", [&](const json& v) { l.SetFontSize(v.get<int>()); });
    If(j, "alignment", [&](const json& v) {
      using A = Label::Alignment;
      l.SetAlignment(props::Enum<A>(v, {{"upperLeft", A::UpperLeft},
                                        {"upperCenter", A::UpperCenter},
                                        {"upperRight", A::UpperRight},
                                        {"middleLeft", A::MiddleLeft},
                                        {"middleCenter", A::MiddleCenter},
                                        {"middleRight", A::MiddleRight},
                                        {"lowerLeft", A::LowerLeft},
                                        {"lowerCenter", A::LowerCenter},
                                        {"lowerRight", A::LowerRight}}));
    });
  });
  reg.Register<EmptyGraphic>(EmptyGraphic::kTypeName).Props([](EmptyGraphic& g, const json& j) {
    props::CheckKeys(j, {VELMORA_GRAPHIC_KEYS});
    GraphicProps(g, j);
  });
  reg.Register<HoleGraphic>(HoleGraphic::kTypeName).Props([](HoleGraphic& g, const json& j) {
    props::CheckKeys(j, {VELMORA_GRAPHIC_KEYS, "rects", "circles"});
    GraphicProps(g, j);
    // Each entry adds a hole to those the graphic already has. A malformed entry throws when it is
    // reached, after the ones before it were added. A single rect without the outer list, such as
    // [0, 0, 10, 10], is rejected too, since its elements are numbers and not arrays.
    If(j, "rects", [&](const json& v) {
      for (auto& r : v) {
        if (!r.is_array() || r.size() != 4) throw std::runtime_error("a hole rect is [x, y, w, h]");
        g.AddRect({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
      }
    });
    If(j, "circles", [&](const json& v) {
      for (auto& c : v) {
        // Three numbers here, not four: the centre's x and y are passed as one point and the
        // radius separately.
        if (!c.is_array() || c.size() != 3) throw std::runtime_error("a hole circle is [x, y, radius]");
        g.AddCircle({c[0].get<float>(), c[1].get<float>()}, c[2].get<float>());
      }
    });
  });
  reg.Register<Mask>(Mask::kTypeName).Props([](Mask& m, const json& j) {
    props::CheckKeys(j, {"showMaskGraphic"});
    If(j, "showMaskGraphic", [&](const json& v) { m.SetShowMaskGraphic(v.get<bool>()); });
  });
  reg.Register<Button>(Button::kTypeName).Props([](Button& b, const json& j) {
    props::CheckKeys(j, {"interactable"});
    If(j, "interactable", [&](const json& v) { b.SetInteractable(v.get<bool>()); });
  });
  reg.Register<InputField>(InputField::kTypeName)
      .Props([](InputField& f, const json& j) {
        props::CheckKeys(j, {"text"});
        If(j, "text", [&](const json& v) { f.SetText(v.get<std::string>()); });
      })
      .Bind("textComponent", &InputField::SetTextComponent);
  // The fill and handle are other objects' rectangles, not JSON values, so they are bound through
  // setters instead of being read in Props. Both setters redraw the slider, so it shows the right
  // value whether they are bound before or after the properties are applied.
  reg.Register<Slider>(Slider::kTypeName)
      .Props([](Slider& s, const json& j) {
        props::CheckKeys(j, {"value", "direction"});
        using D = Slider::Direction;
        If(j, "direction", [&](const json& v) {
          s.SetDirection(props::Enum<D>(v, {{"leftToRight", D::LeftToRight},
                                            {"rightToLeft", D::RightToLeft},
                                            {"bottomToTop", D::BottomToTop},
                                            {"topToBottom", D::TopToBottom}}));
        });
        // Set without notifying, so that loading a layout does not look like a change to
        // listeners. The value is still clamped: 1.5 becomes 1.
        If(j, "value", [&](const json& v) { s.SetValueWithoutNotify(v.get<float>()); });
      })
      .Bind("fillRect", &Slider::SetFillRect)
      .Bind("handleRect", &Slider::SetHandleRect);
  // Both axes start enabled, so a list that scrolls one way has to switch the other off with
  // false. Without a bound viewport the scroll view's own rectangle is used; without content,
  // dragging has no effect.
  reg.Register<ScrollRect>(ScrollRect::kTypeName)
      .Props([](ScrollRect& s, const json& j) {
        props::CheckKeys(j, {"horizontal", "vertical"});
        If(j, "horizontal", [&](const json& v) { s.SetHorizontal(v.get<bool>()); });
        If(j, "vertical", [&](const json& v) { s.SetVertical(v.get<bool>()); });
      })
      .Bind("content", &ScrollRect::SetContent)
      .Bind("viewport", &ScrollRect::SetViewport);
  reg.Register<VerticalLayoutGroup>(VerticalLayoutGroup::kTypeName)
      .Props([](VerticalLayoutGroup& g, const json& j) {
        props::CheckKeys(j, {"padding", "spacing", "childAlignment", "controlChildWidth", "fitHeight"});
        If(j, "padding", [&](const json& v) {
          // The two horizontal sides come first, then the two vertical ones: [10, 20, 30, 40] is
          // left 10, right 20, top 30, bottom 40.
          if (!v.is_array() || v.size() != 4)
            throw std::runtime_error("padding is [left, right, top, bottom]");
          g.SetPadding({v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
        });
        If(j, "spacing", [&](const json& v) { g.SetSpacing(v.get<float>()); });
        If(j, "childAlignment", [&](const json& v) {
          using A = VerticalLayoutGroup::Alignment;
          g.SetChildAlignment(
              props::Enum<A>(v, {{"left", A::Left}, {"center", A::Center}, {"right", A::Right}}));
        });
        If(j, "controlChildWidth", [&](const json& v) { g.SetControlChildWidth(v.get<bool>()); });
        If(j, "fitHeight", [&](const json& v) { g.SetFitHeight(v.get<bool>()); });
      });
  reg.Register<Camera>(Camera::kTypeName).Props([](Camera& c, const json& j) {
    props::CheckKeys(j, {"fixedWidth", "orthographicSize"});
    If(j, "fixedWidth", [&](const json& v) { c.SetFixedWidth(v.get<float>()); });
    // Applied after fixedWidth, so this call is the later one when a camera gives both.
    If(j, "orthographicSize", [&](const json& v) { c.SetOrthographicSize(v.get<float>()); });
  });
  reg.Register<PointerTarget2D>(PointerTarget2D::kTypeName).Props([](PointerTarget2D& t, const json& j) {
    props::CheckKeys(j, {"box", "circle", "offset"});
    If(j, "box", [&](const json& v) { t.SetBox(props::Vec2(v)); });
    // When both shapes are given, the circle is set after the box.
    If(j, "circle", [&](const json& v) { t.SetCircle(v.get<float>()); });
    If(j, "offset", [&](const json& v) { t.SetOffset(props::Vec2(v)); });
  });
}

}  // namespace engine
