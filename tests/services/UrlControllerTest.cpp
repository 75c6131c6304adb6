// The five data-server reports against a real HTTP server on loopback.
#include <gtest/gtest.h>

#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "services/ServicesFixture.h"
#include "services/UrlController.h"
#include "support/LoopbackServer.h"

using engine::net::FormFields;
using testing_support::LoopbackServer;

namespace {

// The fields that open each report's form. FormFields keeps its order and the tests compare whole
// lists, so swapping two entries here would fail every field comparison.
FormFields Common() {
  return {{"mac", engine::device::DeviceInfo::UniqueId()},
          {"gameName", "Velmora"},
          {"version", engine::device::DeviceInfo::Version()}};
}

// Appends a report's own fields after the three common ones, so the first of them sits at index 3.
// ShownAdvertsAreReportedWithTheirKind reads that index directly.
FormFields With(FormFields more) {
  FormFields all = Common();
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

}  // namespace

class ThreadedDataServer : public ServicesFixture {
 protected:
  // Init takes the address from the settings, so the loopback address has to be set after it to be
  // the one in force.
  void SetUp() override {
    ServicesFixture::SetUp();
    url = &engine::Object::Create("GameManager").AddComponent<UrlController>();
    url->Init();
    url->SetDataUrl(server.base());
  }
  // Every report's answer is in and handled on the main thread.
  void Settle() {
    // Waiting alone is not enough: the client's work ends on its own threads, and the frame that
    // follows lets the main thread take the answers.
    rt->Get<engine::net::HttpClient>().WaitIdle();
    rt->StepFrames(1);
  }

  // Outlives the HTTP client, because TearDown destroys the runtime before the fixture's members
  // go.
  LoopbackServer server;
  UrlController* url = nullptr;
};

TEST_F(ThreadedDataServer, EachReportPostsItsFieldsInOrderToItsPath) {
  struct Case {
    std::function<void(UrlController&)> send;
    std::string path;
    FormFields fields;
  };
  // The values are picked to show mistakes in conversion. 8589934592 is 2 to the power 33 and
  // would not survive a 32-bit integer, -1 has to keep its sign, and true and false travel as "1"
  // and "0". In SendLv the level is the first argument (11) and the fail count the second (3), yet
  // failedTimes comes before lvId in the body.
  const Case cases[] = {
      {[](UrlController& u) { u.SendLogin(); }, "/velmoraLogin",
       With({{"ip", "1"},
             {"deviceName", engine::device::DeviceInfo::DeviceName()},
             {"deviceType", "1"},
             {"country", "None"}})},
      {[](UrlController& u) { u.SendLv(11, 3, true, false, 2, -1, 4, 9, 8589934592LL); }, "/velmoraLv",
       With({{"failedTimes", "3"},
             {"lvId", "11"},
             {"isSuc", "1"},
             {"revive", "0"},
             {"maxWeapon", "2"},
             {"partner", "-1"},
             {"planeId", "4"},
             {"unlockPlaneId", "9"},
             {"battleTime", "8589934592"}})},
      {[](UrlController& u) { u.SendPlane(7); }, "/velmoraPlane", With({{"planeId", "7"}})},
      {[](UrlController& u) { u.SendADS("shopbuy", "video"); }, "/velmoraAds",
       With({{"path", "shopbuy"}, {"adsType", "video"}})},
      {[](UrlController& u) { u.SendViewPath("a b&c=d/é"); }, "/velmoraView", With({{"path", "a b&c=d/é"}})},
  };
  for (const auto& c : cases) c.send(*url);
  Settle();
  auto reqs = server.requests();
  // Each case has a path of its own, so an equal count together with a match for every path means
  // that no report was lost or sent twice.
  ASSERT_EQ(reqs.size(), std::size(cases));
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    // Several reports are in flight at once, so they may arrive in any order.
    auto it = std::find_if(reqs.begin(), reqs.end(), [&](auto& r) { return r.path == cases[i].path; });
    ASSERT_NE(it, reqs.end()) << cases[i].path;
    EXPECT_EQ(it->method, "POST");
    EXPECT_EQ(it->contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(it->fields, cases[i].fields) << cases[i].path;
  }
}

TEST_F(ThreadedDataServer, FieldsAreUrlEncoded) {
  url->SendADS("a b&c=d", "video");
  Settle();
  // The raw body is searched, not the parsed fields, because parsing undoes the encoding under
  // test. In "a b&c=d" the space becomes +, the ampersand %26 and the equals sign %3D; left bare,
  // the last two would split the value into further fields.
  auto body = server.requests().at(0).body;
  EXPECT_NE(body.find("path=a+b%26c%3Dd&adsType=video"), std::string::npos) << body;
}

TEST_F(ThreadedDataServer, AServerErrorIsLoggedOnceAndNotRetried) {
  server.Answer(500, "down for maintenance");
  engine::log::LogCapture log;
  url->SendPlane(3);
  Settle();
  // The answer has been handled by now; ten more frames give a retry driven by the frame loop the
  // chance to show itself.
  rt->StepFrames(10);
  EXPECT_EQ(server.requests().size(), 1u);
  int lines = 0;
  // Adds one for each message that carries the controller's tag, so a second line about the same
  // failure would be noticed.
  for (auto& m : log.messages()) lines += m.find("[UrlController]") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains("500"));
  EXPECT_FALSE(log.Contains("127.0.0.1")) << "the address is never logged";
}

TEST_F(ThreadedDataServer, AServerThatIsDownIsSilent) {
  // Nothing listens on this port, so the connection itself fails and there is no HTTP status. That
  // case leaves no log line at all, unlike the 500 above.
  url->SetDataUrl("http://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + "/");
  engine::log::LogCapture log;
  url->SendLogin();
  Settle();
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(ThreadedDataServer, ASlowServerNeverHoldsAFrame) {
  server.Hold();
  url->SendLogin();
  // The request must have reached the server before the frames are stepped, or the sixty frames
  // could pass with nothing in flight and prove nothing.
  server.WaitForRequests(1);
  rt->StepFrames(60);
  EXPECT_EQ(rt->time().frameCount(), 60u);
  // Needed before Settle, which waits for the client to fall idle and cannot finish while the
  // answer is held back.
  server.Release();
  Settle();
}

TEST_F(ThreadedDataServer, TheWonLevelIsTheOneBeforeTheCounter) {
  GameGlobalData::levelFailCount = 2;
  // Both calls pass 12. The won one is reported as level 11, since the counter has already moved
  // on to the next level; the lost one is reported as 12.
  AnalyzeManager::Instance().EndLevelAndSendDataServer(12, true, true, -1, -1, 40);
  AnalyzeManager::Instance().EndLevelAndSendDataServer(12, false, false, -1, -1, 40);
  Settle();
  std::vector<std::string> levels;
  for (auto& r : server.requests())
    for (auto& [k, v] : r.fields)
      if (k == "lvId") levels.push_back(v);
  // Reports may arrive in either order, so the list is sorted before it is compared.
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels, (std::vector<std::string>{"11", "12"}));
}

TEST_F(ThreadedDataServer, ShownAdvertsAreReportedWithTheirKind) {
  AnalyzeManager::Instance().ShowVedio("offline");
  AnalyzeManager::Instance().ShowInterstitial(1, "battle");
  Settle();
  std::vector<std::string> kinds;
  // The last field is the kind of advert and index 3 the path, which gives "video:offline" for the
  // rewarded video.
  for (auto& r : server.requests()) kinds.push_back(r.fields.back().second + ":" + r.fields[3].second);
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<std::string>{"int:battle", "video:offline"}));
}

class DataServerAddress : public ServicesFixture {};

TEST_F(DataServerAddress, TheReportPathIsJoinedWithOneSlash) {
  struct Case {
    std::string base;
    std::string expected;
  };
  // All trailing slashes give way to a single one while the path before them stays, so "/api//"
  // leads to "/api/velmoraLv". An empty address, a scheme other than http or https, or no scheme
  // gives an empty URL.
  const Case cases[] = {
      {"http://data.example:8080/", "http://data.example:8080/velmoraLv"},
      {"http://data.example:8080", "http://data.example:8080/velmoraLv"},
      {"https://data.example/api//", "https://data.example/api/velmoraLv"},
      {"", ""},
      {"ftp://data.example/", ""},
      {"data.example/", ""},
  };
  UrlController u;
  for (const auto& c : cases) {
    u.SetDataUrl(c.base);
    EXPECT_EQ(u.ReportUrl("velmoraLv"), c.expected) << c.base;
  }
}

TEST_F(DataServerAddress, TheBaseAddressComesFromTheEnvironmentOverTheFile) {
  std::ofstream(dir.path() / "settings.json") << R"({"dataUrl": "http://file.example/"})";
  // The runtime from SetUp was made before the file existed, so it is replaced for the new
  // settings to be seen. The second rebuild below does the same for the environment variable.
  rt.reset();
  rt = std::make_unique<engine::Runtime>();
  UrlController u;
  u.Init();
  EXPECT_EQ(u.ReportUrl("velmoraPlane"), "http://file.example/velmoraPlane");
  ScopedEnv env("VELMORA_DATA_URL", "https://env.example/");
  rt.reset();
  rt = std::make_unique<engine::Runtime>();
  // A second Init on the same controller replaces the address taken from the file.
  u.Init();
  EXPECT_EQ(u.ReportUrl("velmoraPlane"), "https://env.example/velmoraPlane");
}

TEST_F(DataServerAddress, WithoutAnAddressNothingIsSent) {
  UrlController u;
  u.Init();
  u.SendLogin();
  rt->StepFrames(1);
  // The client does not even exist: without an address SendLogin stops before it asks the runtime
  // for one.
  EXPECT_EQ(rt->Find<engine::net::HttpClient>(), nullptr);
}
