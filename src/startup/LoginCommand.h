#pragma once
// The daily work when the main screen opens ("MAIN_LOGIN"), the airdrop gifts saved for the board
// ("PLANE_GIFT_AIRDROP_INIT") and the work after a return from the background
// ("MAIN_LOGIN_Background"). Made anew for each notification.
#include "engine/mvc/SimpleCommand.h"

class LoginCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification& n) override;

 private:
  void Login();
  void AirdropGifts();
  void BackFromBackground();
};
