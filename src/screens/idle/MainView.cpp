/*
 * Runs the main screen. OnRegister wires the buttons, count-downs and drop areas; MAIN_VIEW_INIT
 * then runs InitSequence, which fills the displays and looks at the guide last. Later
 * notifications redraw single parts through the same Set methods, which read GameGlobalData and
 * the managers afresh. A battle starts by sending GAME_START with a level type, at once or,
 * through EnterAfterVideo, after a rewarded video. The turning plane model is loaded here and
 * replaced whole whenever another plane is to be shown.
 */
#include "screens/idle/MainView.h"

#include <cmath>

#include "battle/common/PlayerManager.h"
#include "battle/common/TryOutProp.h"
#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/DateTime.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "core/res/ResLoadManager.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "economy/EarningBuffManager.h"
#include "economy/EndlessManager.h"
#include "economy/GoldExchangeManager.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/PlaneUpManager.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "screens/battle/BattleViews.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Popup.h"
#include "screens/idle/Sounds.h"
#include "screens/idle/UiTweens.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}
UIViewManager& Ui() {
  return UIViewManager::Instance();
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
// Switches the object that carries the component, so everything under that object goes with it.
void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

// The layer is a field of each object and is not passed down, so a model needs it set on its whole
// tree.
void SetLayerRecursive(engine::Object& o, int layer) {
  o.layer = layer;
  for (std::size_t i = 0; i < o.transform().childCount(); ++i)
    SetLayerRecursive(*o.transform().GetChild(i), layer);
}

// The price the buy button asks for a plane: its stored price after the scene discount.
float PriceOf(int id) {
  // ClickBuy works out its charge by the same two calls; the two must agree, or the button would
  // show one price and take another.
  return GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(id));
}

const std::string& CommonVideo() {
  return idle::PlacementId(idle::Placement::Common);
}

}  // namespace

std::unique_ptr<engine::mvc::Mediator> MainView::CreateMediator() {
  return std::make_unique<MainViewMediator>(this);
}

MainViewMediator::~MainViewMediator() {
  // The service is asked for only while a runtime exists, since the mediator may be destroyed
  // after it.
  if (_rotateTime && engine::Runtime::HasCurrent()) Timers().Cancel(_rotateTime);
}

// Maps each notification to the part it redraws or the action it starts. Where a payload is
// expected, As gives a pointer that is tested first, so a message without the right type is
// ignored.
void MainViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["MAIN_VIEW_INIT"] = [this](const N&) { InitSequence(); };
  cases["MAIN_VIEW_BUY"] = [this](const N&) { SetBuyVisible(true); };
  cases["MAIN_VIEW_SALE"] = [this](const N&) { SetBuyVisible(false); };
  cases["MAIN_VIEW_SET_COST"] = [this](const N&) {
    SetBuyBtn(MergeSystem::Instance().GetMostFavorableCostId());
  };
  cases["MAIN_VIEW_SET_SPEED_UP"] = [this](const N&) { SetSpeed(); };
  cases["MAIN_VIEW_SET_CUR_PLANE"] = [this](const N&) {
    // Takes the plane from GameGlobalData, where SET_CUR_PLANE below brings the id with it and
    // stores it. The cost is written back before the most favourable plane is asked for, so the
    // button is drawn from the updated table.
    int id = GameGlobalData::planeID;
    SetPlaneModel(id);
    MergeSystem::Instance().SetTargetCostNoRule(id, MergeSystem::Instance().GetTargetCost(id));
    SetBuyBtn(MergeSystem::Instance().GetMostFavorableCostId());
    SetAutoMergeHolder();
  };
  cases["SET_CUR_PLANE"] = [this](const N& n) {
    const int* id = n.As<int>();
    if (!id) return;
    GameGlobalData::planeID = *id;
    SetPlaneModel(*id);
  };
  cases["SET_CUR_LEVEL"] = [this](const N&) {
    SetLevel();
    SetWeaponBtn();
  };
  cases["MAIN_SET_BUY_PLANE_STATUS"] = [this](const N&) {
    SetBuyPriceColour(MergeSystem::Instance().GetMostFavorableCostId());
  };
  cases["MAIN_VIEW_SET_EARNING_UP"] = [this](const N&) {
    SetEarning();
    SetEarningCountDown(EarningBuffManager::Instance().GetNormalBuffTime());
  };
  cases["MAIN_VIEW_GOLD_LEVEL_STATE"] = [this](const N&) {
    SetGoldLevelState();
    SetGoldFx(false);
    // This message also brings out what waited for the main screen: rewards not yet shown, then
    // the free spin.
    CheckPendingRewardTip();
    CheckFreeLuckDraw();
  };
  cases["NEWPLAYERGUIDE_INDEXBUY"] = [this](const N&) {
    // A failed buy (short of gold, full board) has shown its toast; the step shows again.
    if (ClickBuy()) idle::Send("NEWPLAYERGUIDE_FINISH", NewPlayerGuideViewMediator::GuideIndexType::BuyPlane);
    After(0.2f, [] { Ui().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW"); });
  };
  cases["NEWPLAYERGUIDE_INDEXSTARTGAME"] = [this](const N&) {
    // The battle is started first and the step reported as finished after it.
    StartVirus();
    idle::Send("NEWPLAYERGUIDE_FINISH", NewPlayerGuideViewMediator::GuideIndexType::StartGame);
  };
  cases["MAIN_VIEW_SET_GOLD_FX"] = [this](const N& n) {
    if (const bool* show = n.As<bool>()) SetGoldFx(*show);
  };
  cases["MAIN_VIEW_ENDLESS_LEVEL_STATE"] = [this](const N&) { SetEndlessState(); };
  cases["NOTICE_SHOW"] = [this](const N& n) {
    if (const auto* type = n.As<NoticeManager::NoticeType>()) ShowNotice(*type, true);
  };
  cases["NOTICE_SHOW_CLOSE"] = [this](const N& n) {
    if (const auto* type = n.As<NoticeManager::NoticeType>()) ShowNotice(*type, false);
  };
  cases["UPDATE_AUTO_MERGE_TIME"] = [this](const N& n) {
    if (const int* seconds = n.As<int>()) SetAutoMergeBtns(*seconds);
  };
  cases["MAIN_VIEW_WEAPON"] = [this](const N&) { SetWeaponBtn(); };
  cases["MAIN_UPDATE_MERGEAUTO"] = [this](const N&) {
    SetAutoMergeHolder();
    CheckFreeAutoMerge();
  };
}

// --- wiring -------------------------------------------------------------------------------------

void MainViewMediator::OnRegister() {
  // Most widgets below are used without a null test, so the template must bind them; those passed
  // to SetActive may be missing.
  MainViewComponent& w = c();
  auto withSound = [](auto* button, std::function<void()> action) {
    GameExtensions::AddListenerWithSound(button, std::move(action), idle::kSoundButton);
  };
  auto open = [](auto show) { return [show] { show(); }; };

  w.btnBuy->btnClick->onClick.AddListener([this] { ClickBuy(); });
  withSound(w.btnChange, [] {});
  w.btnSale->onClick.AddListener([] {});
  withSound(w.btnShop, open([] { Ui().ShowView<ShopView>("SHOP_VIEW_INIT"); }));
  withSound(w.btnSpeed, [this] { ClickWeapon(); });
  withSound(w.btnSpeedAdd, [this] { ClickSpeedAdd(); });
  withSound(w.btnSelect, open([] { Ui().ShowViewCallBack<SelectView>("Select_VIEW_INIT"); }));
  withSound(w.btnSelectModel, open([] { Ui().ShowViewCallBack<SelectView>("Select_VIEW_INIT"); }));
  withSound(w.btnSignIn, open([] { Ui().ShowView<SignInView>("SIGN_IN_VIEW_INIT"); }));
  withSound(w.btn_purchase, open([] { Ui().ShowView<PurchaseView>("PURCHASE_VIEW_INIT"); }));
  withSound(w.btnLuckyDraw, open([] { Ui().ShowView<LuckDrawView>("LUCK_DRAW_VIEW_INIT"); }));
  withSound(w.btnVip, open([] { Ui().ShowView<VipView>("VIP_VIEW_INIT"); }));
  withSound(w.btnSetting, open([] { Ui().ShowView<SettingView>("SETTING_VIEW_INIT"); }));
  withSound(w.btnStorage, [this] { ClickStorage(); });
  withSound(w.btnStorageClose, [this] { ClickStorage(); });
  withSound(w.btnScene, open([] { Ui().ShowView<SceneView>("SCENE_VIEW_INIT"); }));
  withSound(w.btn_dailyTask, open([] { Ui().ShowView<DailyTaskView>("TASK_INIT"); }));
  withSound(w.btnEndLevel, [this] { ClickEndless(); });
  GameExtensions::AddListenerWithSound(
      w.btn_autoMerge, [] { Ui().ShowView<AutoMergeView>("AUTOMERGE_VIEW_INIT"); }, idle::kSoundPopup);
  w.btn_virusMode->onClick.AddListener([this] { StartVirus(); });
  w.btn_openMap->onClick.AddListener([] { Ui().ShowView<VirusMapView>("MAP_VIEW_INIT"); });
  // The battles start as the finger goes down, not on release, and the event is handed on because
  // StartLevel stores where the press was.
  w.eventHandlerStart->ActionPointerDown = [this](engine::PointerEventData& e) { StartLevel(&e); };
  w.eventHandlerStartGoldLevel->ActionPointerDown = [this](engine::PointerEventData& e) {
    StartGoldLevel(&e);
  };

  w.cdSpeedUp->AddListener(
      [this](double t) { c().txtSpeedUpTime->SetText(GameUtils::ParseSecondToMMSS(static_cast<int>(t))); });
  // Ticks go through the same method that starts the count-down, so a tick at zero hides the
  // clock.
  w.cdEarningCountDown->AddListener([this](double t) { SetEarningCountDown(t); });

  // Drop areas of the board, from where the sale zone and the model stand.
  glm::vec3 sale = w.btnSale->object().transform().position();
  // Centred on the sale button: 2.2 to either side and 0.94 up and down. A button at (1, -3) gives
  // x from -1.2 to 3.2 and y from -3.94 to -2.06.
  MergeSystem::Instance().SpawnSalePlace(engine::Rect{sale.x - 2.2f, sale.y - 0.94f, 4.4f, 1.88f});
  // The button's position is halved first, and the area then stands on that point instead of being
  // centred in height. A button at (0, 4) gives x from -2.2 to 2.2 and y from 2 to 5.3.
  glm::vec3 model = w.btnSelectModel->object().transform().position() * 0.5f;
  MergeSystem::Instance().SetShowRegion(engine::Rect{model.x - 2.2f, model.y, 4.4f, 3.3f});
  MergeSystem::Instance().SetDragUpAction([this](int id) { SetPlaneModel(id); });

  w.txtGoldName->SetText(LanguageConfig::main_goldName);
  w.txtStart->SetText(LanguageConfig::main_startGame);
  w.txtSpeed2->SetText(LanguageConfig::main_speed2);
  w.txtShop->SetText(LanguageConfig::main_shop);
  w.txtLuckDraw->SetText(LanguageConfig::main_luckdraw);
  w.btnSignIn->txtContent->SetText(LanguageConfig::main_signin);
  w.btnSetting->txtContent->SetText(LanguageConfig::setting_title);
  w.btnScene->txtContent->SetText(LanguageConfig::main_scene);
  w.txt_dailyTask->SetText(LanguageConfig::TaskTxt);
  w.txt_virusMode->SetText(LanguageConfig::main_startGame);
  // The virus battle has no lock, so its lock text has no level to name and is never shown; it
  // stays empty rather than showing its placeholder.
  w.txt_virusLock->SetText("");
  w.txtMap->SetText(LanguageConfig::MapTitle);
  w.txtPurchase->SetText(LanguageConfig::purchase_TitleShop);
  w.txtEndlevelTitle->SetText(LanguageConfig::endlessLevel_Title);
  w.txt_autoMergeTitle->SetText(LanguageConfig::main_automerge);

  // The drawer starts closed, its own width to the left.
  w.trranStorage->SetAnchoredPosition({-w.trranStorage->size().x, 0.0f});

  if (auto* proxy = ApplicationFacade::Instance().RetrieveProxy<GoldLevelProxy>("GoldLevelProxy"))
    proxy->onUpdate = [this](double seconds) { SetGoldLevelTime(seconds); };

  // Starts from the state with no time running; the notification UPDATE_AUTO_MERGE_TIME brings the
  // real time later.
  SetAutoMergeBtns(0);
  if (MergeAutoManager::Instance().IsShowBtn()) {
    SetActive(w.root_autoMerge, true);
    // Time left over from an earlier run is taken up again, but only while the feature has its
    // button.
    if (GameGlobalData::MergeAutoTime > 0) MergeAutoManager::Instance().Resume();
  } else {
    SetActive(w.root_autoMerge, false);
  }
}

void MainViewMediator::After(float seconds, std::function<void()> action) {
  engine::TimerOptions options;
  // The view's root owns the wait, which ties the action to the screen; without a root the timer
  // has no owner.
  if (view()->Root()) options.owner = view()->Root()->handle();
  Timers().Register(seconds, std::move(action), options);
}

// --- the init sequence --------------------------------------------------------------------------

void MainViewMediator::InitSequence() {
  // The login message goes out before any display is filled, and the guide comes last, so that it
  // opens over a finished screen. The displays read stored values, so the sequence can run again
  // at a later showing.
  SendNotification("MAIN_LOGIN");
  SetLuckDrawBtn();
  SetGoldFx(false);
  SetEarning();
  SetBuyVisible(true);
  SetPlaneModel(GameGlobalData::planeID);
  SetBuyBtn(MergeSystem::Instance().GetMostFavorableCostId());
  SetSpeed();
  SetEarningCountDown(EarningBuffManager::Instance().GetNormalBuffTime());
  SetLevel();
  SetBackdrop();
  SetGoldLevelState();
  SetEndlessState();
  SetActive(c().fxSpeed, false);
  SetWeaponBtn();
  GuideAtInit();
}

void MainViewMediator::GuideAtInit() {
  // An index of -1 means the guide is over. With unlockID 3, index 0 ends it here, while index 2,
  // a guide already begun, is shown again; with unlockID 1 it is shown at either index.
  if (GameGlobalData::NewPlayerGuideIndex == -1) return;
  if (GameGlobalData::unlockID < 2 || GameGlobalData::NewPlayerGuideIndex != 0)
    Ui().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW");
  else
    GameGlobalData::NewPlayerGuideIndex = -1;  // a second plane level already: nothing left to teach
}

// --- displays -----------------------------------------------------------------------------------

void MainViewMediator::SetBuyVisible(bool buy) {
  // The buy button and the sale zone take turns: showing one hides the other.
  SetActive(c().btnBuy, buy);
  SetActive(c().btnSale, !buy);
}

// Draws the picture, price and price colour of the plane on offer. The id is first turned into a
// resource id, as the sprite is named after that and not after the plane.
void MainViewMediator::SetBuyBtn(int id) {
  ButtonWarp& buy = *c().btnBuy;
  buy.imgContent->SetSprite(SpriteResHelper::Instance()
                                .GetSpriteRes(kPlaneAtlas)
                                .GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(id)));
  buy.txtContent->SetText(GameUtils::FloatToUnit(PriceOf(id)));
  SetBuyPriceColour(id);
}

// Kept apart from SetBuyBtn so that MAIN_SET_BUY_PLANE_STATUS can recolour the price without
// setting picture and text again.
void MainViewMediator::SetBuyPriceColour(int id) {
  idle::TintGoldPrice(c().btnBuy->txtContent, PriceOf(id));
}

void MainViewMediator::SetEarning() {
  // One decimal, ties to even, then in per cent.
  double buff = std::nearbyint(EarningBuffManager::Instance().GetBuff() * 10.0) / 10.0;
  // A buff of 1.25 becomes 12.5, rounds to 12 and shows as 120; 1.35 becomes 13.5, rounds to 14
  // and shows as 140.
  c().txtEarning->SetText(engine::Format(LanguageConfig::main_earing, buff * 100.0));
}

void MainViewMediator::SetSpeed() {
  // The rate is a factor and is shown in per cent: 2 reads as 200.
  c().txtSpeed->SetText(engine::Format(LanguageConfig::main_speedup, GameGlobalData::speedUpRate * 100.0f));
}

void MainViewMediator::SetEarningCountDown(double t) {
  // Time left shows the clock and starts the count-down with it; zero or less hides the clock. The
  // text str keeps its last value then, so the label is set to the old time while its clock is
  // hidden.
  if (t > 0) {
    SetActive(c().imgEarningTime, true);
    str = engine::Format("{0}", GameUtils::ParseSecondToMMSS(static_cast<int>(t)));
    c().cdEarningCountDown->Play(t);
  } else {
    SetActive(c().imgEarningTime, false);
  }
  c().txtEarningTime->SetText(str);
}

void MainViewMediator::SetGoldFx(bool show) {
  engine::ParticleSystem* fx = c().fxGold;
  // Stopped first in either case, so showing an effect that already plays starts it anew.
  fx->Stop();
  if (show)
    fx->Play();
  else if (!fx->isStopped())
    fx->Stop();
}

void MainViewMediator::SetLevel() {
  MainViewComponent& w = c();
  // Switched on again at every call, because the first level hides the left cell further down.
  for (engine::Object* cell : {w.objLv1, w.objLv2, w.objLv3}) SetActive(cell, true);
  const auto& rows = GameGlobalData::venomModuleLevelConifg();
  int index = GameGlobalData::venomLevelID;
  std::size_t row = static_cast<std::size_t>(std::max(0, index));
  if (GameDataHelper::Instance().IsMaxCurVemonLevel()) {
    // Past the table's end the numbers go on with the levels played there, and the boss test
    // repeats the table's last hundred rows.
    index += GameGlobalData::maxVenomLevel;
    // With 300 rows and 250 levels played past the end, this is 200 + 50, row 250; at 300 levels
    // it is back at row 200. A table of 60 rows with 10 levels played would give -30, which the
    // clamp lifts to 0.
    int repeat = static_cast<int>(rows.size()) - 100 + GameGlobalData::maxVenomLevel % 100;
    row = static_cast<std::size_t>(std::clamp(repeat, 0, static_cast<int>(rows.size()) - 1));
  }
  // A row beyond the table counts as no boss, which also covers an empty row list in the ordinary
  // case.
  bool isBoss = row < rows.size() && rows[row].Type > 0;
  w.txtLevel1->SetText(isBoss ? std::string() : std::to_string(index + 1));
  SetActive(w.BossIconObject, isBoss);
  // The index counts from zero, so the cells hold the level before, the current one and the next:
  // index 7 shows 7, 8 and 9. At index 0 the left cell would read 0 and is hidden.
  w.txtLevel0->SetText(std::to_string(index));
  if (index == 0) SetActive(w.objLv1, false);
  w.txtLevel2->SetText(std::to_string(index + 2));
}

void MainViewMediator::SetBackdrop() {
  const auto& scenes = GameGlobalData::sceneJson();
  // From 08:00 to 20:00 by the device's clock the first scene row is used, at other times the
  // second. If that row is missing the backdrop stays as it was.
  bool day = GameUtils::IsRequiredTime(DateTime::Now(), "08:00", "20:00");
  std::size_t row = day ? 0 : 1;
  if (row < scenes.size())
    c().imgBg->SetTexture(
        SpriteResHelper::Instance().GetTextureRes(kSceneAtlas).GetTexture(scenes[row].RecName).name);
  // The effect belongs to the night backdrop.
  SetActive(c().effStart, !day);
}

void MainViewMediator::SetGoldLevelState() {
  MainViewComponent& w = c();
  if (GameGlobalData::actualVenomLevelID() < kGoldLevelOpen) {
    SetActive(w.objAds, false);
    // The label names the level before the opening one: were kGoldLevelOpen 6, it would say 5.
    w.txtGoldLevelFreeCount->SetText(engine::Format(LanguageConfig::main_goldLock, kGoldLevelOpen - 1));
    return;
  }
  SetActive(w.objLock, false);
  // This counter holds the entries left, unlike the endless one, which holds those used. Below 1
  // the label offers the video instead.
  int free = GameGlobalData::goldLevelFreeCount;
  if (free < 1) {
    SetActive(w.objAds, true);
    w.txtGoldLevelFreeCount->SetText(LanguageConfig::common_vedioFree);
  } else {
    SetActive(w.objAds, false);
    w.txtGoldLevelFreeCount->SetText(engine::Format("({0}/{1})", free, kFreeEntries));
  }
  // A full stock has nothing to wait for, so its count-down is hidden.
  SetActive(w.txtGoldLevelTime, free != kFreeEntries);
  SetGoldLevelTime(GameGlobalData::goldLevelCurTime);
}

void MainViewMediator::SetGoldLevelTime(double seconds) {
  c().txtGoldLevelTime->SetText(engine::Format(LanguageConfig::main_goldlevel_freeAdd,
                                               GameUtils::ParseSecondToHHMMSS(static_cast<int>(seconds))));
}

void MainViewMediator::SetEndlessState() {
  MainViewComponent& w = c();
  if (!EndlessManager::Instance().CanOpen()) {
    w.txtEndLevelUnlock->SetText(
        engine::Format(LanguageConfig::endlessLevel_unlock, EndlessManager::Instance().OpenLevel()));
    SetActive(w.txtEndLevelUnlock, true);
    SetActive(w.txtEndLevelADS, false);
    SetActive(w.txtEndLevelTimes, false);
    return;
  }
  SetActive(w.txtEndLevelUnlock, false);
  // Counts the entries already used, so the label subtracts it from kFreeEntries to show what is
  // left. More than one used switches from the count to the video label.
  int used = GameGlobalData::endlessLevelFreeCount;
  if (used > 1) {
    SetActive(w.txtEndLevelADS, true);
    w.txtEndLevelADS->SetText(LanguageConfig::common_vedioFree);
    SetActive(w.txtEndLevelTimes, false);
  } else {
    SetActive(w.txtEndLevelADS, false);
    SetActive(w.txtEndLevelTimes, true);
    w.txtEndLevelTimes->SetText(engine::Format("({0}/{1})", kFreeEntries - used, kFreeEntries));
  }
}

void MainViewMediator::SetWeaponBtn() {
  MainViewComponent& w = c();
  bool open = GameGlobalData::venomLevelID >= GameGlobalData::OpenWeaponLevel;
  // The button cannot be pressed below the opening level, and its locked picture is chosen by the
  // same test.
  w.btnSpeed->SetInteractable(open);
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kWeaponAtlas);
  if (!open)
    w.img_SpeedUpObj->SetSprite(atlas.GetSprite("fupao_hui_1"));
  else if (GameGlobalData::WeaponID >= 0)
    w.img_SpeedUpObj->SetSprite(atlas.GetSprite("fupao_" + std::to_string(GameGlobalData::WeaponID + 1)));
}

void MainViewMediator::SetAutoMergeBtns(int remaining) {
  MainViewComponent& w = c();
  // Both are hidden first, then one comes back: the button that opens the popup when no time is
  // left, or the one with the clock. The holder around them is decided last and can hide either.
  SetActive(w.btn_autoMerge, false);
  SetActive(w.btn_autoMerge0, false);
  if (remaining < 1) {
    SetActive(w.btn_autoMerge, true);
  } else {
    w.txt_autoMergeTime->SetText(GameUtils::ParseSecondToMMSS(remaining));
    SetActive(w.btn_autoMerge0, true);
  }
  SetAutoMergeHolder();
}

void MainViewMediator::SetAutoMergeHolder() {
  SetActive(c().root_autoMerge, MergeAutoManager::Instance().IsShowBtn());
}

void MainViewMediator::SetLuckDrawBtn() {
  SetActive(c().btnLuckyDraw, LuckDrawManager::Instance().CanShowBtn());
}

// Switches the marks of one notice type on or off. Sign-in has two that go together, its own and
// the storage one. A type without a case here changes nothing.
void MainViewMediator::ShowNotice(NoticeManager::NoticeType type, bool show) {
  MainViewComponent& w = c();
  switch (type) {
    case NoticeManager::NoticeType::SignIn:
      SetActive(w.imgNoticeSignin, show);
      SetActive(w.imgNoticeStorage, show);
      break;
    case NoticeManager::NoticeType::LuckDraw:
      SetActive(w.imgNoticeLuckDraw, show);
      break;
    case NoticeManager::NoticeType::NewWeapon:
      SetActive(w.obj_newWeaponNotice, show);
      break;
    case NoticeManager::NoticeType::DailyTask:
      SetActive(w.imgNoticeDaily, show);
      break;
    case NoticeManager::NoticeType::Map:
      SetActive(w.obj_MapNotice, show);
      break;
  }
}

void MainViewMediator::SetPlaneModel(int planeId) {
  if (engine::Object* old = _objPlane.get()) {
    // The timer is cancelled before its model is destroyed, and both handles are emptied before
    // the load, so a failed load leaves no plane and no timer behind.
    Timers().Cancel(_rotateTime);
    old->scene().Destroy(*old);
  }
  _objPlane = {};
  _rotateTime = {};
  std::string path = kModelPath + GameDataHelper::Instance().GetPlaneResID(planeId);
  engine::Object* model = ResLoadManager::Instance().ResLoad(path);
  if (!model) return;  // the loader has named the missing template
  engine::Transform& tran = model->transform();
  // The parent is set before the scale, rotation and position, which are local and so are measured
  // in that layer's space.
  tran.SetParent(&Ui().GetLayerTran(70).object(), false);
  tran.localScale = glm::vec3(0.029f);
  tran.localRotation = engine::Transform::FromEuler({29.0f, -220.0f, -22.0f});
  tran.localPosition = {-0.004f, 4.72f, 10.0f};
  SetLayerRecursive(*model, 5);
  _objPlane = model->handle();

  // The timer holds a handle, not a pointer, so a firing after the model is destroyed finds null
  // and does nothing.
  engine::Handle<engine::Object> turned = model->handle();
  engine::TimerOptions options;
  options.isLooped = true;
  options.useRealTime = true;
  options.owner = turned;
  // The interval is the length of the frame in which the timer is made and is not read again. A
  // firing turns the model by one degree, so a full turn takes 360 firings: about 6 seconds if
  // they come 60 times a second.
  _rotateTime = Timers().Register(
      engine::Runtime::Current().time().unscaledDeltaTime(),
      [turned] {
        engine::Object* m = turned.get();
        if (!m || m->transform().childCount() == 0) return;
        // The first child is turned, not the model itself, so the tilt set above stays.
        // Multiplying on the right turns it about its own upright axis.
        engine::Transform& child = m->transform().GetChild(0)->transform();
        child.localRotation = child.localRotation * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 1, 0));
      },
      options);
}

// --- offers that open by themselves -------------------------------------------------------------

void MainViewMediator::CheckFreeLuckDraw() {
  SetLuckDrawBtn();
  if (!LuckDrawManager::Instance().CanShowFree()) return;
  After(kOfferDelay, [] {
    // Asked when the wait is over, not before it: the player may have started a battle in the
    // meantime, and the popup must not open over it.
    if (!GameGlobalData::inGame) Ui().ShowView<LuckDrawView>("LUCK_DRAW_VIEW_INIT");
  });
}

void MainViewMediator::CheckFreeAutoMerge() {
  auto& merge = MergeAutoManager::Instance();
  // The offer comes only while autoMergeTimes is 0; any other count means no popup.
  if (!merge.IsShowBtn() || merge.autoMergeTimes != 0) return;
  After(kOfferDelay, [] {
    if (!GameGlobalData::inGame) Ui().ShowView<AutoMergeView>("AUTOMERGE_VIEW_INIT");
  });
}

void MainViewMediator::CheckPendingRewardTip() {
  if (GameGlobalData::rewardTips.empty()) return;
  Ui().ShowView<RewardTipView>("REWARD_TIP_VIEW_INIT", GameGlobalData::rewardTips);
  // Emptied once shown, so the next gold level message does not bring the same rewards again.
  GameGlobalData::rewardTips.clear();
}

// --- actions ------------------------------------------------------------------------------------

bool MainViewMediator::ClickBuy() {
  // Returns true only when a plane was paid for, which the guide relies on to finish its step. The
  // refusals for a full board and for missing gold come before anything is changed.
  MergeSystem& board = MergeSystem::Instance();
  if (board.IsFull()) {
    AudioManager::Instance().PlaySound(idle::kSoundNotEnough);
    idle::Toast(LanguageConfig::common_notEnoughPlace);
    return false;
  }
  int id = board.GetMostFavorableCostId();
  // Read once, before SetTargetCost makes the price grow, so the player pays the price that stood
  // on the button.
  float cost = board.GetTargetCost(id);
  float price = GameDataHelper::Instance().GetPlaneCost(cost);
  if (!idle::CanPayGold(price)) {
    GoldExchangeManager::Instance().CheckAndShow();
    return false;
  }
  // Shared by both ways of buying. It runs after SetTargetCost, so the redrawn button already
  // shows the next price and, if it has changed, the next plane.
  auto charge = [this, price] {
    idle::ChargeGold(price);
    SetBuyBtn(MergeSystem::Instance().GetMostFavorableCostId());
  };
  // Here the plane is paid for but not put on the board: its id goes to the plane-up popup
  // instead.
  if (PlaneUpManager::Instance().CheckShowPlaneUp()) {
    board.SetTargetCost(id, cost);
    charge();
    AudioManager::Instance().PlaySound(idle::kSoundPayment);
    Ui().ShowView<PlaneUpView>("PLANE_UP_VIEW_INIT", id);
    return true;
  }
  // Nothing is paid, and the price does not grow, until the plane stands on its slot.
  MergeTarget* plane = board.SpawnNewTarget(id);
  if (!plane) {
    engine::log::Error("the purchase of plane {} failed: the plane could not be made; nothing was charged",
                       id);
    AudioManager::Instance().PlaySound(idle::kSoundNotEnough);
    idle::Toast(LanguageConfig::common_notEnoughPlace);
    return false;
  }
  board.SetTargetCost(id, cost);
  plane->OnShow();
  charge();
  AudioManager::Instance().PlaySound(idle::kSoundPayment);
  return true;
}

void MainViewMediator::StartLevel(const engine::PointerEventData* press) {
  // A start without a press event stores the point (0, 0).
  TestData::clickStartPos = press ? press->position : glm::vec2(0.0f);
  idle::Send("GAME_START", LevelType::Level);
}

void MainViewMediator::StartGoldLevel(const engine::PointerEventData* press) {
  // Below the opening level the press is ignored without a message; the label under the lock
  // already names the level.
  if (GameGlobalData::actualVenomLevelID() < kGoldLevelOpen) return;
  TestData::clickStartPos = press ? press->position : glm::vec2(0.0f);
  // A free entry is reported with the count of entries left; this method does not lower that count
  // itself.
  if (GameGlobalData::goldLevelFreeCount >= 1) {
    idle::Send("GAME_START", LevelType::Gold);
    AnalyzeManager::Instance().GoldBattleEnterFree(GameGlobalData::goldLevelFreeCount);
    return;
  }
  EnterAfterVideo("goldLevel", [] {
    idle::Send("GAME_START", LevelType::Gold);
    AnalyzeManager::Instance().ShowVedio("goldLevel");
    // Raised before it is reported, so the first entry by video is reported as 1.
    AnalyzeManager::Instance().GoldBattleEnterVedio(++GameGlobalData::goldLevelAdsCount);
  });
}

void MainViewMediator::EnterAfterVideo(const std::string& tag, std::function<void()> enter) {
  // With no video ready the player gets a toast and stays on the main screen.
  if (!AdManager::Instance().IsLoad(CommonVideo(), tag)) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // The battle starts on a timer, not inside the advert's callback.
  AdManager::Instance().ShowVideo(CommonVideo(), tag, [this, enter = std::move(enter)](bool isReward) {
    // A video broken off before its reward starts nothing. The wait goes through After, so it is
    // tied to the view's root.
    if (isReward) After(kVideoStartDelay, enter);
  });
}

void MainViewMediator::ClickEndless() {
  if (!EndlessManager::Instance().CanOpen()) return;
  if (GameGlobalData::endlessLevelFreeCount < kFreeEntries) {
    idle::Send("GAME_START", LevelType::Endless);
    // The counter holds the entries used before this one, so adding 1 gives the number of the
    // present entry: the first is reported as 1.
    AnalyzeManager::Instance().SpaceEnterFree(GameGlobalData::endlessLevelFreeCount + 1);
    return;
  }
  EnterAfterVideo("endlessLevel", [] {
    idle::Send("GAME_START", LevelType::Endless);
    AnalyzeManager::Instance().SpaceEnterAD(++GameGlobalData::endlessLevelVideoCount);
    AnalyzeManager::Instance().ShowVedio("endlessLevel");
  });
}

void MainViewMediator::StartVirus() {
  // The weapon screen may be open over the main screen, so it is hidden before the battle starts.
  Ui().HideView<VenomWeaponView>();
  idle::Send("GAME_START", LevelType::Virus);
  TryOutType offer = TryOutProp::GetCurTryOut();
  // Touch is off until it is settled how the battle begins. It is turned on again below only when
  // there is no trial offer and the battle is ready.
  PlayerManager::Instance().SetTouchState(false);
  // A trial is offered only if its video is ready. The battle, already started, is then paused
  // under the popup, and this method leaves touch off.
  if (offer != TryOutType::None && AdManager::Instance().IsLoad(CommonVideo(), "tryoutwingman")) {
    idle::Send("GAME_PAUSE", offer);
    Ui().ShowView<VenomTryOutView>("TRYOUT_VIEW_INIT", offer);
    return;
  }
  PlayerManager::Instance().UseWeaponSlip();
  // If the battle is not ready yet, the drag hint is shown and touch stays off here.
  if (GameGlobalData::isBatttleReady)
    PlayerManager::Instance().SetTouchState(true);
  else
    Ui().ShowView<GuidelineView>("GUIDELINE_VIEW_INIT");
}

void MainViewMediator::ClickSpeedAdd() {
  Ui().ShowView<SpeedUpView>("SPEEDUP_VIEW_INIT");
}

void MainViewMediator::ClickWeapon() {
  Ui().ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  // The rest stops what the main screen has running while weapons are chosen: the earning tips,
  // the board, automatic merging and the earning timer. The tips manager may be absent, hence the
  // test.
  if (EarningTipMgr* tips = MergeSystem::Instance().earingTipMgr()) tips->OnClear();
  MergeSystem::Instance().OnPause();
  MergeAutoManager::Instance().SetAuto(false);
  EarningBuffManager::Instance().CancelTimer();
  // Opening the screen counts as having seen the new weapon, so the flag and its mark are cleared
  // together.
  GameGlobalData::IsGetNewWeapon = false;
  idle::Send("AirDrop_Obj_CLOSE");
  ShowNotice(NoticeManager::NoticeType::NewWeapon, false);
}

void MainViewMediator::ClickStorage() {
  MainViewComponent& w = c();
  engine::RectTransform& drawer = *w.trranStorage;
  // The position itself tells whether the drawer is open, so there is no flag to keep in step. A
  // drawer 400 wide rests at -400 when closed and at 0 when open; a click while it is still at -50
  // counts as closed and sends it on to 0.
  if (drawer.anchoredPosition().x < 0) {
    SetActive(w.btnStorageClose, true);
    Ui().SetSpriteMarkActive(true);
    idle::MoveAnchored(drawer, {0.0f, drawer.anchoredPosition().y}, kDrawerSeconds);
  } else {
    SetActive(w.btnStorageClose, false);
    Ui().SetSpriteMarkActive(false);
    idle::MoveAnchored(drawer, {-drawer.size().x, drawer.anchoredPosition().y}, kDrawerSeconds);
  }
}
