// The widget holders of the daily popups: sign-in, daily tasks and their rows, the luck wheel and
// the diamond shop, VIP and rating.
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "screens/idle/DailyTaskView.h"
#include "screens/idle/GradeView.h"
#include "screens/idle/IdleScreenTypes.h"
#include "screens/idle/LuckDrawView.h"
#include "screens/idle/PurchaseView.h"
#include "screens/idle/SignInView.h"
#include "screens/idle/VipView.h"

void RegisterDailyScreenTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  auto none = [](engine::Component&, const nlohmann::json& j) { engine::props::CheckKeys(j, {}); };
  reg.Register<SignInComponent>("SignInComponent").Props(none);
  reg.Register<DailyTaskViewComponent>("DailyTaskViewComponent").Props(none);
  reg.Register<UITaskItem>("UITaskItem").Props(none);
  reg.Register<LuckDrawViewComponent>("LuckDrawViewComponent").Props(none);
  reg.Register<PurchaseComponent>("PurchaseComponent").Props(none);
  reg.Register<VipComponent>("VipComponent").Props(none);
  reg.Register<GradeComponent>("GradeComponent").Props(none);
}
