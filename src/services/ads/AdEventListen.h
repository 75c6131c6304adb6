#pragma once
// The table through which an advert adapter reports the SDK's events to the game's listener. The
// adapter raises the fields on the SDK's thread; every field may be empty.
#include <functional>
#include <string>

struct AdEventListen {
  std::function<void(const std::string& id)> OnLoad;
  std::function<void(const std::string& id)> OnShow;
  std::function<void(const std::string& id)> OnClick;
  std::function<void(const std::string& id, const std::string& type, float amount)> OnReward;
  std::function<void(const std::string& id)> OnClose;
  std::function<void(const std::string& id, bool isReward)> OnCloseVideo;
  // A load failed.
  std::function<void(const std::string& id, const std::string& msg)> OnError;
  // A show or play failed: apart from load failures, so that only the show it belongs to hears of it.
  std::function<void(const std::string& id, const std::string& msg)> OnShowError;
};
