#pragma once
// Least interface of the new-player guide that the main screen opens and answers, until the screen
// lands: its type, by which the screen framework finds it, and the steps it counts.
class NewPlayerGuideView {};

class NewPlayerGuideViewMediator {
 public:
  enum class GuideIndexType { BuyPlane = 0, Merge = 1, StartGame = 2 };
};
