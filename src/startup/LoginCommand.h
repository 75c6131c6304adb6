#pragma once
// The daily work when the main screen opens ("MAIN_LOGIN"), the airdrop gifts saved for the board
// ("PLANE_GIFT_AIRDROP_INIT") and the work after a return from the background
// ("MAIN_LOGIN_Background"). Made anew for each notification.
#include <string>
#include <vector>

#include "engine/mvc/SimpleCommand.h"

template <class... Self>
class NameDispatch;

class LoginCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification& n) override;
  // The notification names it answers, each with its handler.
  static std::vector<std::string> Names();

 private:
  static const NameDispatch<LoginCommand>& Cases();
  void Login();
  void AirdropGifts();
  void BackFromBackground();
};
