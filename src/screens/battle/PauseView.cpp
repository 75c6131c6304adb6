/*
 * Lets the player resume or leave a paused battle and switch sound and shake. Opening the screen
 * sets the two sliders from the flags in GameGlobalData, and a click flips a flag and updates its
 * slider, so the flags remain the source of the state. Continue only hides the screen and sends
 * GAME_CONTINUE, while back first halts the battle's parts and then sends GAME_MAIN.
 */
#include "screens/battle/PauseView.h"

#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/virus/GameItemManager.h"
#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/ext/GameExtensions.h"
#include "core/widgets/SliderButton.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"

using G = GameGlobalData;

PauseViewComponent& PauseViewMediator::c() {
  return *view()->component;
}

void PauseViewMediator::OnRegister() {
  PauseViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnContinue, [this] { ClickContinue(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnBack, [this] { ClickBack(); }, idle::kSoundButton);
  if (w.btnSound)
    GameExtensions::AddListenerWithSound(
        w.btnSound->btnClick, [this] { ClickSound(); }, idle::kSoundButton);
  if (w.btnShake)
    GameExtensions::AddListenerWithSound(
        w.btnShake->btnClick, [this] { ClickShake(); }, idle::kSoundButton);
  if (w.txtTitle) w.txtTitle->SetText(LanguageConfig::stop_title);
  if (w.txtSound) w.txtSound->SetText(LanguageConfig::setting_sound);
  if (w.txtShock) w.txtShock->SetText(LanguageConfig::setting_shock);
  if (w.txtBack) w.txtBack->SetText(LanguageConfig::stop_Back);
  if (w.txtContinues) w.txtContinues->SetText(LanguageConfig::stop_Continues);
}

void PauseViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  // Set at each opening rather than in OnRegister, because the flags can change between openings.
  cases["PAUSE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    PauseViewComponent& w = c();
    if (w.btnSound) w.btnSound->SetState(G::isSound);
    if (w.btnShake) w.btnShake->SetState(G::IsShake);
  };
}

void PauseViewMediator::ClickContinue() {
  view()->OnHide(nullptr);
  idle::Send("GAME_CONTINUE");
}

void PauseViewMediator::ClickBack() {
  view()->OnHide(nullptr);
  BulletManager::Instance().Clean();
  PlayerManager::Instance().PauseLeader(false, false);
  // This hook is optional and skipped when unset.
  if (_pauseManagers) _pauseManagers();
  GameItemManager::Instance().PauseAllItems();
  // Sent last, once the bullets are cleared and the leader and items have been told to pause.
  idle::Send("GAME_MAIN");
}

void PauseViewMediator::ClickSound() {
  G::isSound = !G::isSound;
  // The flag becomes 1 or 0 for both volumes, and is applied even without a slider.
  float v = G::isSound ? 1.0f : 0.0f;
  AudioManager::Instance().SetAllVolume(v, v);
  if (c().btnSound) c().btnSound->SetState(G::isSound, true);
}

void PauseViewMediator::ClickShake() {
  // Only the flag changes here; unlike sound, there is no volume to push.
  G::IsShake = !G::IsShake;
  if (c().btnShake) c().btnShake->SetState(G::IsShake, true);
}

std::unique_ptr<engine::mvc::Mediator> PauseView::CreateMediator() {
  return std::make_unique<PauseViewMediator>(this);
}
