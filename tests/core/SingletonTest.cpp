/*
 * Checks, with a class that counts its constructions, that Singleton builds one instance on first
 * use and a fresh one after a reset.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"

namespace {

class Counter : public Singleton<Counter> {
 public:
  int value = 0;

 private:
  // Lets the base reach the private constructor and destructor.
  friend class Singleton<Counter>;
  Counter() { ++created; }
  ~Counter() = default;

 public:
  static inline int created = 0;
};

TEST(Singleton, FirstUseCreatesTheOneInstanceAndResetStartsAfresh) {
  Counter::ResetForTests();
  Counter::created = 0;
  Counter::Instance().value = 7;
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  EXPECT_EQ(Counter::Instance().value, 7);
  EXPECT_EQ(Counter::created, 1);
  Counter::ResetForTests();
  EXPECT_EQ(Counter::Instance().value, 0);
  EXPECT_EQ(Counter::created, 2);
}

}  // namespace
