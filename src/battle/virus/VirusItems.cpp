/*
 * Touching a pickup writes its effect into the shared game state, the plane or the player manager,
 * and the time-out puts the normal value back; the wingman kind acts only at its end. Factors are
 * assigned, not multiplied, so taking the same kind twice does not stack them. Kinds that bosses
 * also play are started with a null player, so their touch handlers leave that pointer alone.
 */
#include "battle/virus/VirusItems.h"

#include "battle/common/Player.h"
#include "battle/common/PlayerManager.h"
#include "data/GameGlobalData.h"

using G = GameGlobalData;

void SkillItem::UpdateCountDown(float elapsed) {
  EventItemCountDownUpdate.Invoke(elapsed, SkillTime);
}

void SkillItem::RefreshEffectTime() {
  // Restarts at the full SkillTime instead of adding to what remains.
  StartTimer(SkillTime);
}

void ItemWeakenVenom::OnTouchPlayer(Player*) {
  G::WeakenVenomSpeedFactor = 0.2f;
}
void ItemWeakenVenom::OnTimeOut() {
  G::WeakenVenomSpeedFactor = 1;
}

void ItemFastFireRate::OnTouchPlayer(Player*) {
  G::Addfirespeed = 50;
  G::Bullettimes = 2;
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}
void ItemFastFireRate::OnTimeOut() {
  G::Addfirespeed = 0;
  G::Bullettimes = 1;
  Player* leader = PlayerManager::Instance().GetLeaderObj();
  // The last argument is true only for a leader that exists and is alive.
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Change, false, leader && !leader->PlayerDead());
}

void ItemEnhanceBulletDamage::OnTouchPlayer(Player*) {
  // With curDpsMax 300 and curDpsDve 200 the factor is 3.
  G::EnhanceBulletDamageFactor = G::curDpsMax * 2 / G::curDpsDve;
  G::IsPlayerBulletEnhanced = true;
}
void ItemEnhanceBulletDamage::OnTimeOut() {
  G::EnhanceBulletDamageFactor = 1;
  G::IsPlayerBulletEnhanced = false;
}

void ItemCoinBullet::OnTouchPlayer(Player* player) {
  G::IsPlayerCoinBullet = true;
  if (player) _target = player->handle<Player>();
}
void ItemCoinBullet::OnTimeOut() {
  G::IsPlayerCoinBullet = false;
}

void ItemSlowPlayer::OnTouchPlayer(Player* player) {
  if (player) player->SlowDown(kSlowKey, kSlowFactor);
}
void ItemSlowPlayer::OnTimeOut() {
  // The key must match the one given to SlowDown, and the plane may be gone by now.
  if (Player* p = _target.get()) p->RecoverSpeed(kSlowKey);
}

void ItemShield::OnTouchPlayer(Player*) {
  PlayerManager::Instance().SetItemShield(true);
}
void ItemShield::OnTimeOut() {
  PlayerManager::Instance().SetItemShield(false);
}

void ItemWingman::OnTouchPlayer(Player*) {}
void ItemWingman::OnTimeOut() {
  PlayerManager::Instance().WingmanOut();
}

void ItemEnhanceVenom::OnTouchPlayer(Player*) {
  G::EnhanceVenomSpeedFactor = 1.5f;
}
void ItemEnhanceVenom::OnTimeOut() {
  G::EnhanceVenomSpeedFactor = 1;
}

void ItemExpandVenom::OnTouchPlayer(Player*) {
  G::ExpandVenomScaleFactor = 1.5f;
  // Raised after the factor is set, so listeners that re-scale read the new value.
  EventOnGetExpandVenomItem.Invoke();
}
void ItemExpandVenom::OnTimeOut() {
  G::ExpandVenomScaleFactor = 1;
  EventOnGetExpandVenomItem.Invoke();
}

void ItemShieldVenom::OnTouchPlayer(Player*) {
  G::IsBossShield = true;
}
void ItemShieldVenom::OnTimeOut() {
  G::IsBossShield = false;
  // Calling an empty std::function throws, hence the test.
  if (BossChangeColor) BossChangeColor(false);
}
