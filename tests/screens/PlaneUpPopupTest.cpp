#include "PopupFixture.h"
#include "data/GameDataHelper.h"
#include "economy/PlaneUpManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using G = GameGlobalData;

class PlaneUpPopup : public idletest::PopupFixture {
 protected:
  PlaneUpPopup() {
    Register<PlaneUpView>();
    G::unlockID = 12;
    G::IsPlaneLveleUpFree = true;
    OnlyPlane(12);
  }
  static void Open(int id) { UIViewManager::Instance().ShowView<PlaneUpView>("PLANE_UP_VIEW_INIT", id); }
  PlaneUpComponent& c() { return *Registered<PlaneUpView>()->component; }
  PlaneUpViewMediator* mediator() {
    return ApplicationFacade::Instance().RetrieveMediator<PlaneUpViewMediator>(PlaneUpViewMediator::NAME);
  }
  static std::string Lv(int id) {
    return "LV." + std::to_string(GameDataHelper::Instance().GetPlaneStruct(id).Level);
  }
  static const std::list<PlaneMGiftHelper::Entry>& Queue() {
    return MergeSystem::Instance().giftMgr()->giftHelper()->cacheList();
  }
};

// The first offer is free and reports no video; the next needs one. The offer is t + 4, at most
// unlockID - 2; the reward is a box holding the offered plane.
TEST_F(PlaneUpPopup, TheFreeOfferThenAVideoOfferEachPlaceTheHigherPlane) {
  Open(3);
  ASSERT_TRUE(mediator()->isInit());
  EXPECT_TRUE(DimmerOn());
  EXPECT_EQ(c().txtCur->text(), Lv(3));
  EXPECT_EQ(c().txtNext->text(), Lv(7));
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_vedioFree);
  EXPECT_FALSE(c().AdIcon->object().activeSelf()) << "the free offer shows no video icon";
  c().ads->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(7), 1);
  EXPECT_EQ(BoxesHolding(3), 0);
  EXPECT_FALSE(G::IsPlaneLveleUpFree);
  EXPECT_FALSE(mediator()->isInit());
  EXPECT_FALSE(DimmerOn());

  Open(8);
  EXPECT_EQ(c().txtNext->text(), Lv(10)) << "12 - 2";
  EXPECT_TRUE(c().AdIcon->object().activeSelf());
  c().ads->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(10), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"PlaneUpShow", "PlaneUpVedio", "PlaneUpShow", "PlaneUpVedio",
                                                "ShowVedio:planeUp"}))
      << "only the watched video is reported as one";
}

TEST_F(PlaneUpPopup, TheCloseAndAVideoWithoutRewardKeepThePlaneAtHand) {
  G::IsPlaneLveleUpFree = false;
  PlaneUpManager::Instance().curMergeTimes = 5;
  Open(3);
  EXPECT_EQ(PlaneUpManager::Instance().curMergeTimes, 0) << "an offer starts the merge count again";
  mediator()->ADSCallback(false);
  EXPECT_TRUE(mediator()->isInit()) << "no reward: the offer stays";
  EXPECT_EQ(BoxesHolding(3) + BoxesHolding(7), 0);
  c().close->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(3), 1);
  EXPECT_EQ(BoxesHolding(7), 0);
  EXPECT_FALSE(mediator()->isInit());
  EXPECT_EQ(mediator()->planeAtHand(), 0);
}

// A plane arriving while the popup is open is placed at once; the open offer keeps its own plane.
TEST_F(PlaneUpPopup, ASecondPlaneWhileOpenIsPlacedAndTheOfferKeepsItsOwn) {
  Open(3);
  Open(5);
  EXPECT_EQ(BoxesHolding(5), 1);
  EXPECT_EQ(mediator()->planeAtHand(), 3);
  EXPECT_EQ(c().txtNext->text(), Lv(7));
  c().close->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(3), 1);
  EXPECT_EQ(BoxesHolding(5), 1);
}

// An offer that is not higher than the plane at hand is no offer: no popup, the plane is placed.
TEST_F(PlaneUpPopup, AnOfferNoHigherThanThePlaneSkipsThePopup) {
  for (int t : {10, 11}) {
    SCOPED_TRACE(t);
    Open(t);
    EXPECT_FALSE(mediator()->isInit());
    EXPECT_FALSE(Registered<PlaneUpView>()->Root()->activeSelf());
    EXPECT_EQ(BoxesHolding(t), 1);
  }
  EXPECT_EQ(CountEvent("PlaneUpShow"), 0);
}

// On a full board every plane the popup hands over waits in the queue, each entry with its own plane.
TEST_F(PlaneUpPopup, OnAFullBoardEachPlaneWaitsInTheQueueHoldingItsPlane) {
  FillBoard();
  std::size_t before = Queued();
  Open(3);
  Open(4);
  c().ads->onClick.Invoke();
  ASSERT_EQ(Queued(), before + 2);
  std::vector<int> planes;
  for (const auto& e : Queue())
    if (e.weight == PlaneMGiftHelper::PlaneUp) planes.push_back(e.plane);
  EXPECT_EQ(planes, (std::vector<int>{7, 4})) << "newest first";
}

}  // namespace
