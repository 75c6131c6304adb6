/*
 * Keeps three saved view counters, addressed by pack index 1 to 3, and announces the diamonds when
 * one fills. LoadVideoTimes has to run before views are counted, or the first save would replace
 * the stored progress.
 */
#include "economy/VideoPackCounter.h"

#include <string>

#include "core/base/Notify.h"
#include "data/GamePrefsHelper.h"
#include "economy/CoinAnimArg.h"

namespace {
std::string Key(int index) {
  return "adsVideoTimes" + std::to_string(index);
}
}  // namespace

int* VideoPackCounter::Counter(int index) {
  // An unknown index gives null, which the setters test before writing; LoadVideoTimes passes only
  // 1 to 3 and needs no test.
  switch (index) {
    case 1:
      return &AdsVideoTimes1;
    case 2:
      return &AdsVideoTimes2;
    case 3:
      return &AdsVideoTimes3;
    default:
      return nullptr;
  }
}

int VideoPackCounter::Times(int index) const {
  return index == 1 ? AdsVideoTimes1 : index == 2 ? AdsVideoTimes2 : index == 3 ? AdsVideoTimes3 : 0;
}

void VideoPackCounter::LoadVideoTimes() {
  auto& prefs = GamePrefsHelper::Instance().prefs;
  for (int k = 1; k <= 3; ++k) *Counter(k) = prefs.GetIntInRange(Key(k), 0, 0, 1'000'000);
}

void VideoPackCounter::SaveVideoTimes(int index, int times) {
  GamePrefsHelper::Instance().prefs.SetInt(Key(index), times);
}

void VideoPackCounter::SetVideoTimes(int index, int value) {
  int* c = Counter(index);
  if (!c) return;
  *c = value;
  SaveVideoTimes(index, value);
}

void VideoPackCounter::AddVideoTimes(int index) {
  int* c = Counter(index);
  if (!c) return;
  int max = kMax[static_cast<std::size_t>(index - 1)];
  *c = *c < max ? *c + 1 : max;
  // A full count is not saved as such: for pack 1 the views 1 to 4 are stored, and the fifth sends
  // 80 diamonds and stores 0.
  if (*c < max) {
    SaveVideoTimes(index, *c);
    return;
  }
  notify::Send("DIAMOND_UPDATE_ANIM",
               CoinAnimArg{static_cast<double>(kDiamonds[static_cast<std::size_t>(index - 1)]), {0, 0}});
  SetVideoTimes(index, 0);
}

void VideoPackCounter::CountVideo() {
  for (int k = 1; k <= 3; ++k) AddVideoTimes(k);
}
