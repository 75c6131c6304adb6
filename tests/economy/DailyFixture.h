#pragma once
// The board world of BoardFixture with the daily features reset around each test, a die whose
// throws a test can set, and a time of day on a zone of the test's choosing.
#include <deque>

#include "BoardFixture.h"
#include "core/base/DateTime.h"
#include "economy/DailyTaskHandle.h"
#include "economy/GoldLevelProxy.h"
#include "economy/GradeManager.h"
#include "economy/LuckDrawManager.h"
#include "economy/LuckDrawProxy.h"
#include "economy/NoticeManager.h"
#include "economy/SignInManager.h"
#include "economy/TimeRefreshTask.h"
#include "economy/VideoPackCounter.h"
#include "economy/VipManager.h"
#include "engine/time/Random.h"

namespace daily {

using board::G;

// Integer throws come from `next` while it holds any, else from the seeded die.
class SetDie : public engine::Random {
 public:
  SetDie() : engine::Random(5) {}
  int Range(int min, int maxExclusive) override {
    if (next.empty()) return engine::Random::Range(min, maxExclusive);
    int v = next.front();
    next.pop_front();
    return v;
  }
  std::deque<int> next;
};

inline void ResetDaily() {
  Tindrel::SignInManager::ResetForTests();
  Tindrel::TimeRefreshTask::ResetForTests();
  Tindrel::TimeRefreshTask::refreshTime = 0;
  Tindrel::GradeManager::ResetForTests();
  DailyTaskHandle::ResetForTests();
  NoticeManager::ResetForTests();
  VipManager::ResetForTests();
  VideoPackCounter::ResetForTests();
  LuckDrawManager::ResetForTests();
}

class DailyTest : public board::BoardTest {
 protected:
  void SetUp() override {
    ResetDaily();
    BoardTest::SetUp();
    auto die = std::make_unique<SetDie>();
    die_ = die.get();
    runtime_->SetRandom(std::move(die));
    Build();
  }
  void TearDown() override {
    BoardTest::TearDown();
    ResetDaily();
  }
  // The clock at that local date-time on a zone `offset` seconds east of universal time.
  void At(int year, int month, int day, int hour, int minute, double second = 0, int offset = 0) {
    clock_->SetUtcOffset(offset);
    clock_->Set(DateTime::FromCivil(year, month, day, hour, minute, second).SecondsSince1970() - offset);
  }
  GamePrefs& prefs() { return GamePrefsHelper::Instance().prefs; }
  template <class P>
  P& Proxy(const char* name) {
    auto* p = ApplicationFacade::Instance().RetrieveProxy<P>(name);
    EXPECT_NE(p, nullptr) << name;
    return *p;
  }
  LuckDrawProxy& luck() { return Proxy<LuckDrawProxy>("LuckDrawProxy"); }
  GoldLevelProxy& goldLevel() { return Proxy<GoldLevelProxy>("GoldLevelProxy"); }
  double Now() const { return clock_->Now(); }

  SetDie* die_ = nullptr;
};

}  // namespace daily
