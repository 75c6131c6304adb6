#include <gtest/gtest.h>

#include "core/base/Singleton.h"

namespace {

// The constructor is private: only the base may make one.
class Counted : public Singleton<Counted> {
 public:
  static inline int made = 0;
  static inline int destroyed = 0;
  int value = 0;

 private:
  friend Singleton<Counted>;
  Counted() { ++made; }
  ~Counted() { ++destroyed; }
};

}  // namespace

namespace Tindrel {
class Gate : public Singleton<Gate> {
  friend Singleton<Gate>;
  Gate() = default;

 public:
  int opened = 0;
};
}  // namespace Tindrel

TEST(Singleton, MadeOnFirstUseAndKeptUntilReset) {
  Counted::ResetForTests();
  Counted::made = Counted::destroyed = 0;

  EXPECT_EQ(Counted::made, 0);
  Counted::Instance().value = 7;
  EXPECT_EQ(&Counted::Instance(), &Singleton<Counted>::Instance());
  EXPECT_EQ(Counted::Instance().value, 7);
  EXPECT_EQ(Counted::made, 1);

  Counted::ResetForTests();
  EXPECT_EQ(Counted::destroyed, 1);
  EXPECT_EQ(Counted::Instance().value, 0);
  EXPECT_EQ(Counted::made, 2);

  Counted::ResetForTests();
  Counted::ResetForTests();  // nothing left to destroy
  EXPECT_EQ(Counted::destroyed, 2);
}

TEST(Singleton, TheTindrelBaseBehavesTheSame) {
  Tindrel::Gate::ResetForTests();
  Tindrel::Gate::Instance().opened = 3;
  EXPECT_EQ(Tindrel::Singleton<Tindrel::Gate>::Instance().opened, 3);
  Tindrel::Gate::ResetForTests();
  EXPECT_EQ(Tindrel::Gate::Instance().opened, 0);
  Tindrel::Gate::ResetForTests();
}
