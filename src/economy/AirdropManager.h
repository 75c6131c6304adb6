#pragma once
// Airdrops. (Seam: the login and the return to the board arm them; the flyer arrives with the feature.)
#include "core/base/Singleton.h"

namespace Tindrel {

class AirdropManager : public Singleton<AirdropManager> {
 public:
  void InitAirdrop() {}

 private:
  friend Singleton<AirdropManager>;
  AirdropManager() = default;
};

}  // namespace Tindrel
