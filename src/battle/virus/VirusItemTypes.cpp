/*
 * Tells the component registry how to fill the pickup types, the floating coin and the test drop
 * from template JSON. One shared template function serves the ten pickup kinds, and a plain value
 * whose key is absent from the JSON keeps what the object already had.
 */
#include "battle/virus/VirusItemTypes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "battle/virus/ItemTest.h"
#include "battle/virus/VenomFloatGold.h"
#include "battle/virus/VirusItems.h"
#include "engine/anim/SpriteFrameAnimation.h"
#include "engine/res/ComponentRegistry.h"

namespace {

using nlohmann::json;

// What a pickup's template sets: its icon picture, its count-down line's colour, extra seconds.
template <class T>
void RegisterItem() {
  engine::res::ComponentRegistry::Instance().Register<T>(T::kTypeName).Props([](T& item, const json& j) {
    item.ItemIconSprite = j.value("ItemIconSprite", item.ItemIconSprite);
    item.DurationOffset = j.value("DurationOffset", item.DurationOffset);
    // The colour is all or nothing: [1, 0, 0, 1] gives opaque red, while an array of three numbers
    // throws instead of assuming an alpha.
    if (j.contains("CDLineColor")) {
      const json& c = j.at("CDLineColor");
      if (!c.is_array() || c.size() != 4)
        throw std::runtime_error("CDLineColor: four numbers, red green blue alpha");
      item.CDLineColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
    }
  });
}

}  // namespace

void RegisterVirusItemTypes() {
  RegisterItem<ItemWeakenVenom>();
  RegisterItem<ItemFastFireRate>();
  RegisterItem<ItemEnhanceBulletDamage>();
  RegisterItem<ItemCoinBullet>();
  RegisterItem<ItemSlowPlayer>();
  RegisterItem<ItemEnhanceVenom>();
  RegisterItem<ItemExpandVenom>();
  RegisterItem<ItemShield>();
  RegisterItem<ItemWingman>();
  RegisterItem<ItemShieldVenom>();
  auto& reg = engine::res::ComponentRegistry::Instance();
  reg.Register<VenomFloatGold>(VenomFloatGold::kTypeName).Bind("anim", &VenomFloatGold::anim);
  reg.Register<ItemTest>(ItemTest::kTypeName).Props([](ItemTest& t, const json& j) {
    // The kind is stored as the enum's integer, so renumbering CoinManager::ItemType changes what
    // existing templates mean.
    t.TestItem = static_cast<CoinManager::ItemType>(j.value("TestItem", static_cast<int>(t.TestItem)));
    t.MinVenomLevel = j.value("MinVenomLevel", t.MinVenomLevel);
    t.Chance = j.value("Chance", t.Chance);
  });
}
