#pragma once
// How an absence is counted: nothing below offlineMinTime, at most offlineMaxTime (unless the VIP
// level allows more), and offlineGiftCount boxes per offlineGiftDistance seconds counted, at most
// offlineGiftMaxCount times.
struct OfflineSetting {
  int offlineMinTime = 300;
  int offlineMaxTime = 3600;
  int offlineGiftDistance = 300;
  int offlineGiftCount = 1;
  int offlineGiftMaxCount = 4;
  bool isGift = true;
};
