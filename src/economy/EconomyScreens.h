#pragma once
// The screens the economy opens. They stand above it, so it opens them by the names they are
// registered under: their class names, as UIViewManager::KeyOf gives them.
namespace economy_screens {

inline constexpr const char* kGoldExchange = "GoldExchangeView";
inline constexpr const char* kNewPlane = "NewPlaneView";
inline constexpr const char* kPlaneUp = "PlaneUpView";
inline constexpr const char* kSupplyCrate = "SupplyCrateView";
inline constexpr const char* kAirdropObj = "AirdropObj";
inline constexpr const char* kGrade = "GradeView";
inline constexpr const char* kRewardTip = "RewardTipView";
inline constexpr const char* kWaitGuide = "WaitGuideView";

}  // namespace economy_screens
