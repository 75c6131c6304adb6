#include "screens/idle/MainView.h"

#include <memory>

#include "core/ApplicationFacade.h"

void MainView::OnInit() {
  UIView::OnInit();
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<MainViewMediator>(this));
}

void MainView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator("MainViewMediator");
}

void MainViewMediator::HandleNotification(const engine::mvc::Notification& n) {
  if (n.name() != "MAIN_VIEW_INIT" || _isLogin) return;
  _isLogin = true;
  SendNotification("MAIN_LOGIN");
}
