#pragma once
// Paying on the idle side. A price is affordable when it is at most the balance; paying sends the
// negative price as the currency's delta ("DIAMOND_UPDATE" with a float, "GOLD_UPDATE" with a
// double), and the currency command subtracts it and announces the new balance. A diamond price the
// player cannot pay gives the toast and pays nothing.
//
// Price labels are tinted by affordability: a diamond price white when affordable, the main
// screen's gold price blue, and every price the player cannot pay red.
#include <glm/glm.hpp>

namespace engine {
class Label;
}

namespace idle {

inline constexpr glm::vec4 kPriceWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPriceBlue{36.0f / 255.0f, 117.0f / 255.0f, 216.0f / 255.0f, 1.0f};
inline constexpr glm::vec4 kPriceShort{1.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f};

bool CanPayDiamond(float cost);
bool CanPayGold(double price);

// Pays and returns true, or (with the "Sound/notenough" first when asked) shows the toast and
// returns false.
bool PayDiamond(float cost, bool soundWhenShort = false);
// Sends the gold delta; the caller has checked the balance.
void ChargeGold(double price);

void TintDiamondPrice(engine::Label* label, float cost);
void TintGoldPrice(engine::Label* label, double price);

}  // namespace idle
