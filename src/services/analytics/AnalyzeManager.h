#pragma once
// The catalogue of analytics events, one operation per event. Every event carries the current gold,
// diamonds and virus level ("gold", "diamond", "level") before its own keys, and goes to the
// analytics SDK and to the native side; a few are also reported to the data server. Main thread.
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "services/analytics/AnalyzeParams.h"

class AnalyzeManager : public Singleton<AnalyzeManager> {
 public:
  // Battles.
  void StartLevel();
  void EndLevel(bool succ);
  void FailLevel();
  void NormalBattleEnter(int id);
  void NormalBattleFail(int id);
  void NormalBattleWin(int id, int cubeNum, int goldTimes, int diamondTimes, int planeGiftTimes);
  void NormalBattleVenomWin(int id);
  void GoldBattleOver(int time);
  void SpaceResultTime(int time);
  void SpaceResultDistance(float distance);
  void SpaceResultGrade(int planeLv);
  void NormalBattleRevive(int id);
  void GoldBattleRevive(int reviveTimes);
  void SpaceRevive();
  void ResultReward(int id, bool isWin, float diamondNum, int planeGiftNum);
  void ResultRewardFor3(int id, bool isWin, float diamondNum, int planeGiftNum);
  void ResultRewardFor6(int id, bool isWin, float diamondNum, int planeGiftNum);
  void GoldBattleResult();
  void GoldBattleResultFor3();
  void SpaceResultReward();
  void SpaceResultFor3();
  void GoldBattleEnterFree(int curTimes);
  void GoldBattleEnterVedio(int curTimes);
  void SpaceEnterFree(int times);
  void SpaceEnterAD(int times);
  void TryOutWeaponShow(int weaponId, int failedTimes);
  void TryOutWeaponFree(int weaponId, int failedTimes);
  void TryOutWeaponVideo(int weaponId, int failedTimes);
  void TryOutPartnerShow(int failedTimes);
  void TryOutPartnerFree(int failedTimes);
  void TryOutPartnerVideo(int failedTimes);
  void WeaponUnlock(int weaponId);
  void WeaponUpRateNor(int weaponId, int weaponCurLv);
  void WeaponUpRateVideo(int weaponId, int weaponCurLv);
  void WeaponUpPowerNor(int weaponId, int weaponCurLv);
  void WeaponUpPowerVideo(int weaponId, int weaponCurLv);
  void MapVenomReward(int indexId, float num);
  void MapVenomRewardVideo(int indexId, float num);
  // Posts the level report of a battle's result to the data server (no analytics event).
  void EndLevelAndSendDataServer(int lvId, bool isSuc, bool isRevive, int maxWeapon, int partner,
                                 long long battleTime);

  // The idle side.
  void AirdropClick();
  void AirdropReward(int id);
  void UnLockNewPlane(int id);
  void ShopBuyByGold(int id);
  void ShopBuyByADS(int id);
  void ShopBuyByDiamond(int id);
  void SelectPlane(int id);
  void Offline();
  void OfflineOf3();
  void SpeedUpDiamond();
  void SpeedUpADS();
  void GoldExchangeVedio();
  void GoldExchangeDiamond1();
  void GoldExchangeDiamond2();
  void GoldExchangeDiamond3();
  void UnlockPlaceVedio();
  void PlaneUpShow();
  void PlaneUpVedio();
  void SupplyDiamond();
  void SupplyVedio();
  void LuckDraw();
  void SignIn(int day);
  void SignInVedio(int day);
  void SceneBuy(int id);
  void VideoAddDiamond();
  void AutoMergeDiamond();
  void AutoMergeVideo();
  void AutoMergeFree();
  void MissionFinish(int missionId);
  void MissionGetReward(int missionId);
  void MissionGetRewardVideo(int missionId);
  void PurchaseDiamondVideo(int diamond1, int diamond2, int diamond3);
  void PurchaseDiamondVideo1(int diamond);
  void PurchaseDiamondVideo2(int diamond);
  void PurchaseDiamondVideo3(int diamond);

  // Adverts, screens, sharing and time in the app.
  void ShowVedio(const std::string& path);
  void ShowInterstitial(int times, const std::string& path);
  void LoadVideoAndFill(const std::string& path);
  void LoadVideoAndNoFill(const std::string& path);
  void UIViewOpen(const std::string& path);
  void UIViewClose(const std::string& path);
  void ShareEvent(const std::string& _event, const std::string& _pos);
  void ShareSuccese();
  void UploadMainTime();
  void UploadBattleTime();
  void FirstExitGame(int planeLv);
  void ShowVedioByNewGuide(const std::string& path);
  void FirstMergePlane();

  // A new map; with the common keys when asked (every event asks).
  AnalyzeParams GetCommon(bool withCommon = true) const;
  int GetCurLv() const;
  // Each entry as key + "@" + value, in order; nothing is escaped.
  static std::vector<std::string> ParseList(const AnalyzeParams& map);

 private:
  friend Singleton<AnalyzeManager>;
  AnalyzeManager() = default;

  // The standard event: the common keys and `own`, to the SDK and to the native side.
  void Send(const std::string& name, const AnalyzeParams& own = {});
  // A battle-number event that also raises `prefix` + the level number (1 to 100) on the SDK.
  void SendWithLevelNumber(const std::string& name, const std::string& prefix, int id);
  void UploadTime(const char* name, double& start, double& total);
};
