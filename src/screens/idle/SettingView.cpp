/*
 * Runs the sound and vibration switches of a popup on top of two global flags. The opening
 * notification raises the sprite mark and draws both switches from the flags. A click flips its
 * flag first and then redraws from it, so the flags are the single source of what is shown.
 * Closing hides the view and then lowers the mark.
 */
#include "screens/idle/SettingView.h"

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/ext/GameExtensions.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"

using G = GameGlobalData;

namespace {

// Objects in `on` follow the flag and those in `off` take its opposite, so one call swaps the two
// pictures of a switch. Null entries are skipped.
void ShowFlag(const std::vector<engine::Object*>& on, const std::vector<engine::Object*>& off, bool flag) {
  for (engine::Object* o : on)
    if (o) o->SetActive(flag);
  for (engine::Object* o : off)
    if (o) o->SetActive(!flag);
}

}  // namespace

SettingViewComponent& SettingViewMediator::c() {
  return *view()->component;
}

void SettingViewMediator::OnRegister() {
  SettingViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnClose, [this] { ClickClose(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnSound, [this] { ClickSound(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnShake, [this] { ClickShake(); }, idle::kSoundButton);
  w.txtTitle->SetText(LanguageConfig::setting_title);
  w.txtSound->SetText(LanguageConfig::setting_sound);
  w.txtShock->SetText(LanguageConfig::setting_shock);
}

void SettingViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["SETTING_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    UIViewManager::Instance().SetSpriteMarkActive(true, this);
    InitSound();
    InitShake();
  };
}

void SettingViewMediator::InitSound() {
  ShowFlag(c().SoundOpenObjects, c().SoundCloseObjects, G::isSound);
}

void SettingViewMediator::InitShake() {
  ShowFlag(c().ShakeOpenObjects, c().ShakeCloseObjects, G::IsShake);
}

// The volume is worked out after the flip: with sound on, a click makes the flag false and sends 0
// for both volumes; the next click sends 1.
void SettingViewMediator::ClickSound() {
  G::isSound = !G::isSound;
  float v = G::isSound ? 1.0f : 0.0f;
  AudioManager::Instance().SetAllVolume(v, v);
  InitSound();
}

void SettingViewMediator::ClickShake() {
  G::IsShake = !G::IsShake;
  InitShake();
}

void SettingViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
}

std::unique_ptr<engine::mvc::Mediator> SettingView::CreateMediator() {
  return std::make_unique<SettingViewMediator>(this);
}
