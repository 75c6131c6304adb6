#pragma once
// Least interface of the new-player guide's mediator, until the guide lands: the steps that the
// screens report as done with "NEWPLAYERGUIDE_FINISH".
class NewPlayerGuideViewMediator {
 public:
  enum class GuideIndexType { BuyPlane = 0, Merge = 1, StartGame = 2 };
};
