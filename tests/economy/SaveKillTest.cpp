// A save is one store transaction: a child process plays a board and saves in a loop and is killed
// with SIGKILL at many points, in the middle of the board's save as in the rest; each time the
// reopened store must hold one whole save, the last one committed, and the board built from it must
// be the board of that save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "engine/store/PreferenceStore.h"

using board::BoardTest;
using board::G;

namespace {

// Every saved value as a function of the generation g; lists change length, so a torn save of a list
// would show.
void ApplyGeneration(long g) {
  int i = static_cast<int>(g % 1000000);
  G::gold = static_cast<double>(g);
  G::diamond = static_cast<float>(i % 1000);
  G::unlockID = 3;  // only ever rises, so it is not a function of the generation
  G::planeID = 1 + (i + 1) % 3;
  G::isSound = i % 2 == 0;
  G::IsShake = i % 3 == 0;
  G::speedUpRate = 1.0f + static_cast<float>(i % 4);
  G::speedupTime = i * 0.25;
  G::levelID = i % 4;
  G::planeGift.assign(i % 5, 1 + i % 3);
  G::planeAirdropGift.assign((i + 2) % 5, 1 + (i + 1) % 3);
  G::goldLevelFreeCount = i % 7;
  G::goldLevelRefreshTime = 1767225600.0 + i;
  G::isFirstGoldLevel = i % 2 == 1;
  G::NewPlayerGuideIndex = i % 9 - 1;
  G::maxLevel = i;
  G::luckDrawFreeCount = i % 6;
  G::luckDrawRefreshTime = 1767225600.5 + i;
  G::sceneBoughtIDs.assign(i % 3, i % 2 ? 4 : 6);
  G::endlessLevelFreeCount = i % 8;
  G::endlessLevelVideoCount = i % 5;
  G::isFirstEndless = i % 4 == 0;
  G::endlessBestDistance = static_cast<float>(i % 5000);
  G::levelFailCount = i % 11;
  G::gradeGP = i % 5 == 0;
  G::MergeAutoTime = 1767225600 + i;
  G::IsAirPlaneFree = i % 2 == 0;
  G::IsSupplyBoxFree = i % 3 == 1;
  G::IsPlaneLveleUpFree = i % 4 == 2;
  G::venomLevelID = i % 3;
  G::WeaponID = i % 6 - 1;
  G::WeaponRangeLevels.clear();
  G::WeaponPowerLevels.clear();
  for (int w = 0; w < 5; ++w) {
    G::WeaponRangeLevels.push_back((i + w) % 10);
    G::WeaponPowerLevels.push_back((i + 2 * w) % 10);
  }
  // Once used, a try-out stays used in the store, so these too are fixed.
  G::FirstUseMax = 1;
  G::FirstUseWingman = 2;
  G::CurMapKillCount.clear();
  G::CurMapRewardId.clear();
  G::MapArriveMax.clear();
  G::KillType.clear();
  for (int m = 0; m < 11; ++m) {
    G::CurMapKillCount.push_back(i + m);
    G::CurMapRewardId.push_back((i + m) % 3);
    G::MapArriveMax.push_back((i + m) % 2);
    G::KillType.push_back((i + m) % 5 - 1);
  }
  G::CurMapRewardType = i % 2;
}

nlohmann::json SavedState() {
  return {G::gold,
          G::diamond,
          G::unlockID,
          G::planeID,
          G::isSound,
          G::IsShake,
          G::speedUpRate,
          G::speedupTime,
          G::levelID,
          G::planeGift,
          G::planeAirdropGift,
          G::goldLevelFreeCount,
          G::goldLevelRefreshTime,
          G::isFirstGoldLevel,
          G::NewPlayerGuideIndex,
          G::maxLevel,
          G::luckDrawFreeCount,
          G::luckDrawRefreshTime,
          G::sceneBoughtIDs,
          G::endlessLevelFreeCount,
          G::endlessLevelVideoCount,
          G::isFirstEndless,
          G::endlessBestDistance,
          G::levelFailCount,
          G::gradeGP,
          G::MergeAutoTime,
          G::IsAirPlaneFree,
          G::IsSupplyBoxFree,
          G::IsPlaneLveleUpFree,
          G::venomLevelID,
          G::WeaponID,
          G::WeaponRangeLevels,
          G::WeaponPowerLevels,
          G::FirstUseMax,
          G::FirstUseWingman,
          G::CurMapKillCount,
          G::CurMapRewardId,
          G::MapArriveMax,
          G::KillType,
          G::CurMapRewardType};
}

// The board of generation g: on each of the four open slots a plane, a gift box or nothing, so that
// the lists change length; the locked-slot count and the time of the save follow g as well.
constexpr int kOpenSlots = 4;
int PlaneOf(long g, int slot) {
  long k = g + slot;
  return k % 3 == 0 ? 0 : 1 + static_cast<int>(k % 5);
}
int GiftPlaneOf(long g, int slot) {
  return slot == 3 && g % 2 == 0 ? 1 + static_cast<int>(g % 4) : 0;
}
int LockedOf(long g) {
  return static_cast<int>(g % 3);
}

class SaveKill : public BoardTest {
 protected:
  static constexpr int kGiftKind = 1;  // waits 5 s before it opens: never within one generation

  void ApplyBoard(long g) {
    for (MergeTarget* p : board().targetMgr()->GetList())
      if (!p->isDirty) board().Remove(*p);
    for (MergeGift* gift : board().giftMgr()->gifts()) board().giftMgr()->OnDestroy(*gift);
    Frames(1);  // the removed planes and boxes leave the board
    for (int s = 0; s < kOpenSlots; ++s) {
      if (int gift = GiftPlaneOf(g, s)) {
        board().SpawnNewGift(Slot(s), kGiftKind, gift);
      } else if (int id = PlaneOf(g, s)) {
        board().SpawnNewTarget(id, Slot(s));
      }
    }
    board().mergePrefs()->SetLockPlaceCountValue(LockedOf(g));
    clock_->Set(kStart + static_cast<double>(g));
  }

  // The board built from the store is the board of generation g.
  void ExpectBoardOf(long g, int kill) {
    for (int s = 0; s < kOpenSlots; ++s) {
      EXPECT_EQ(IdOn(s), GiftPlaneOf(g, s) ? 0 : PlaneOf(g, s)) << "kill " << kill << ", slot " << s;
      MergeGift* gift = Slot(s).GetTarget<MergeGift>();
      EXPECT_EQ(gift ? gift->targetID() : 0, GiftPlaneOf(g, s)) << "kill " << kill << ", slot " << s;
    }
    EXPECT_EQ(board().mergePrefs()->LockPlaceCount(), LockedOf(g)) << "kill " << kill;
    EXPECT_EQ(board().mergePrefs()->GetOfflineTime(), kStart + static_cast<double>(g)) << "kill " << kill;
  }

  // The child: builds the board, then saves generation after generation until it is killed; tells
  // the parent after its first commit.
  [[noreturn]] void SaveForever(long firstGeneration, int readyFd) {
    try {
      StartRun();  // the child's own engine, with its own connection to the store
      Build();
      for (long g = firstGeneration;; ++g) {
        ApplyGeneration(g);
        ApplyBoard(g);
        GameDataManager::Instance().SaveData();
        if (g == firstGeneration) {
          char ready = 1;
          if (write(readyFd, &ready, 1) != 1) _exit(3);
        }
      }
    } catch (...) {
      _exit(2);
    }
  }
};

TEST_F(SaveKill, AKilledSaveLeavesThePreviousSaveWholeBoardIncluded) {
  constexpr int kKills = 40;
  constexpr long kGenerationsPerChild = 1000000;
  engine::Random delays(77);
  long lastSeen = 0;
  for (int k = 1; k <= kKills; ++k) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    long first = k * kGenerationsPerChild;
    // The store's connection must not cross the fork: end this run first.
    runtime_.reset();
    ResetState();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SaveForever(first, pipeFds[1]);
    }
    close(pipeFds[1]);
    char ready = 0;
    ssize_t got = read(pipeFds[0], &ready, 1);
    close(pipeFds[0]);
    // Kill the child somewhere in its next saves: before, inside or after a transaction, the board's
    // part of it included.
    usleep(static_cast<useconds_t>(delays.Range(0, 4000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child failed before its first save, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    StartRun();
    Build();
    nlohmann::json loaded = SavedState();
    long generation = static_cast<long>(G::gold);
    ASSERT_GE(generation, first) << "kill " << k << ": a save of this child was committed";
    ASSERT_LT(generation, first + kGenerationsPerChild);
    ASSERT_GT(generation, lastSeen);
    ExpectBoardOf(generation, k);
    ApplyGeneration(generation);
    ASSERT_EQ(loaded, SavedState()) << "kill " << k << ": the store mixes saves (generation " << generation
                                    << ")";
    lastSeen = generation;
  }
}

}  // namespace
