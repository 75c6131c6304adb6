#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Singleton.h"

namespace {

// What each manager's construction and destruction did, in order.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// The constructor is private: only the base may make one.
class Counted : public Singleton<Counted> {
 public:
  static constexpr const char* kName = "Counted";
  int value = 0;

 private:
  friend Singleton<Counted>;
  Counted() { Trace().push_back("made Counted"); }
  ~Counted() { Trace().push_back("destroyed Counted"); }
};

}  // namespace

namespace Tindrel {
// A manager of the makers' own namespace, on that namespace's base.
class Gate : public Singleton<Gate> {
 public:
  static constexpr const char* kName = "Gate";
  int value = 0;

 private:
  friend Singleton<Gate>;
  Gate() { Trace().push_back("made Gate"); }
  ~Gate() { Trace().push_back("destroyed Gate"); }
};
}  // namespace Tindrel

namespace {

// Both bases promise the same: one instance made on first use, through a constructor that need not
// be public, kept until a reset.
template <class T>
class EitherBase : public ::testing::Test {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAll();
    Trace().clear();
  }
  void TearDown() override { SingletonRegistry::ResetAll(); }
  static std::string Made() { return std::string("made ") + T::kName; }
  static std::string Destroyed() { return std::string("destroyed ") + T::kName; }
};
using Managers = ::testing::Types<Counted, Tindrel::Gate>;
TYPED_TEST_SUITE(EitherBase, Managers);

TYPED_TEST(EitherBase, OneInstanceMadeOnFirstUseAndKeptUntilReset) {
  using T = TypeParam;
  EXPECT_FALSE(T::HasInstance());
  EXPECT_TRUE(Trace().empty()) << "nothing made before the first use";
  T::Instance().value = 7;
  EXPECT_EQ(&T::Instance(), &T::Instance());
  EXPECT_EQ(T::Instance().value, 7);
  EXPECT_EQ(Trace(), std::vector<std::string>{this->Made()});

  T::ResetForTests();
  EXPECT_EQ(Trace(), (std::vector<std::string>{this->Made(), this->Destroyed()}));
  EXPECT_FALSE(T::HasInstance());
  EXPECT_EQ(T::Instance().value, 0) << "a fresh one";
  T::ResetForTests();
  T::ResetForTests();  // nothing left to destroy
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{this->Made(), this->Destroyed(), this->Made(), this->Destroyed()}));
}

TYPED_TEST(EitherBase, ANewStartOfTheGameDestroysItLikeEveryOtherManager) {
  using T = TypeParam;
  T::Instance().value = 3;
  SingletonRegistry::ResetAll();
  EXPECT_FALSE(T::HasInstance());
  EXPECT_EQ(Trace(), (std::vector<std::string>{this->Made(), this->Destroyed()}));
  EXPECT_EQ(T::Instance().value, 0);
}

TEST(SingletonRegistry, ANewStartDestroysTheManagersOfBothBasesNewestFirst) {
  SingletonRegistry::ResetAll();
  Trace().clear();
  Counted::Instance();
  Tindrel::Gate::Instance();
  SingletonRegistry::ResetAll();
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"made Counted", "made Gate", "destroyed Gate", "destroyed Counted"}));
  SingletonRegistry::ResetAll();
  EXPECT_EQ(Trace().size(), 4u) << "nothing destroyed twice";
}

}  // namespace
