#pragma once
// The advert and analytics account: keys and placement ids. They come from the settings file and the
// environment only; they are never compiled in, logged or shown.
#include <string>

struct AdAccount {
  std::string appKey;            // setting "adAppKey", env VELMORA_AD_APP_KEY
  std::string appSecret;         // "adAppSecret", VELMORA_AD_APP_SECRET
  std::string interstitial;      // "adInterstitial", VELMORA_AD_INTERSTITIAL
  std::string video;             // "adVideo", VELMORA_AD_VIDEO
  std::string video2;            // "adVideo2", VELMORA_AD_VIDEO2
  std::string analyticsKey;      // "analyticsKey", VELMORA_ANALYTICS_KEY
  std::string analyticsChannel;  // "analyticsChannel", VELMORA_ANALYTICS_CHANNEL; "desktop" by default

  static AdAccount FromSettings();
  // Without every advert value the game runs with the SDKs off.
  bool complete() const;
};
