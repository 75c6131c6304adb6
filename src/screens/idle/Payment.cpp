/*
 * Compares prices with the balances in GameGlobalData and sends payments as negative deltas, never
 * writing a balance itself. PayDiamond checks affordability on its own; ChargeGold does not, so
 * CanPayGold must come first.
 */
#include "screens/idle/Payment.h"

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Label.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Sounds.h"

namespace idle {

// An exact balance is enough: a cost of 30 passes with 30 diamonds.
bool CanPayDiamond(float cost) {
  return cost <= GameGlobalData::diamond;
}
bool CanPayGold(double price) {
  return GameGlobalData::gold >= price;
}

bool PayDiamond(float cost, bool soundWhenShort) {
  if (CanPayDiamond(cost)) {
    Send("DIAMOND_UPDATE", -cost);
    return true;
  }
  if (soundWhenShort) AudioManager::Instance().PlaySound(kSoundNotEnough);
  Toast(LanguageConfig::common_notEnoughDiamond);
  return false;
}

void ChargeGold(double price) {
  Send("GOLD_UPDATE", -price);
}

void TintDiamondPrice(engine::Label* label, float cost) {
  if (label) label->SetColor(CanPayDiamond(cost) ? kPriceWhite : kPriceShort);
}

void TintGoldPrice(engine::Label* label, double price) {
  if (label) label->SetColor(CanPayGold(price) ? kPriceBlue : kPriceShort);
}

}  // namespace idle
