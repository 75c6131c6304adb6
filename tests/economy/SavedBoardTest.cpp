// The saved board: what a save writes, what a new start reads back, and what it does with a saved
// board that is broken.
#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "economy/merge/PlaneCommonMGift.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"

namespace {

using board::BoardTest;
using board::G;

class SavedBoard : public BoardTest {
 protected:
  // Looked up through runtime_ on each call, because a restart replaces the runtime and a kept
  // reference would dangle.
  engine::PreferenceStore& Store() { return runtime_->Get<engine::PreferenceStore>(); }
  // An absent key reads as JSON null. A key holding an empty string would make the parse throw, so
  // such a value is read with GetString instead.
  nlohmann::json Saved(const char* key) { return nlohmann::json::parse(Store().GetString(key, "null")); }
};

TEST_F(SavedBoard, AFirstStartWritesPlaneOneOnSlotZeroAndLeavesTheCountsAbsent) {
  Build();
  EXPECT_EQ(Saved("MergeTargets"), nlohmann::json::parse(R"([{"placeIndex":0,"id":1}])"));
  // The default of "absent" tells a key written as an empty string from one never written; -1 does
  // the same for the count below.
  EXPECT_EQ(Store().GetString("MergeGifts", "absent"), "");
  EXPECT_EQ(Store().GetInt("MergePlaceCount", -1), -1);
  EXPECT_EQ(board().mergePrefs()->placeCount(), 6);
  EXPECT_EQ(board().mergePrefs()->LockPlaceCount(), 2);
}

// The planes are saved in the order they were spawned, not by slot, so slot 3 comes before slot 2,
// and the JSON comparison depends on that order. The one unlock opens slot 4 and leaves slot 5
// locked.
TEST_F(SavedBoard, ASaveAndARestartKeepPlanesSlotsLocksPricesAndTheTime) {
  Build();
  G::unlockID = 3;
  board().SpawnNewTarget(3, Slot(3));
  board().SpawnNewTarget(2, Slot(2));
  board().UnlockPlaceByAD();
  board().SetTargetCost(1, 100.0f);
  // Read back from the board, so the test compares the price before and after the restart and not
  // an assumed figure.
  float price = board().GetTargetCost(1);
  clock_->Advance(42.7);
  // The time is saved in whole seconds, cut and not rounded.
  double now = std::trunc(clock_->Now());
  GameDataManager::Instance().SaveData();
  EXPECT_EQ(
      Saved("MergeTargets"),
      nlohmann::json::parse(R"([{"placeIndex":0,"id":1},{"placeIndex":3,"id":3},{"placeIndex":2,"id":2}])"));
  EXPECT_EQ(Store().GetString("MergeOffline", ""), engine::FixedText(now, 0));
  Restart();
  EXPECT_EQ(IdOn(0), 1);
  EXPECT_EQ(IdOn(2), 2);
  EXPECT_EQ(IdOn(3), 3);
  EXPECT_FALSE(Slot(4).IsLock);
  EXPECT_TRUE(Slot(5).IsLock);
  EXPECT_FLOAT_EQ(board().GetTargetCost(1), price);
}

TEST_F(SavedBoard, ASoldPlaneIsNotSavedAgain) {
  Build();
  G::unlockID = 2;
  MergeTarget* p = board().SpawnNewTarget(1, Slot(1));
  // No frame runs between the removal and the save, so the save itself must leave out a plane that
  // is on its way off the board.
  board().Remove(*p);
  GameDataManager::Instance().SaveData();
  EXPECT_EQ(Saved("MergeTargets").size(), 1u);
}

TEST_F(SavedBoard, ABoardSavedWithoutPlanesStaysWithout) {
  // Must be stored before Build, which reads it. An empty array is a valid board, unlike an absent
  // key, which gives plane one on slot 0.
  Store().SetString("MergeTargets", "[]");
  Build();
  EXPECT_TRUE(board().targetMgr()->IsEmpty());
}

// One damaged save: the planes that must survive it, and a piece of the log line that must report
// it. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct Broken {
  const char* name;
  const char* saved;
  std::vector<std::pair<int, int>> kept;  // slot, plane
  const char* logged;
};

class BrokenBoard : public SavedBoard, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenBoard, LoadsWhatIsSoundAndDropsTheRest) {
  Store().SetString("MergeTargets", GetParam().saved);
  // Has to exist before Build, since the messages are written while the board loads.
  engine::log::LogCapture log;
  Build();
  for (auto [slot, plane] : GetParam().kept) EXPECT_EQ(IdOn(slot), plane) << "slot " << slot;
  // Equal sizes prove that nothing beyond the listed planes was loaded.
  EXPECT_EQ(board().targetMgr()->GetList().size(), GetParam().kept.size());
  EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BrokenBoard,
    ::testing::Values(Broken{"not_json", "[{\"placeIndex\":0,", {{0, 1}}, "is not a JSON array"},
                      Broken{"not_an_array", "{\"placeIndex\":0,\"id\":4}", {{0, 1}}, "is not a JSON array"},
                      Broken{"slot_out_of_range",
                             R"([{"placeIndex":2,"id":4},{"placeIndex":9,"id":5},{"placeIndex":-1,"id":5}])",
                             {{2, 4}},
                             "which the board does not have"},
                      Broken{"two_on_one_slot",
                             R"([{"placeIndex":1,"id":4},{"placeIndex":1,"id":6}])",
                             {{1, 4}},
                             "shares slot 1"},
                      Broken{"unknown_plane",
                             R"([{"placeIndex":0,"id":0},{"placeIndex":1,"id":51},{"placeIndex":2,"id":7}])",
                             {{2, 7}},
                             "is not a known plane"},
                      Broken{"fields_missing_or_not_whole",
                             R"([{"placeIndex":0},{"placeIndex":1.5,"id":2},"x",{"placeIndex":3,"id":3}])",
                             {{3, 3}},
                             "has no whole placeIndex and id"}),
    [](const auto& p) { return std::string(p.param.name); });

// Each gift tests one rule: the first claims slot 0, which the default plane holds; the second has
// an unknown kind; the third is sound and must stay. A place count of 40 falls back to 6.
TEST_F(SavedBoard, BrokenGiftsAndCountsFallBackAndKeepThePlanes) {
  Store().SetString("MergeTargets", MergePrefs::DefaultTargets());
  Store().SetString(
      "MergeGifts",
      R"([{"placeIndex":0,"id":1,"targetID":2},{"placeIndex":1,"id":9,"targetID":2},{"placeIndex":2,"id":1,"targetID":3}])");
  Store().SetInt("MergePlaceCount", 40);
  Store().SetFloat("MergeTargetsBuyCost1", -5.0f);
  engine::log::LogCapture log;
  Build();
  EXPECT_EQ(board().GetAllPlaces().size(), 6u);
  EXPECT_EQ(IdOn(0), 1) << "the plane keeps its slot";
  EXPECT_EQ(Slot(0).GetTarget<MergeGift>(), nullptr);
  EXPECT_EQ(Slot(1).GetTarget<MergeGift>(), nullptr) << "an unknown gift kind is dropped";
  ASSERT_NE(Slot(2).GetTarget<MergeGift>(), nullptr);
  EXPECT_EQ(Slot(2).GetTarget<MergeGift>()->targetID(), 3);
  EXPECT_FLOAT_EQ(board().GetTargetCost(1), 100.0f) << "a negative price is no price";
  // Replaced after the board was built: GetMergeGifts reads the store anew, and text that is not
  // JSON gives an empty list.
  Store().SetString("MergeGifts", "not json");
  EXPECT_TRUE(board().mergePrefs()->GetMergeGifts().empty());
}

// A box holding a plane the table does not have would open into the last plane and unlock it.
TEST_F(SavedBoard, ASavedGiftBoxOfAnUnknownPlaneIsDroppedAndUnlocksNothing) {
  const int planes = static_cast<int>(G::mergeTargetJson().size());
  // Plane ids run from 1 to the size of the table, so planes + 1 and 0 are the nearest ids outside
  // it on either side.
  for (int unknown : {999, planes + 1, 0, -3}) {
    SCOPED_TRACE(::testing::Message() << "box of plane " << unknown);
    // A new run on the same store, with nothing of the last one saved over it.
    runtime_.reset();
    ResetState();
    StartRun();
    Store().SetString("MergeTargets", MergePrefs::DefaultTargets());
    // The sound box on slot 2 is the control: its opening shows that the wait below was long
    // enough for the other to have opened too.
    Store().SetString("MergeGifts",
                      nlohmann::json::array({{{"placeIndex", 1}, {"id", 1}, {"targetID", unknown}},
                                             {{"placeIndex", 2}, {"id", 1}, {"targetID", 1}}})
                          .dump());
    engine::log::LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains("holds plane " + std::to_string(unknown))) << "the dropped box is reported";
    EXPECT_EQ(Slot(1).GetTarget<MergeGift>(), nullptr);
    ASSERT_NE(Slot(2).GetTarget<MergeGift>(), nullptr) << "a sound box stays";
    // The fall, the wait for this kind and a second more for the opening.
    Seconds(PlaneCommonMGift::kDropSeconds + board().giftData()[1].waitTime + 1);
    EXPECT_EQ(IdOn(1), 0);
    EXPECT_EQ(IdOn(2), 1) << "the sound box opened";
    // Plane 1 from the sound box unlocks nothing new, so a higher number could only come from the
    // unknown one.
    EXPECT_EQ(G::unlockID, 1);
    EXPECT_EQ(Store().GetInt("GameUnLockID", 1), 1);
    GameDataManager::Instance().SaveData();
    // One box was dropped and the other has opened, so the save writes an empty array.
    EXPECT_EQ(Saved("MergeGifts"), nlohmann::json::array());
  }
}

TEST_F(SavedBoard, AGiftBoxOpensIntoItsPlaneAndIsSavedUntilThen) {
  Build();
  // No slot is given; plane one holds slot 0, so the box goes to slot 1.
  board().SpawnNewGift(1, 4);
  GameDataManager::Instance().SaveData();
  EXPECT_EQ(Saved("MergeGifts"), nlohmann::json::parse(R"([{"placeIndex":1,"id":1,"targetID":4}])"));
  board().OnPause();
  Seconds(PlaneCommonMGift::kDropSeconds + board().giftData()[1].waitTime + 1);
  EXPECT_EQ(IdOn(1), 0) << "boxes wait while the board is paused";
  board().OnResume();
  // The wait starts over its full length: had the paused seconds counted, the plane would be there
  // by now.
  Seconds(board().giftData()[1].waitTime + 0.1);
  EXPECT_EQ(IdOn(1), 0) << "opening";
  Seconds(0.5);
  EXPECT_EQ(IdOn(1), 4);
  EXPECT_TRUE(board().giftMgr()->GetData().empty());
}

// The exact sequence is fixed here, not merely a sort by weight: the second Middle stands behind
// the first Low. The 99 matches no weight and is left out, so seven calls give six entries.
TEST_F(SavedBoard, TheGiftQueueKeepsItsOrder) {
  PlaneMGiftHelper h;
  for (int w : std::initializer_list<int>{PlaneMGiftHelper::Low, PlaneMGiftHelper::Height,
                                          PlaneMGiftHelper::Middle, PlaneMGiftHelper::Airdrop,
                                          PlaneMGiftHelper::Low, PlaneMGiftHelper::Middle, 99})
    h.AddCache(w);
  using W = PlaneMGiftHelper;
  EXPECT_EQ(h.weights(), (std::vector<int>{W::Airdrop, W::Height, W::Middle, W::Low, W::Middle, W::Low}));
}

}  // namespace
