// What the outside world sends the game: the server time, the native side's messages and the
// advert network's events. Whatever arrives, in whatever order, the game keeps a usable time and
// answers each advert show at most once.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/device/SimulatedAdNetwork.h"
#include "engine/settings/DataDir.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzTargets.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/AnalyzeSdk.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SdkUtils.h"
#include "support/ServiceState.h"
#include "support/TempDir.h"

namespace {

// The time is set to a known value before each input, so a text that changes nothing still leaves
// a usable time and no input depends on the one before. The finite check is what refuses NaN and
// infinity.
fuzz::Registrar serverTime("server_time", [](std::string_view text) {
  GameGlobalData::serverTime = 1'700'000'000;
  CallbackHandler::GetServerTimeCallback(std::string(text));
  double t = GameGlobalData::serverTime;
  fuzz::Require(std::isfinite(t) && t >= 0, "the server time became unusable");
});

using engine::device::AdEvent;
using engine::device::AdEventKind;
using engine::device::AdFormat;

void ResetServices() {
  support::ResetServiceManagers();
}

// A placement the game knows, or any text.
std::string Placement(fuzz::ByteReader& in) {
  // An exhausted input draws 0 and so gives "v1".
  switch (in.InRange<int>(0, 3)) {
    case 0:
      return "v1";
    case 1:
      return "v2";
    case 2:
      return "inter";
    default:
      return in.Text(16);
  }
}

fuzz::Registrar adEvents("ad_events", [](std::string_view bytes) {
  // Static, so all inputs of one process share this directory.
  static TempDir dir;
  engine::SetDataDir(dir.path());
  ResetServices();
  auto rt = std::make_unique<engine::Runtime>();
  rt->SetClock(std::make_unique<engine::ManualClock>(1'700'000'000));
  auto& network = rt->Get<engine::device::SimulatedAdNetwork>();
  fuzz::ByteReader in(bytes);
  // Values in braces are read left to right, which fixes the bytes each setting takes.
  network.Configure({in.Fraction(), 0.0, in.Flag(), in.Flag(), in.Flag()});
  AdManager::Instance().StartUp(false, support::TestAdAccount());
  // Two rounds, so that network work started by the first frame is also waited for and gets a
  // frame to be delivered in.
  auto settle = [&] {
    for (int i = 0; i < 2; ++i) {
      network.WaitIdle();
      rt->StepFrames(1);
    }
  };
  settle();

  // How often each show was answered.
  auto answers = std::make_shared<std::vector<int>>();
  int steps = 0;
  // The cap of 64 steps bounds the time one long input can take.
  while (in.remaining() > 0 && steps++ < 64) {
    int op = in.InRange<int>(0, 9);
    if (op == 0 || op == 1) {
      // The callback keeps an index and a share of the vector: a pointer to the element would
      // dangle once push_back reallocates, and a late answer still finds its counter.
      std::size_t show = answers->size();
      answers->push_back(0);
      auto done = [answers, show](bool) { (*answers)[show] += 1; };
      if (op == 0)
        AdManager::Instance().ShowVideo(Placement(in), in.Text(8), done);
      else
        AdManager::Instance().ShowInterstitial(Placement(in), in.Text(8), done);
    } else {
      // The other eight of ten draws send an event that need not match any show in progress, with
      // any format, placement and code.
      AdFormat format = in.Flag() ? AdFormat::Video : AdFormat::Interstitial;
      auto kind = static_cast<AdEventKind>(in.InRange<int>(0, static_cast<int>(AdEventKind::Closed)));
      std::string placement = Placement(in);
      bool rewarded = in.Flag();
      int code = in.Whole<int>();
      network.Emit(AdEvent(format, kind, placement, rewarded, code, in.Text(32)));
    }
    settle();
    // Checked after every step, so a failure points at the step that caused it. A show still
    // without an answer is allowed.
    for (int n : *answers) fuzz::Require(n <= 1, "an advert show was answered more than once");
  }
  // The runtime goes first, while the managers and the data directory it was used with are still
  // in place.
  rt.reset();
  ResetServices();
  engine::SetDataDir({});
});

}  // namespace
