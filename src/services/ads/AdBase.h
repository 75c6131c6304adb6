#pragma once
// Base of the advert adapters: the SDK behind the game's adverts. Every operation has a base
// behaviour (a debug log line, or nothing) that an adapter keeps unless it overrides it. The show
// operations answer with the placement the SDK was asked to play, which may be another one than
// requested when the adapter falls back.
#include <functional>
#include <string>

#include "services/ads/AdArgs.h"

class AdBase {
 public:
  using InitCallback = std::function<void(bool success, const std::string& message)>;

  virtual ~AdBase() = default;
  virtual void Init(const AdArgs& args, InitCallback callback);
  virtual void LoadInterstitial(const std::string& id);
  virtual void LoadVideo(const std::string& id);
  virtual std::string ShowInterstitial(const std::string& id, const std::string& scene);
  virtual std::string ShowVideo(const std::string& id, const std::string& scene);
  virtual void SetDebug(bool isDebug) { _isDebug = isDebug; }
  virtual bool IsLoad(const std::string& id) { return false; }

 protected:
  bool _isDebug = false;
};
