/*
 * Plain carrier filled by AdManager's registration steps and read by an adapter's Init, so the
 * listener tables must be set beforehand.
 */
#pragma once
// Start-up arguments handed to the advert adapter.
#include <string>
#include <vector>

#include "services/ads/AdEventListen.h"

struct AdArgs {
  std::string Appkey;
  std::string Appsecret;
  std::string Appchannel;
  std::string UMKey;
  std::vector<std::string> InterstitialIDs;
  std::vector<std::string> VideoIDs;
  AdEventListen InterstitialEvent;
  AdEventListen VideoEvent;
};
