#pragma once
// The widgets of the main screen, bound by its template ("ui_mainview").
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/CustomEventHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

class MainViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MainViewComponent"; }

  engine::Button* btnSelectModel = nullptr;  // over the plane model; places the model drop area
  engine::Button* btnStart = nullptr;
  engine::Button* btnSelect = nullptr;
  engine::Button* btnChange = nullptr;
  engine::Button* btnSale = nullptr;  // the sale drop zone while a plane is dragged
  engine::Button* btnShop = nullptr;
  engine::Button* btnSpeed = nullptr;  // the weapon screen
  ButtonWarp* btnBuy = nullptr;        // plane icon and price
  ButtonWarp* btnSignIn = nullptr;
  engine::Button* btnVip = nullptr;
  engine::Button* btnLuckyDraw = nullptr;
  engine::Label* txtEarning = nullptr;
  engine::Label* txtSpeed = nullptr;
  engine::Image* imgPlane = nullptr;
  engine::Image* imgBuyPlane = nullptr;
  engine::Image* imgEarningTime = nullptr;
  engine::Label* txtSpeedUpTime = nullptr;
  engine::Image* img_SpeedUpObj = nullptr;
  CountDownComponent* cdSpeedUp = nullptr;
  engine::Object* objLv1 = nullptr;
  engine::Object* objLv2 = nullptr;
  engine::Object* objLv3 = nullptr;
  engine::Label* txtLevel0 = nullptr;
  engine::Label* txtLevel1 = nullptr;
  engine::Label* txtLevel2 = nullptr;
  CustomEventHandler* eventHandlerStart = nullptr;
  CustomEventHandler* eventHandlerStartGoldLevel = nullptr;
  engine::Object* objLock = nullptr;
  engine::Object* objAds = nullptr;
  engine::Label* txtGoldLevelFreeCount = nullptr;
  engine::Label* txtGoldLevelTime = nullptr;
  engine::Object* tranNeedle = nullptr;
  engine::ParticleSystem* fxGold = nullptr;
  engine::Object* fxSpeed = nullptr;
  engine::Label* txtEndLevel = nullptr;
  engine::Label* txtGoldName = nullptr;
  engine::Label* txtStart = nullptr;
  engine::Label* txtSpeed2 = nullptr;
  engine::Label* txtShop = nullptr;
  engine::Label* txtLuckDraw = nullptr;
  engine::Object* BossIconObject = nullptr;
  engine::Label* txtEarningTime = nullptr;
  CountDownComponent* cdEarningCountDown = nullptr;
  engine::RectTransform* trranStorage = nullptr;  // the drawer
  ButtonWarp* btnStorage = nullptr;
  engine::Button* btnStorageClose = nullptr;
  ButtonWarp* btnSetting = nullptr;
  ButtonWarp* btnScene = nullptr;
  engine::Image* imgNoticeStorage = nullptr;
  engine::Image* imgNoticeSignin = nullptr;
  engine::Image* imgNoticeLuckDraw = nullptr;
  engine::Button* btnEndLevel = nullptr;
  engine::Label* txtEndlevelTitle = nullptr;
  engine::Label* txtEndLevelUnlock = nullptr;
  engine::Label* txtEndLevelADS = nullptr;
  engine::Label* txtEndLevelTimes = nullptr;
  engine::RawImage* imgBg = nullptr;
  engine::Object* effStart = nullptr;
  engine::Button* btn_virusMode = nullptr;
  engine::Label* txt_virusLock = nullptr;
  engine::Label* txt_virusMode = nullptr;
  engine::Button* btn_autoMerge = nullptr;
  engine::Button* btn_autoMerge0 = nullptr;
  engine::Object* root_autoMerge = nullptr;
  engine::Label* txt_autoMergeTime = nullptr;
  engine::Label* txt_autoMergeTitle = nullptr;
  engine::Object* obj_newWeaponNotice = nullptr;
  engine::Object* obj_LvUpNotice = nullptr;
  engine::Button* btn_dailyTask = nullptr;
  engine::Label* txt_dailyTask = nullptr;
  engine::Image* imgNoticeDaily = nullptr;
  engine::Button* btn_openMap = nullptr;
  engine::Image* obj_MapNotice = nullptr;
  engine::Label* txtMap = nullptr;
  engine::Button* btn_purchase = nullptr;
  engine::Label* txtPurchase = nullptr;
};
