// The red dots: one check a second of game time, five notifications each, from the features' state.
#include "DailyFixture.h"

namespace {

using daily::DailyTest;
using daily::G;
using NT = NoticeManager::NoticeType;

class NoticeDots : public DailyTest {
 protected:
  // Keeps the latest state of each dot, indexed by the notice type in the notification's body. The
  // count rises even when the body holds no such type, so a stray message would show in the
  // totals.
  struct Seen : engine::mvc::Mediator {
    Seen() : Mediator("NoticeRec") {}
    std::vector<std::string> ListNotificationInterests() const override {
      return {"NOTICE_SHOW", "NOTICE_SHOW_CLOSE"};
    }
    void HandleNotification(const engine::mvc::Notification& n) override {
      if (const auto* t = n.As<NT>()) last[static_cast<std::size_t>(*t)] = n.name() == "NOTICE_SHOW";
      ++count;
    }
    std::array<bool, 5> last{};
    int count = 0;
  };
  void SetUp() override {
    DailyTest::SetUp();
    auto s = std::make_unique<Seen>();
    // The facade takes ownership on the next line; this pointer only observes.
    seen = s.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(s));
  }
  Seen* seen = nullptr;
};

TEST_F(NoticeDots, EachSecondSendsFiveDotsFollowingTheFeatures) {
  auto& n = NoticeManager::Instance();
  ASSERT_TRUE(n.running()) << "started with the saved game";
  Seconds(0.9);
  EXPECT_EQ(seen->count, 0);
  G::luckDrawFreeCount = 2;
  G::FinishTaskTips = false;
  // Brings the game to 1.1 s, just past the first check at 1 s.
  Seconds(0.2);
  EXPECT_EQ(seen->count, 5);
  EXPECT_TRUE(seen->last[static_cast<int>(NT::SignIn)]);
  EXPECT_TRUE(seen->last[static_cast<int>(NT::LuckDraw)]);
  EXPECT_FALSE(seen->last[static_cast<int>(NT::DailyTask)]);
  Tindrel::SignInManager::Instance().Signin(1);
  G::luckDrawFreeCount = 0;
  G::FinishTaskTips = true;
  Seconds(1);
  EXPECT_EQ(seen->count, 10);
  EXPECT_FALSE(seen->last[static_cast<int>(NT::SignIn)]);
  EXPECT_FALSE(seen->last[static_cast<int>(NT::LuckDraw)]);
  EXPECT_TRUE(seen->last[static_cast<int>(NT::DailyTask)]);
  EXPECT_TRUE(n.IsShow(NT::DailyTask));
  // The reset lasts until the next check: FinishTaskTips is still true, so the dot comes back
  // below.
  n.ResetShow(NT::DailyTask);
  EXPECT_FALSE(n.IsShow(NT::DailyTask));
  n.Init();
  Seconds(1);
  // Three checks of five notifications make 15; a second timer would have made it 20.
  EXPECT_EQ(seen->count, 15) << "a second Init adds no timer";
  EXPECT_TRUE(n.IsShow(NT::DailyTask));
}

TEST_F(NoticeDots, APausedGameSendsNone) {
  // The frames still run for three seconds, but no game time passes for the check to count.
  engine::Runtime::Current().time().SetTimeScale(0);
  Seconds(3);
  EXPECT_EQ(seen->count, 0);
}

}  // namespace
