#pragma once
// Creates the scene object "CallbackHandler" that the native side's messages are addressed to.
class SDKManager {
 public:
  SDKManager();
};
