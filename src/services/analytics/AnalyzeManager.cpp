/*
 * Game moments become named events made of text keys and values, and most methods here only choose
 * the name and keys and hand them to Send. Send puts the common keys first, then gives the same
 * map to both channels of AnalyzeSdk, as "key@value" strings for one and as the map for the other.
 * Level starts and ends, numbered battle events and usage times take their own routes because they
 * need other SDK calls. Reports for the data server go through SendReport, independently of the
 * analytics events. The state read here lives in GameGlobalData, and its values are taken at the
 * moment of the call.
 */
#include "services/analytics/AnalyzeManager.h"

#include <cmath>

#include "core/base/GameUtils.h"
#include "core/base/MergeUtils.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "services/UrlController.h"
#include "services/analytics/AnalyzeSdk.h"

namespace {

// Keys keep the order of the braces, and a key listed twice keeps its first place with the last
// value. Values must already be text, hence the Text helpers.
AnalyzeParams Params(std::initializer_list<std::pair<const char*, std::string>> entries) {
  AnalyzeParams p;
  for (auto& [k, v] : entries) p.Set(k, v);
  return p;
}

std::string Text(int v) {
  return std::to_string(v);
}
// Gives the same "1" and "0" as AnalyzeParams::Set for a bool. A string literal passed to Text
// would also land here, through the pointer-to-bool conversion, so strings go into Params
// directly.
std::string Text(bool v) {
  return v ? "1" : "0";
}
// The overloads cover int, bool and float exactly; a double or long long argument is ambiguous and
// does not compile until it is converted.
std::string Text(float v) {
  return AnalyzeParams::FloatText(v);
}

// Without a UrlController the report is dropped silently. The function runs before this returns,
// which is why callers can capture their arguments by reference.
void SendReport(const std::function<void(UrlController&)>& send) {
  if (UrlController::Instance) send(*UrlController::Instance);
}

}  // namespace

// Gold and diamonds are sent as the shortened unit text from GameUtils, not as raw numbers, while
// the level is a plain integer. With false the map is empty.
AnalyzeParams AnalyzeManager::GetCommon(bool withCommon) const {
  AnalyzeParams p;
  if (!withCommon) return p;
  p.Set("gold", GameUtils::DoubleToUnit3(GameGlobalData::gold));
  p.Set("diamond", GameUtils::FloatToUnit(GameGlobalData::diamond));
  p.Set("level", GetCurLv());
  return p;
}

// The stored id counts from zero and the reported level from one: venomLevelID 4 is sent as level
// 5.
int AnalyzeManager::GetCurLv() const {
  return GameGlobalData::venomLevelID + 1;
}

std::vector<std::string> AnalyzeManager::ParseList(const AnalyzeParams& map) {
  std::vector<std::string> list;
  // The "@" must stay the same as AnalyzeSdk's _splitChar, which is passed to the SDK with these
  // strings to take them apart.
  for (const auto& [k, v] : map.entries()) list.push_back(k + "@" + v);
  return list;
}

void AnalyzeManager::Send(const std::string& name, const AnalyzeParams& own) {
  AnalyzeParams map = GetCommon(true);
  // Own keys are set after the common ones, so an own key called "gold", "diamond" or "level"
  // would replace the common value while keeping its place. SignIn(3) yields gold, diamond, level
  // and then "day@3".
  for (const auto& [k, v] : own.entries()) map.Set(k, v);
  auto& sdk = AnalyzeSdk::Instance();
  sdk.OnEventByArgs(name, ParseList(map));
  sdk.FireBaseOnEvent(name, map);
}

// NormalBattleEnter(12) sends "NormalBattleEnter" with "lv@12" to both channels, and also
// "levelEnter12" with the common keys alone to the SDK.
void AnalyzeManager::SendWithLevelNumber(const std::string& name, const std::string& prefix, int id) {
  AnalyzeParams common = GetCommon(true);
  // A copy, so that "lv" does not get into the numbered event, whose name already carries the
  // number.
  AnalyzeParams map = common;
  map.Set("lv", id);
  auto& sdk = AnalyzeSdk::Instance();
  sdk.OnEventByArgs(name, ParseList(map));
  // The range limits each prefix to a hundred event names; battle 0 or 101 raises the general
  // event only.
  if (id >= 1 && id <= 100) sdk.OnEventByArgs(prefix + std::to_string(id), ParseList(common));
  sdk.FireBaseOnEvent(name, map);
}

// Battles.

void AnalyzeManager::StartLevel() {
  // The SDK's level calls take the level as text and carry no common keys; the native event below
  // carries them. The level is read now, so a start and its end match only while venomLevelID is
  // unchanged between them.
  AnalyzeSdk::Instance().StartLevel(std::to_string(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("StartLv", GetCommon(true));
}

void AnalyzeManager::EndLevel(bool) {
  AnalyzeSdk::Instance().FinishLevel(std::to_string(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("EndLv", GetCommon(true));
}

void AnalyzeManager::FailLevel() {
  AnalyzeSdk::Instance().FailLevel(std::to_string(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("FailLv", GetCommon(true));
}

void AnalyzeManager::NormalBattleEnter(int id) {
  SendWithLevelNumber("NormalBattleEnter", "levelEnter", id);
}
// The bare prefix keeps losses apart from entries: battle 7 raises "level7" here and "levelEnter7"
// on entry.
void AnalyzeManager::NormalBattleFail(int id) {
  SendWithLevelNumber("NormalBattleFail", "level", id);
}

// The battle number travels as "lvid" here, where the enter and fail events use "lv", and no
// numbered event is raised.
void AnalyzeManager::NormalBattleWin(int id, int cubeNum, int goldTimes, int diamondTimes,
                                     int planeGiftTimes) {
  Send("NormalBattleWin", Params({{"lvid", Text(id)},
                                  {"cubeNum", Text(cubeNum)},
                                  {"goldTimes", Text(goldTimes)},
                                  {"diamondTimes", Text(diamondTimes)},
                                  {"planeGiftTimes", Text(planeGiftTimes)}}));
}

void AnalyzeManager::NormalBattleVenomWin(int id) {
  Send("NormalBattleVenomWin", Params({{"lvid", Text(id)}}));
}
void AnalyzeManager::GoldBattleOver(int time) {
  Send("GoldBattleOver", Params({{"time", Text(time)}}));
}
void AnalyzeManager::SpaceResultTime(int time) {
  Send("SpaceResultTime", Params({{"time", Text(time)}}));
}
void AnalyzeManager::SpaceResultDistance(float distance) {
  Send("SpaceResultDistance", Params({{"distance", Text(distance)}}));
}
void AnalyzeManager::SpaceResultGrade(int planeLv) {
  Send("SpaceResultGrade", Params({{"planelv", Text(planeLv)}}));
}
void AnalyzeManager::NormalBattleRevive(int id) {
  Send("NormalBattleRevive", Params({{"lv", Text(id)}}));
}
void AnalyzeManager::GoldBattleRevive(int reviveTimes) {
  Send("GoldBattleRevive", Params({{"reviveTimes", Text(reviveTimes)}}));
}
void AnalyzeManager::SpaceRevive() {
  Send("SpaceRevive");
}

namespace {
// Shared by the three ResultReward events, so their keys and order stay identical and only the
// event name tells the multiplier apart.
AnalyzeParams ResultParams(int id, bool isWin, float diamondNum, int planeGiftNum) {
  return Params({{"lv", Text(id)},
                 {"isWin", Text(isWin)},
                 {"diamondNum", Text(diamondNum)},
                 {"planeGiftNum", Text(planeGiftNum)}});
}
}  // namespace

void AnalyzeManager::ResultReward(int id, bool isWin, float diamondNum, int planeGiftNum) {
  Send("ResultReward", ResultParams(id, isWin, diamondNum, planeGiftNum));
}
void AnalyzeManager::ResultRewardFor3(int id, bool isWin, float diamondNum, int planeGiftNum) {
  Send("ResultRewardFor3", ResultParams(id, isWin, diamondNum, planeGiftNum));
}
void AnalyzeManager::ResultRewardFor6(int id, bool isWin, float diamondNum, int planeGiftNum) {
  Send("ResultRewardFor6", ResultParams(id, isWin, diamondNum, planeGiftNum));
}
void AnalyzeManager::GoldBattleResult() {
  Send("GoldBattleResult");
}
void AnalyzeManager::GoldBattleResultFor3() {
  Send("GoldBattleResultFor3");
}
void AnalyzeManager::SpaceResultReward() {
  Send("SpaceResultReward");
}
void AnalyzeManager::SpaceResultFor3() {
  Send("SpaceResultFor3");
}
void AnalyzeManager::GoldBattleEnterFree(int curTimes) {
  Send("GoldBattleEnterFree", Params({{"curTimes", Text(curTimes)}}));
}
void AnalyzeManager::GoldBattleEnterVedio(int curTimes) {
  Send("GoldBattleEnterVedio", Params({{"curTimes", Text(curTimes)}}));
}
void AnalyzeManager::SpaceEnterFree(int times) {
  Send("SpaceEnterFree", Params({{"times", Text(times)}}));
}
void AnalyzeManager::SpaceEnterAD(int times) {
  Send("SpaceEnterAD", Params({{"times", Text(times)}}));
}

// The three weapon try-out events share the same keys, so the stages of an offer can be compared
// by event name.
void AnalyzeManager::TryOutWeaponShow(int weaponId, int failedTimes) {
  Send("TryOutWeaponShow", Params({{"weaponId", Text(weaponId)}, {"failedTimes", Text(failedTimes)}}));
}
void AnalyzeManager::TryOutWeaponFree(int weaponId, int failedTimes) {
  Send("TryOutWeaponFree", Params({{"weaponId", Text(weaponId)}, {"failedTimes", Text(failedTimes)}}));
}
void AnalyzeManager::TryOutWeaponVideo(int weaponId, int failedTimes) {
  Send("TryOutWeaponVideo", Params({{"weaponId", Text(weaponId)}, {"failedTimes", Text(failedTimes)}}));
}
void AnalyzeManager::TryOutPartnerShow(int failedTimes) {
  Send("TryOutPartnerShow", Params({{"failedTimes", Text(failedTimes)}}));
}
void AnalyzeManager::TryOutPartnerFree(int failedTimes) {
  Send("TryOutPartnerFree", Params({{"failedTimes", Text(failedTimes)}}));
}
void AnalyzeManager::TryOutPartnerVideo(int failedTimes) {
  Send("TryOutPartnerVideo", Params({{"failedTimes", Text(failedTimes)}}));
}

namespace {
// Weapon 1 has events of its own; every other weapon shares the "0" events.
std::string WeaponEvent(const char* base, int weaponId) {
  // "WeaponUnlock" becomes "WeaponUnlock1" for weapon 1 and "WeaponUnlock0" for weapon 4.
  return std::string(base) + (weaponId == 1 ? "1" : "0");
}
}  // namespace

// The weapon id is not among the keys here or in the upgrade events below, so weapons other than 1
// cannot be told apart in the data.
void AnalyzeManager::WeaponUnlock(int weaponId) {
  Send(WeaponEvent("WeaponUnlock", weaponId));
}
void AnalyzeManager::WeaponUpRateNor(int weaponId, int weaponCurLv) {
  Send(WeaponEvent("WeaponUpRateNor", weaponId), Params({{"weaponCurLv", Text(weaponCurLv)}}));
}
void AnalyzeManager::WeaponUpRateVideo(int weaponId, int weaponCurLv) {
  Send(WeaponEvent("WeaponUpRateVideo", weaponId), Params({{"weaponCurLv", Text(weaponCurLv)}}));
}
void AnalyzeManager::WeaponUpPowerNor(int weaponId, int weaponCurLv) {
  Send(WeaponEvent("WeaponUpPowerNor", weaponId), Params({{"weaponCurLv", Text(weaponCurLv)}}));
}
void AnalyzeManager::WeaponUpPowerVideo(int weaponId, int weaponCurLv) {
  Send(WeaponEvent("WeaponUpPowerVideo", weaponId), Params({{"weaponCurLv", Text(weaponCurLv)}}));
}
void AnalyzeManager::MapVenomReward(int indexId, float num) {
  Send("MapVenomReward", Params({{"indexId", Text(indexId)}, {"num", Text(num)}}));
}
void AnalyzeManager::MapVenomRewardVideo(int indexId, float num) {
  Send("MapVenomRewardVideo", Params({{"indexId", Text(indexId)}, {"num", Text(num)}}));
}

// Pass the level counter as it stands after the battle. With lvId 8, a win is reported as level 7
// and a loss as level 8. The fail count, plane and unlock id are read from GameGlobalData during
// this call, so resetting levelFailCount beforehand would change the report.
void AnalyzeManager::EndLevelAndSendDataServer(int lvId, bool isSuc, bool isRevive, int maxWeapon,
                                               int partner, long long battleTime) {
  // A won battle has already raised the counter: the level played is the one before it.
  int level = isSuc ? lvId - 1 : lvId;
  SendReport([&](UrlController& u) {
    u.SendLv(level, GameGlobalData::levelFailCount, isSuc, isRevive, maxWeapon, partner,
             GameGlobalData::planeID, GameGlobalData::unlockID, battleTime);
  });
}

// The idle side.

void AnalyzeManager::AirdropClick() {
  Send("AirdropClick");
}
void AnalyzeManager::AirdropReward(int id) {
  Send("AirdropReward", Params({{"AirdropId", Text(id)}}));
}
void AnalyzeManager::UnLockNewPlane(int id) {
  Send("UnLockNewPlane", Params({{"newPlaneId", Text(id)}}));
  // The data server gets the same plane id, whether or not analytics is switched off.
  SendReport([&](UrlController& u) { u.SendPlane(id); });
}
void AnalyzeManager::ShopBuyByGold(int id) {
  Send("ShopBuyByGold", Params({{"shopId", Text(id)}}));
}
void AnalyzeManager::ShopBuyByADS(int id) {
  Send("ShopBuyByADS", Params({{"shopId", Text(id)}}));
}
void AnalyzeManager::ShopBuyByDiamond(int id) {
  Send("ShopBuyByDiamond", Params({{"shopId", Text(id)}}));
}
void AnalyzeManager::SelectPlane(int id) {
  Send("SelectPlane", Params({{"planeId", Text(id)}}));
}
void AnalyzeManager::Offline() {
  Send("Offline");
}
void AnalyzeManager::OfflineOf3() {
  Send("OfflineOf3");
}
void AnalyzeManager::SpeedUpDiamond() {
  Send("SpeedUpDiamond");
}
void AnalyzeManager::SpeedUpADS() {
  Send("SpeedUpADS");
}
void AnalyzeManager::GoldExchangeVedio() {
  Send("GoldExchangeVedio");
}
void AnalyzeManager::GoldExchangeDiamond1() {
  Send("GoldExchangeDiamond1");
}
void AnalyzeManager::GoldExchangeDiamond2() {
  Send("GoldExchangeDiamond2");
}
void AnalyzeManager::GoldExchangeDiamond3() {
  Send("GoldExchangeDiamond3");
}
void AnalyzeManager::UnlockPlaceVedio() {
  Send("UnlockPlaceVedio");
}
void AnalyzeManager::PlaneUpShow() {
  Send("PlaneUpShow");
}
void AnalyzeManager::PlaneUpVedio() {
  Send("PlaneUpVedio");
}
void AnalyzeManager::SupplyDiamond() {
  Send("SupplyDiamond");
}
void AnalyzeManager::SupplyVedio() {
  Send("SupplyVedio");
}
void AnalyzeManager::LuckDraw() {
  Send("LuckDraw");
}
void AnalyzeManager::SignIn(int day) {
  Send("SignIn", Params({{"day", Text(day)}}));
}
void AnalyzeManager::SignInVedio(int day) {
  Send("SignInVedio", Params({{"day", Text(day)}}));
}
void AnalyzeManager::SceneBuy(int id) {
  Send("SceneBuy", Params({{"sceneId", Text(id)}}));
}
void AnalyzeManager::VideoAddDiamond() {
  Send("VideoAddDiamond");
}
void AnalyzeManager::AutoMergeDiamond() {
  Send("AutoMergeDiamond");
}
void AnalyzeManager::AutoMergeVideo() {
  Send("AutoMergeVideo");
}
void AnalyzeManager::AutoMergeFree() {
  Send("AutoMergeFree");
}
void AnalyzeManager::MissionFinish(int missionId) {
  Send("MissionFinish", Params({{"missionId", Text(missionId)}}));
}
void AnalyzeManager::MissionGetReward(int missionId) {
  Send("MissionGetReward", Params({{"missionId", Text(missionId)}}));
}
void AnalyzeManager::MissionGetRewardVideo(int missionId) {
  Send("MissionGetRewardVideo", Params({{"missionId", Text(missionId)}}));
}
// All three amounts go in one event under separate keys; the numbered variants below each send a
// single amount under "diamond".
void AnalyzeManager::PurchaseDiamondVideo(int diamond1, int diamond2, int diamond3) {
  Send("PurchaseDiamondVideo",
       Params({{"diamond1", Text(diamond1)}, {"diamond2", Text(diamond2)}, {"diamond3", Text(diamond3)}}));
}
void AnalyzeManager::PurchaseDiamondVideo1(int diamond) {
  Send("PurchaseDiamondVideo1", Params({{"diamond", Text(diamond)}}));
}
void AnalyzeManager::PurchaseDiamondVideo2(int diamond) {
  Send("PurchaseDiamondVideo2", Params({{"diamond", Text(diamond)}}));
}
void AnalyzeManager::PurchaseDiamondVideo3(int diamond) {
  Send("PurchaseDiamondVideo3", Params({{"diamond", Text(diamond)}}));
}

// Adverts, screens, sharing and time in the app.

void AnalyzeManager::ShowVedio(const std::string& path) {
  Send("ShowVedio", Params({{"path", path}}));
  // Both kinds of advert use SendADS, and the second argument, "video" here and "int" for
  // interstitials, separates them.
  SendReport([&](UrlController& u) { u.SendADS(path, "video"); });
}

// The count reaches analytics only; the data server gets the path and the kind.
void AnalyzeManager::ShowInterstitial(int times, const std::string& path) {
  Send("ShowInterstitial", Params({{"times", Text(times)}, {"path", path}}));
  SendReport([&](UrlController& u) { u.SendADS(path, "int"); });
}

void AnalyzeManager::LoadVideoAndFill(const std::string& path) {
  Send("LoadVideoAndFill", Params({{"path", path}}));
}
void AnalyzeManager::LoadVideoAndNoFill(const std::string& path) {
  Send("ShowVideoAndNoFill", Params({{"path", path}}));
}
void AnalyzeManager::UIViewOpen(const std::string& path) {
  Send("UIViewOpen", Params({{"path", path}}));
}
void AnalyzeManager::UIViewClose(const std::string& path) {
  Send("UIViewClose", Params({{"path", path}}));
}

void AnalyzeManager::ShareEvent(const std::string& _event, const std::string& _pos) {
  engine::log::Info("分享位置：{}", _pos);
  AnalyzeParams own;
  // The event argument serves as the key and the position as its value, under the fixed name
  // "ShareEvent". An argument equal to a common key would overwrite that key's value.
  own.Set(_event, _pos);
  Send("ShareEvent", own);
}

void AnalyzeManager::ShareSuccese() {
  Send("ShareSuccese");
}

// Turns a running stopwatch and its stored total into one report, clearing both through the
// references. A start above zero means the watch is running. With start 1000, a current time of
// 1090.7 and a total of 30, the sum is 120.7 and 120 is sent.
void AnalyzeManager::UploadTime(const char* name, double& start, double& total) {
  if (start > 0) {
    total += MergeUtils::GetCurrentTime() - start;
    // Stops the watch, so nothing more is counted until the caller's side sets a new start.
    start = 0;
  }
  int seconds = static_cast<int>(std::trunc(total));
  // Cleared before the zero check, so a stretch shorter than one second is discarded rather than
  // carried into the next upload; the fraction cut off above is lost too.
  total = 0;
  if (seconds == 0) return;
  // The SDK takes the duration as a separate number beside a fixed label, without the common keys.
  // The native side gets the number itself under "time", after the common keys.
  AnalyzeSdk::Instance().OnEventValue(name, {"time@使用时长"}, seconds);
  AnalyzeParams map = GetCommon(true);
  map.Set("time", seconds);
  AnalyzeSdk::Instance().FireBaseOnEvent(name, map);
}

// Main-screen and battle time have separate start and total pairs, so uploading one leaves the
// other running.
void AnalyzeManager::UploadMainTime() {
  UploadTime("UploadMainTime", GameGlobalData::_tempTimeMainStart, GameGlobalData::_tempTimeMain);
}

void AnalyzeManager::UploadBattleTime() {
  UploadTime("UploadBattleTime", GameGlobalData::_tempTimeGameStart, GameGlobalData::_tempTimeGame);
}

// Keys are compared exactly: "PlaneLv" here and "planelv" in SpaceResultGrade are different
// parameters.
void AnalyzeManager::FirstExitGame(int planeLv) {
  Send("FirstExitGame", Params({{"PlaneLv", Text(planeLv)}}));
}
// Receivers see the event string, not the method name, so renaming a method is harmless while
// changing the string starts a new event.
void AnalyzeManager::ShowVedioByNewGuide(const std::string& path) {
  Send("ShowVedioNewGuide", Params({{"path", path}}));
}
void AnalyzeManager::FirstMergePlane() {
  Send("MergePlaneNewGuide");
}
