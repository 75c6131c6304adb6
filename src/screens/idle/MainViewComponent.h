/*
 * Gives the main screen's code typed pointers to the widgets in its template, and contains no
 * behaviour of its own. MainViewMediator reaches the pointers through c(), which dereferences the
 * view's component without a null check, so the component has to be there before that code runs.
 * The pointers are raw, and nothing here frees what they point to.
 */
#pragma once
// The widgets of the main screen, bound by its template ("ui_mainview").
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/CustomEventHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

class MainViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MainViewComponent"; }

  // The macro is given each member's name as well as its type, so a rename changes what it
  // receives. Prefixes are no guide to the type: tranNeedle is a plain Object and obj_MapNotice is
  // an Image.
  VELMORA_BINDABLE(MainViewComponent)
  VELMORA_BIND(engine::Button*, btnSelectModel);  // over the plane model; places the model drop area
  VELMORA_BIND(engine::Button*, btnStart);
  VELMORA_BIND(engine::Button*, btnSelect);
  VELMORA_BIND(engine::Button*, btnChange);
  VELMORA_BIND(engine::Button*, btnSale);  // the sale drop zone while a plane is dragged
  VELMORA_BIND(engine::Button*, btnShop);
  VELMORA_BIND(engine::Button*, btnSpeed);  // the weapon screen
  VELMORA_BIND(ButtonWarp*, btnBuy);        // plane icon and price
  VELMORA_BIND(ButtonWarp*, btnSignIn);
  VELMORA_BIND(engine::Button*, btnVip);
  VELMORA_BIND(engine::Button*, btnLuckyDraw);
  VELMORA_BIND(engine::Label*, txtEarning);
  VELMORA_BIND(engine::Label*, txtSpeed);
  VELMORA_BIND(engine::Image*, imgPlane);
  VELMORA_BIND(engine::Image*, imgBuyPlane);
  VELMORA_BIND(engine::Image*, imgEarningTime);
  VELMORA_BIND(engine::Label*, txtSpeedUpTime);
  VELMORA_BIND(engine::Image*, img_SpeedUpObj);
  VELMORA_BIND(CountDownComponent*, cdSpeedUp);
  // The objects are numbered from 1 and the labels below from 0, so a loop over both needs an
  // offset: the last of each are objLv3 and txtLevel2.
  VELMORA_BIND(engine::Object*, objLv1);
  VELMORA_BIND(engine::Object*, objLv2);
  VELMORA_BIND(engine::Object*, objLv3);
  VELMORA_BIND(engine::Label*, txtLevel0);
  VELMORA_BIND(engine::Label*, txtLevel1);
  VELMORA_BIND(engine::Label*, txtLevel2);
  // These two entries are event handlers, not Buttons: the mediator's StartLevel and
  // StartGoldLevel take the pointer event of the press, which ClickEndless and StartVirus do
  // without.
  VELMORA_BIND(CustomEventHandler*, eventHandlerStart);
  VELMORA_BIND(CustomEventHandler*, eventHandlerStartGoldLevel);
  VELMORA_BIND(engine::Object*, objLock);
  VELMORA_BIND(engine::Object*, objAds);
  VELMORA_BIND(engine::Label*, txtGoldLevelFreeCount);
  VELMORA_BIND(engine::Label*, txtGoldLevelTime);
  VELMORA_BIND(engine::Object*, tranNeedle);
  // Bound as the particle system itself, while fxSpeed is bound as a bare object and offers no
  // particle calls without looking up a component.
  VELMORA_BIND(engine::ParticleSystem*, fxGold);
  VELMORA_BIND(engine::Object*, fxSpeed);
  VELMORA_BIND(engine::Label*, txtEndLevel);
  VELMORA_BIND(engine::Label*, txtGoldName);
  VELMORA_BIND(engine::Label*, txtStart);
  VELMORA_BIND(engine::Label*, txtSpeed2);
  VELMORA_BIND(engine::Label*, txtShop);
  VELMORA_BIND(engine::Label*, txtLuckDraw);
  VELMORA_BIND(engine::Object*, BossIconObject);
  VELMORA_BIND(engine::Label*, txtEarningTime);
  // A second countdown, apart from cdSpeedUp, so that each can be set without touching the other.
  VELMORA_BIND(CountDownComponent*, cdEarningCountDown);
  VELMORA_BIND(engine::RectTransform*, trranStorage);  // the drawer
  VELMORA_BIND(ButtonWarp*, btnStorage);
  VELMORA_BIND(engine::Button*, btnStorageClose);
  VELMORA_BIND(ButtonWarp*, btnSetting);
  VELMORA_BIND(ButtonWarp*, btnScene);
  VELMORA_BIND(engine::Image*, imgNoticeStorage);
  VELMORA_BIND(engine::Image*, imgNoticeSignin);
  VELMORA_BIND(engine::Image*, imgNoticeLuckDraw);
  VELMORA_BIND(engine::Button*, btnEndLevel);
  VELMORA_BIND(engine::Label*, txtEndlevelTitle);
  VELMORA_BIND(engine::Label*, txtEndLevelUnlock);
  VELMORA_BIND(engine::Label*, txtEndLevelADS);
  VELMORA_BIND(engine::Label*, txtEndLevelTimes);
  VELMORA_BIND(engine::RawImage*, imgBg);
  VELMORA_BIND(engine::Object*, effStart);
  VELMORA_BIND(engine::Button*, btn_virusMode);
  VELMORA_BIND(engine::Label*, txt_virusLock);
  VELMORA_BIND(engine::Label*, txt_virusMode);
  VELMORA_BIND(engine::Button*, btn_autoMerge);
  VELMORA_BIND(engine::Button*, btn_autoMerge0);
  VELMORA_BIND(engine::Object*, root_autoMerge);
  VELMORA_BIND(engine::Label*, txt_autoMergeTime);
  VELMORA_BIND(engine::Label*, txt_autoMergeTitle);
  VELMORA_BIND(engine::Object*, obj_newWeaponNotice);
  VELMORA_BIND(engine::Object*, obj_LvUpNotice);
  VELMORA_BIND(engine::Button*, btn_dailyTask);
  VELMORA_BIND(engine::Label*, txt_dailyTask);
  VELMORA_BIND(engine::Image*, imgNoticeDaily);
  VELMORA_BIND(engine::Button*, btn_openMap);
  VELMORA_BIND(engine::Image*, obj_MapNotice);
  VELMORA_BIND(engine::Label*, txtMap);
  VELMORA_BIND(engine::Button*, btn_purchase);
  VELMORA_BIND(engine::Label*, txtPurchase);
  // Not to be confused with btnSpeed, which belongs to the weapon screen.
  VELMORA_BIND(engine::Button*, btnSpeedAdd);  // opens the speed-up popup
};
