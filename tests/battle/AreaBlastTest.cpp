// The area blast of the cube battles (the super rush's closing sweep): rings of growing squares,
// each hit once per ring with more than its hp, the blast recycled with its pending rings cancelled.
#include <gtest/gtest.h>

#include <map>

#include "BattleFixture.h"
#include "battle/cubes/BulletManagerr.h"
#include "engine/physics/Collider2D.h"

namespace battle_test {
namespace {

class AreaBlast : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    blasts = std::make_unique<BulletManagerr>(*layer75);
    BombAllBullet::HitCube = [this](engine::Collider2D& c) {
      if (!c.CompareTag("Cube")) return false;
      hits[c.object().name()].push_back(ring);
      return true;
    };
  }
  void TearDown() override {
    BombAllBullet::HitCube = nullptr;
    blasts.reset();
    BattleFixture::TearDown();
  }
  engine::Collider2D& Cube(const std::string& name, glm::vec2 at, const char* tag = "Cube") {
    auto& o = engine::Object::Create(name, &layer75->object());
    o.transform().localPosition = {at.x, at.y, 0};
    auto& c = o.AddComponent<engine::Collider2D>();
    c.SetBox({0.2f, 0.2f});
    c.SetTag(tag);
    return c;
  }

  std::unique_ptr<BulletManagerr> blasts;
  std::map<std::string, std::vector<int>> hits;
  int ring = 0;
};

TEST_F(AreaBlast, RingsGrowByACellAndTheBlastIsRecycledAfterItsTime) {
  // Ring k's square has the half width (2k + 1) x 1.07: 3.21, 5.35, 7.49.
  Cube("centre", {0, 0});
  Cube("ring2", {4.5f, 0});
  Cube("ring3", {0, -7});
  Cube("outside", {9, 0});
  Cube("virus", {0.5f, 0}, "Venom");  // not a cube: ignored
  Step();
  BombAllBullet& b = blasts->PlayAreaBlast(1.07f, 3, 0.01f, {0, 0});
  EXPECT_EQ(b.rings(), 0) << "ring 1 runs at the timer service's next update, not inside OnPlay";
  EXPECT_EQ(blasts->LiveBlasts(), 1);
  for (int f = 0; f < 6; ++f) {
    ring = f;
    Step();
  }
  EXPECT_EQ(hits["centre"].size(), 3u) << "each ring queries the whole square";
  EXPECT_EQ(hits["ring2"].size(), 2u);
  EXPECT_EQ(hits["ring3"].size(), 1u);
  EXPECT_TRUE(hits["outside"].empty());
  EXPECT_TRUE(hits["virus"].empty());
  EXPECT_TRUE(b.isRecycled()) << "recycled after 3 x 0.02 s";
  EXPECT_EQ(blasts->LiveBlasts(), 0);
  EXPECT_EQ(&blasts->PlayAreaBlast(1.07f, 1, 0.01f, {0, 0}), &b) << "a free blast is reused";
}

TEST_F(AreaBlast, ARingHitsAtMostTwentyFiveAndACancelStopsThePendingRings) {
  for (int k = 0; k < 30; ++k) Cube("c" + std::to_string(k), {-2.9f + 0.2f * static_cast<float>(k), 0});
  Step();
  BombAllBullet& b = blasts->PlayAreaBlast(1.07f, 5, 0.5f, {0, 0});
  Step();
  int total = 0;
  for (auto& [name, rings] : hits) total += static_cast<int>(rings.size());
  EXPECT_EQ(total, 25);
  blasts->OnCancel();
  EXPECT_TRUE(b.isRecycled());
  hits.clear();
  for (int f = 0; f < 180; ++f) Step();
  EXPECT_TRUE(hits.empty()) << "a recycled blast's rings are cancelled";
}

}  // namespace
}  // namespace battle_test
