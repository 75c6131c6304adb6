#pragma once
// A battle world with the pickup manager: the ten pools under layer 75, a stand-in plane (a "Plane"
// box and a "Magnet" circle) the pull aims at, and the side walls.
#include <memory>

#include "../BattleFixture.h"
#include "battle/common/BattleWalls.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"

namespace battle_test {

class PickupFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    items = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>(), *layer75);
  }
  void TearDown() override {
    items.reset();
    BattleFixture::TearDown();
  }

  // The plane at `at`: its body box ("Plane") and its magnet zone ("Magnet", radius 1).
  engine::Object& MakePlane(glm::vec2 at, float magnetRadius = 1.0f) {
    auto& plane = engine::Object::Create("plane", &layer75->object());
    plane.transform().localPosition = {at.x, at.y, 0};
    auto& body = plane.AddComponent<engine::Collider2D>();
    body.SetBox({0.6f, 0.8f});
    body.SetTrigger(true);
    body.SetTag("Plane");
    body.SetLayer(8);
    auto& magnet = engine::Object::Create("magnet", &plane);
    auto& zone = magnet.AddComponent<engine::Collider2D>();
    zone.SetCircle(magnetRadius);
    zone.SetTrigger(true);
    zone.SetTag("Magnet");
    zone.SetLayer(8);
    PlayerManager::Instance().SetLeader(&plane.transform());
    return plane;
  }

  template <class T>
  T& Show(glm::vec2 at, GameItemArg arg, int id) {
    T* item = items->Spawn<T>();
    EXPECT_NE(item, nullptr);
    item->id = id;
    arg.pos = at;
    item->OnShow(arg);
    return *item;
  }
  GoldItem& ShowCoin(glm::vec2 at, double gold = 10) { return Show<GoldItem>(at, {gold, {}}, 1); }

  glm::vec2 Pos(const GameItem& item) const { return glm::vec2(item.transform().localPosition); }

  std::unique_ptr<GameItemMgr> items;
};

}  // namespace battle_test
