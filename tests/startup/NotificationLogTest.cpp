// The runner's record of notification names is kept only when asked for: it only grows, and a
// windowed session never dumps it.
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "app/NotificationLog.h"
#include "engine/settings/DataDir.h"
#include "support/TempDir.h"

namespace {

struct Case {
  const char* name;
  bool logNotifications;
};

class NotificationLogKept : public ::testing::TestWithParam<Case> {
 protected:
  NotificationLogKept() { engine::SetDataDir(dir.path()); }
  ~NotificationLogKept() override { engine::SetDataDir({}); }
  TempDir dir;
};

TEST_P(NotificationLogKept, OnlyWhenTheHostIsAskedToKeepIt) {
  app::HostConfig cfg;
  cfg.startTime = 1800014400;
  cfg.utcOffset = 0;
  cfg.logNotifications = GetParam().logNotifications;
  app::GameHost host(cfg);
  host.Start();
  host.Frames(240);  // through the loading scene, which sends notifications on its way
  auto* log = host.runtime().Find<app::NotificationLog>();
  if (GetParam().logNotifications) {
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->names().empty());
  } else {
    EXPECT_EQ(log, nullptr);
  }
  host.Quit();
}

INSTANTIATE_TEST_SUITE_P(Hosts, NotificationLogKept,
                         ::testing::Values(Case{"Runner", true}, Case{"Windowed", false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
