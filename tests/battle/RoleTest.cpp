// The role contract shared by the plane, its side weapons and the wingman, and the line sprite.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/common/LineSprite.h"
#include "battle/common/RoleBase.h"
#include "engine/sprite/SpriteRenderer.h"

namespace battle_test {
namespace {

// The smallest role that can be built: all it adds is the InitAwake call, so the tests exercise
// the base class alone.
struct TestRole : RoleBase {
  void Awake() override { InitAwake(); }
};

class Roles : public BattleFixture {
 protected:
  TestRole& MakeRole() {
    auto& root = engine::Object::Create("role");
    auto& pos = engine::Object::Create("ShooterPos", &root);
    // The name matters: the role finds its muzzle, shooterTran(), under this child.
    pos.transform().localPosition = {0, 0.5f, 0};
    auto& body = engine::Object::Create("body", &root);
    body.AddComponent<engine::SpriteRenderer>().SetSortingOrder(3);
    auto& hidden = engine::Object::Create("hidden", &root);
    hidden.AddComponent<engine::SpriteRenderer>().SetSortingOrder(1);
    hidden.SetActive(false);
    // The role goes on last, because Awake looks through the children and the muzzle must exist by
    // then.
    return root.AddComponent<TestRole>();
  }
};

TEST_F(Roles, InitNamesTheRoleAndPutsItAtItsParentsOriginAboveTheLayerDepth) {
  TestRole& role = MakeRole();
  ASSERT_TRUE(role.shooterTran());
  // A position away from the origin, so that the zero below shows Init moving the role.
  role.transform().localPosition = {3, 3, 3};
  role.Init(PlayerManager::Instance().CreatePlayerVO(), layer75);
  EXPECT_EQ(role.object().name(), "Plane/player_plane");
  EXPECT_EQ(role.object().parent(), &layer75->object());
  EXPECT_EQ(role.transform().localPosition, glm::vec3(0));
  auto renderers = role.object().GetComponentsInChildren<engine::SpriteRenderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->sortingOrder(), 3 + 75);
  EXPECT_EQ(renderers[1]->sortingOrder(), 1 + 75);  // inactive ones too
  // The offset is added to the order as it stands and not to the original one: 3 + 75 + 5 = 83. A
  // caller that sets a parent again has to allow for that.
  role.SetParent(nullptr, 5);                       // accumulates
  EXPECT_EQ(renderers[0]->sortingOrder(), 3 + 80);
}

TEST_F(Roles, SetShooterReconfiguresOrReplacesThePattern) {
  TestRole& role = MakeRole();
  G::unlockID = 1;  // Speed 8: single bullets every 0.1 s
  // This record is a copy made at unlock 1, so it keeps the 0.1 s distance after unlockID changes
  // to 50. That lets it bring the old distance back further down.
  ShooterVO vo = PlayerManager::Instance().CreateShooterVO();
  role.SetShooter(vo, false);
  Shooter* first = role.shooter();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->shootPoint(), role.shooterTran());
  G::unlockID = 50;
  role.SetShooter(PlayerManager::Instance().CreateShooterVO(), false);
  EXPECT_EQ(role.shooter(), first);  // the same pattern, reconfigured
  EXPECT_FLOAT_EQ(first->distance(), 0.0556f);
  // True asks for a new pattern where false reconfigures the present one, so the pointer in first
  // must not be used from here on.
  role.SetShooter(vo, true);
  ASSERT_NE(role.shooter(), nullptr);
  EXPECT_FLOAT_EQ(role.shooter()->distance(), 0.1f);
  role.SetShooter(ShooterVO{}, true);  // a Constant record: no pattern
  EXPECT_EQ(role.shooter(), nullptr);
}

TEST_F(Roles, ALineSpriteStretchesBetweenItsPoints) {
  // The sprite is 50 pixels wide, half a unit, so a line of length 2 needs a scale of 2 / 0.5 = 4.
  // The last case has both points in one place: length 0 gives scale 0 and angle 0, with no
  // division by the length.
  struct Case {
    glm::vec3 a, b;
    float scaleX, angle;
  } cases[] = {{{0, 0, 0}, {2, 0, 0}, 2 / 0.5f, 0},
               {{1, 1, 0}, {1, 3, 0}, 2 / 0.5f, 90},
               {{1, 1, 0}, {1, 1, 0}, 0, 0}};
  for (const Case& c : cases) {
    auto& o = engine::Object::Create("line", &layer75->object());
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    engine::Sprite s;
    s.name = "eff_hit_light";
    s.size = {50, 20};
    r.SetSprite(s);
    auto& line = o.AddComponent<LineSprite>();
    line.SetPosition(0, c.a);
    line.SetPosition(1, c.b);
    Step();
    glm::vec3 mid = (c.a + c.b) / 2.0f;
    EXPECT_NEAR(o.transform().position().x, mid.x, 1e-5f);
    EXPECT_NEAR(o.transform().position().y, mid.y, 1e-5f);
    EXPECT_NEAR(o.transform().localScale.x, c.scaleX, 1e-5f);
    EXPECT_NEAR(o.transform().eulerAngles().z, c.angle, 1e-3f);
  }
}

}  // namespace
}  // namespace battle_test
