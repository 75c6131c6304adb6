/*
 * Shows the newly unlocked weapon and sends the player on to the weapon screen when the popup
 * closes. GETNEWWEAPON_VIEW_INIT leads to Show, which looks the weapon up from the current virus
 * level and fills in name and picture. The one button leads to Close, which opens VenomWeaponView
 * and halts either the waiting plane or the idle board, depending on the game state.
 */
#include "screens/battle/GetWeaponView.h"

#include "battle/common/PlayerManager.h"
#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/ext/GameExtensions.h"
#include "data/GameGlobalData.h"
#include "economy/EarningBuffManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/battle/VenomWeaponView.h"
#include "screens/idle/Sounds.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

GetWeaponViewComponent& GetWeaponViewMediator::c() {
  return *view()->component;
}

void GetWeaponViewMediator::OnRegister() {
  GetWeaponViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btn_close, [this] { Close(); }, idle::kSoundButton);
  if (w.txt_title) w.txt_title->SetText(LanguageConfig::main_weapon_get);
  if (w.txt_get_button) w.txt_get_button->SetText(LanguageConfig::offline_getbutton_txt);
}

void GetWeaponViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["GETNEWWEAPON_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Show(); };
  // Nothing here depends on a video, so the notice is taken and ignored.
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [](const engine::mvc::Notification&) {};
}

void GetWeaponViewMediator::Show() {
  GetWeaponViewComponent& w = c();
  _popup.Open();
  _shown = G::GetWeaponUnlock(G::venomLevelID);
  // An id of 2 takes text 279 (277 + 2); with -1 the name is emptied, so none stays from an
  // earlier showing.
  if (w.txt_title_sec)
    w.txt_title_sec->SetText(
        _shown >= 0 ? Tindrel::LanguageManager::Instance().GetLanguage()->GetTxt(kNameText + _shown)
                    : std::string());
  // Pictures are switched off as well as on, and -1 matches no index, so it leaves them all
  // hidden.
  for (std::size_t i = 0; i < w.WeaponList.size(); ++i)
    if (w.WeaponList[i]) w.WeaponList[i]->SetActive(static_cast<int>(i) == _shown);
  AnalyzeManager::Instance().WeaponUnlock(_shown);
}

void GetWeaponViewMediator::Close() {
  UIViewManager::Instance().ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  // Both conditions must hold: a virus battle in a state other than BattleReady takes the board
  // branch.
  if (G::gameType == LevelType::Virus && G::GameState == GameState::BattleReady) {
    PlayerManager::Instance().LeaderRest();
    PlayerManager::Instance().PauseLeader(false, false);
  } else {
    // The weapon screen's close resumes what stops here.
    auto& board = MergeSystem::Instance();
    if (EarningTipMgr* tips = board.earingTipMgr()) tips->OnClear();
    board.OnPause();
    MergeAutoManager::Instance().PauseAuto();
    EarningBuffManager::Instance().CancelTimer();
    idle::Send("AirDrop_Obj_CLOSE");
  }
  _popup.Close(*view());
}

GetWeaponViewMediator* GetWeaponView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<GetWeaponViewMediator>(GetWeaponViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> GetWeaponView::CreateMediator() {
  return std::make_unique<GetWeaponViewMediator>(this);
}
