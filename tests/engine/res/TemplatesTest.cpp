/*
 * Instantiates JSON templates and checks the object tree, bound fields, lifecycle calls and error
 * texts that come out. TestProbe and the rect handler append to g_events, so one vector shows the
 * order in which properties, node keys, Awake and OnEnable run. TemplatesTest empties that vector
 * and registers the types before each test, then works on the Test/tpl_view asset.
 * TemplateTextTest adds a scratch assets folder in which tests write their own JSON. Since a
 * runtime keeps what it has parsed, tests that rewrite a file create another Runtime to read it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/Templates.h"

namespace {

using engine::Object;
using engine::res::ComponentRegistry;

std::vector<std::string> g_events;

struct TestLabel : engine::Component {
  std::string text;
};

// Awake and OnEnable log the label, which is empty until the properties are applied. A wake that
// came too early would show up as "awake " with no name behind it.
struct TestProbe : engine::Behaviour {
  std::string label;
  float speed = 0;
  void Awake() override { g_events.push_back("awake " + label); }
  void OnEnable() override { g_events.push_back("enable " + label); }
};

struct TestHolder : engine::Behaviour {
  Object* panel = nullptr;
  TestLabel* txtTip = nullptr;
  // Recorded inside Awake because checking the pointers after Instantiate could not tell whether
  // they were set before or after waking.
  bool boundAtAwake = false;
  void Awake() override { boundAtAwake = panel && txtTip; }
};

// Fields declared once; a derived holder inherits them. `speed` is no widget and not bindable.
struct DeclaredHolder : engine::Behaviour {
  VELMORA_BINDABLE(DeclaredHolder)
  VELMORA_BIND(Object*, panel);
  float speed = 0;
  VELMORA_BIND(TestLabel*, txtTip);
  VELMORA_BIND(std::vector<TestLabel*>, labels);
};
// Adds nothing, so every field found for it must come from the base.
struct DerivedHolder : DeclaredHolder {};

void RegisterTestTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<TestLabel>("TestLabel").Props([](TestLabel& l, const nlohmann::json& j) {
    // at() throws when text is missing, which makes the property required; the failure table
    // relies on this with a TestLabel that has no text.
    l.text = j.at("text");
  });
  r.Register<TestProbe>("TestProbe").Props([](TestProbe& p, const nlohmann::json& j) {
    p.label = j.value("label", "");
    p.speed = j.value("speed", 0.0f);
    g_events.push_back("props " + p.label);
  });
  r.Register<TestHolder>("TestHolder").Bind("panel", &TestHolder::panel).Bind("txtTip", &TestHolder::txtTip);
  // No Bind calls here: the fields come from the VELMORA_BIND declarations, unlike TestHolder
  // above, which names each one by hand.
  r.Register<DeclaredHolder>("DeclaredHolder");
  r.Register<DerivedHolder>("DerivedHolder");
  r.RegisterNodeKey("rect", [](Object& o, const nlohmann::json& v) {
    if (!v.is_object()) throw std::runtime_error("rect must be an object");
    g_events.push_back("rect " + o.name() + " " + v.dump());
  });
}

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    RegisterTestTypes();
  }
  engine::Runtime rt;
  // Taken from rt, so it has to be declared after it: members are initialized in declaration
  // order.
  engine::res::Templates& templates = rt.Get<engine::res::Templates>();
};

TEST_F(TemplatesTest, BuildsTheTreeWithItsComponentsAndProperties) {
  Object* copy = templates.Instantiate("Test/tpl_view");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "tpl_view(Clone)");
  EXPECT_EQ(rt.scene().Find("tpl_view(Clone)"), copy);
  EXPECT_EQ(copy->layer, 5);
  EXPECT_EQ(copy->tag, "Player");
  EXPECT_EQ(copy->transform().localPosition, glm::vec3(1, 2, 3));
  EXPECT_NEAR(copy->transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(copy->transform().localScale, glm::vec3(2, 2, 2));

  ASSERT_EQ(copy->children().size(), 2u);
  EXPECT_EQ(copy->children()[0]->name(), "panel");
  EXPECT_EQ(copy->children()[1]->name(), "icon");
  Object* panel = copy->Find("panel");
  EXPECT_EQ(panel->transform().localPosition, glm::vec3(10, 20, 0));
  Object* tip = copy->Find("panel/txt_tip");
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->activeSelf());
  ASSERT_NE(tip->GetComponent<TestLabel>(), nullptr);
  EXPECT_EQ(tip->GetComponent<TestLabel>()->text, "hi");

  auto* probe = copy->GetComponent<TestProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->label, "root");
  EXPECT_FLOAT_EQ(probe->speed, 4.5f);
  EXPECT_EQ(copy->Find("icon")->GetComponent<TestProbe>()->label, "icon");
}

TEST_F(TemplatesTest, BindsFieldsBeforeAnythingWakes) {
  Object* copy = templates.Instantiate("Test/tpl_view");
  ASSERT_NE(copy, nullptr);
  auto* holder = copy->GetComponent<TestHolder>();
  // Paths are resolved from the node that carries the holder: panel gives the object itself,
  // panel/txt_tip gives the TestLabel on that object, as the field's type asks.
  EXPECT_EQ(holder->panel, copy->Find("panel"));
  EXPECT_EQ(holder->txtTip, copy->Find("panel/txt_tip")->GetComponent<TestLabel>());
  EXPECT_TRUE(holder->boundAtAwake);
  // Every property is applied before the first Awake.
  EXPECT_EQ(g_events, (std::vector<std::string>{"props root", "props icon", "awake root", "enable root",
                                                "awake icon", "enable icon"}));
}

TEST_F(TemplatesTest, ACopyUnderAnInactiveParentWakesWithIt) {
  Object& parent = Object::Create("layer");
  parent.SetActive(false);
  Object* copy = templates.Instantiate("Test/tpl_view", &parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &parent);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(g_events, (std::vector<std::string>{"props root", "props icon"}));
  parent.SetActive(true);
  // The two props entries plus awake and enable for both probes make 6; applying the properties a
  // second time would give more.
  EXPECT_EQ(g_events.size(), 6u);
}

TEST_F(TemplatesTest, InstantiateAsGivesTheRootComponent) {
  auto* holder = templates.InstantiateAs<TestHolder>("Test/tpl_view");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->object().name(), "tpl_view(Clone)");

  engine::log::LogCapture log;
  // The root carries a TestProbe and a TestHolder, while the TestLabel sits deeper, on
  // panel/txt_tip. Only the root is searched, so the result is null.
  EXPECT_EQ(templates.InstantiateAs<TestLabel>("Test/tpl_view"), nullptr);
  EXPECT_TRUE(log.Contains("template Test/tpl_view: no TestLabel on its root"));
  EXPECT_EQ(rt.scene().roots().size(), 1u);  // the failed copy is gone
}

// Templates written for one test into a scratch assets folder.
class TemplateTextTest : public TemplatesTest {
 protected:
  // The runtime is built with the fixture, before this runs, so the tests need the assets root to
  // be looked up at load time and not when the runtime starts.
  void SetUp() override {
    TemplatesTest::SetUp();
    savedRoot = engine::res::AssetsRoot();
    dir = std::filesystem::temp_directory_path() /
          ("velmora_tpl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    // An ofstream creates no directories, so T must exist before the first Write.
    std::filesystem::create_directories(dir / "T");
    engine::res::SetAssetsRoot(dir);
  }
  void TearDown() override {
    // The assets root outlives the fixture; left as it is, later tests would look for
    // Test/tpl_view in a deleted folder.
    engine::res::SetAssetsRoot(savedRoot);
    std::filesystem::remove_all(dir);
  }
  // The path is a resource name without extension: T/bad goes to dir/T/bad.json. The temporary
  // stream closes at the end of the statement, so the file is complete when Write returns.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(dir / (path + ".json")) << text;
  }

  std::filesystem::path savedRoot, dir;
};

// Each entry of mentions must occur somewhere in the error; their order and the text between them
// are free.
struct BadCase {
  const char* text;
  std::vector<std::string> mentions;
};

TEST_F(TemplateTextTest, FailuresNameTheTemplateAndLeaveNothingBehind) {
  // A nameless child appears as ? in the path, so that error reads node v/?. The unfinished array
  // in the next to last case fails in the JSON parser, while the bare array in the last one parses
  // and fails as a node.
  const BadCase cases[] = {
      {R"({"name":"v","components":[{"type":"TestHolder","bind":{"txtTip":"panel/txt_tip"}}],
          "children":[{"name":"panel"}]})",
       {"template T/bad:", "TestHolder.txtTip", "no widget at panel/txt_tip"}},
      {R"({"name":"v","components":[{"type":"TestHolder","bind":{"txtTip":"panel"}}],"children":[{"name":"panel"}]})",
       {"template T/bad:", "TestHolder.txtTip", "panel has no TestLabel"}},
      {R"({"name":"v","components":[{"type":"TestHolder","bind":{"txtTip":["panel", 3]}}]})",
       {"template T/bad:", "TestHolder: bind.txtTip must list paths"}},
      {R"({"name":"v","components":[{"type":"TestHolder","bind":{"txtTitle":"panel"}}]})",
       {"template T/bad:", "TestHolder has no bindable field txtTitle"}},
      {R"({"name":"v","children":[{"name":"a","components":[{"type":"NoSuchView"}]}]})",
       {"template T/bad:", "node v/a", "unknown component type \"NoSuchView\""}},
      {R"({"name":"v","childs":[]})", {"template T/bad:", "unknown key \"childs\""}},
      {R"({"name":"v","rect":[1]})", {"template T/bad:", "\"rect\": rect must be an object"}},
      {R"({"name":"v","children":[{"name":"a","components":[{"type":"TestLabel"}]}]})",
       {"template T/bad:", "node v/a: TestLabel:"}},
      {R"({"name":"v","children":[{"active":false}]})", {"template T/bad:", "node v/?", "needs a \"name\""}},
      {R"({"name":"v","transform":{"position":[1,"x",3]}})", {"template T/bad:", "transform.position"}},
      {R"({"name":"v","components":[{"speed":1}]})", {"template T/bad:", "needs a \"type\""}},
      {R"({"name":"v", "children": [)", {"template T/bad:", "not valid JSON"}},
      {R"([1, 2])", {"template T/bad:", "a node must be an object"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write("T/bad", c.text);
    engine::Runtime fresh;  // a fresh parse cache for each text
    auto result = fresh.Get<engine::res::Templates>().TryInstantiate("T/bad");
    EXPECT_EQ(result.object, nullptr);
    for (auto& m : c.mentions) EXPECT_NE(result.error.find(m), std::string::npos) << result.error;
    EXPECT_TRUE(fresh.scene().roots().empty());
  }
}

TEST_F(TemplateTextTest, AFailureIsLoggedAndTheGameGoesOn) {
  engine::log::LogCapture log;
  EXPECT_EQ(engine::res::Instantiate("T/missing"), nullptr);
  EXPECT_TRUE(log.Contains("template T/missing: not found"));
  EXPECT_EQ(engine::res::Instantiate("../outside"), nullptr);
  EXPECT_TRUE(log.Contains("template ../outside: not found"));
  rt.StepFrames(2);
  EXPECT_EQ(rt.time().frameCount(), 2u);
}

TEST_F(TemplateTextTest, EachTemplateIsReadOncePerRun) {
  Write("T/once", R"({"components":[{"type":"TestProbe","label":"x"}]})");
  ASSERT_NE(templates.Instantiate("T/once"), nullptr);
  // With the file gone, the second copy can only come from what the runtime kept of the first
  // read.
  std::filesystem::remove(dir / "T/once.json");
  Object* second = templates.Instantiate("T/once");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "once(Clone)");  // a root without a name is named after its resource

  engine::Runtime next;
  EXPECT_EQ(next.Get<engine::res::Templates>().TryInstantiate("T/once").object, nullptr);
}

TEST_F(TemplateTextTest, NodeKeyHandlersRunBeforeTheComponents) {
  Write("T/rect", R"({"name":"r","rect":{"stretch":true},"components":[{"type":"TestProbe","label":"p"}]})");
  ASSERT_NE(templates.Instantiate("T/rect"), nullptr);
  // The event shows r(Clone), so the object has its final name before the handlers run.
  EXPECT_EQ(g_events, (std::vector<std::string>{R"(rect r(Clone) {"stretch":true})", "props p", "awake p",
                                                "enable p"}));
}

TEST_F(TemplateTextTest, AnInactiveRootStaysAsleep) {
  Write("T/off", R"({"name":"off","active":false,"components":[{"type":"TestProbe","label":"p"}]})");
  Object* copy = templates.Instantiate("T/off");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());
  // An active root would add awake p and enable p here.
  EXPECT_EQ(g_events, (std::vector<std::string>{"props p"}));
}

TEST_F(TemplateTextTest, DeclaredFieldsAreBoundUnderTheirOwnNamesInheritedToo) {
  std::vector<std::string> declared;
  engine::res::ForEachBindable<DerivedHolder>([&](const auto& field) { declared.push_back(field.name); });
  // Declaration order, base fields included; speed is missing because it is declared without
  // VELMORA_BIND.
  EXPECT_EQ(declared, (std::vector<std::string>{"panel", "txtTip", "labels"}));

  for (const char* type : {"DeclaredHolder", "DerivedHolder"}) {
    SCOPED_TRACE(type);
    std::vector<std::string> fields;
    for (const auto& [name, binder] : ComponentRegistry::Instance().Find(type)->fields)
      fields.push_back(name);
    // The same three names, here in alphabetical order as the registry hands them out.
    EXPECT_EQ(fields, (std::vector<std::string>{"labels", "panel", "txtTip"}));

    Write("T/declared",
          std::string(R"({"name":"v","components":[{"type":")") + type +
              R"(","bind":{"panel":"panel","txtTip":"panel/tip","labels":["panel/tip","other"]}}],
        "children":[{"name":"panel","children":[{"name":"tip","components":[{"type":"TestLabel","text":"a"}]}]},
                    {"name":"other","components":[{"type":"TestLabel","text":"b"}]}]})");
    engine::Runtime fresh;
    // Asking for the base type also finds a DerivedHolder, so one call serves both turns of the
    // loop.
    auto* holder = fresh.Get<engine::res::Templates>().InstantiateAs<DeclaredHolder>("T/declared");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->panel, holder->object().Find("panel"));
    ASSERT_NE(holder->txtTip, nullptr);
    EXPECT_EQ(holder->txtTip->text, "a");
    ASSERT_EQ(holder->labels.size(), 2u);
    EXPECT_EQ(holder->labels[0], holder->txtTip);
    EXPECT_EQ(holder->labels[1]->text, "b");

    Write("T/declared",
          std::string(R"({"name":"v","components":[{"type":")") + type + R"(","bind":{"speed":"v"}}]})");
    // T/declared was overwritten, and the runtime above still holds the earlier text.
    engine::Runtime again;
    EXPECT_NE(again.Get<engine::res::Templates>()
                  .TryInstantiate("T/declared")
                  .error.find("has no bindable field speed"),
              std::string::npos);
  }
}

}  // namespace
