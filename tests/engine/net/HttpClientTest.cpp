#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/Runtime.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"

using engine::net::FormFields;
using engine::net::HttpAnswer;
using engine::net::HttpClient;
using testing_support::LoopbackServer;

TEST(HttpFormEncoding, EncodesEveryFieldInOrder) {
  struct Case {
    FormFields fields;
    std::string expected;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"a", "1"}}, "a=1"},
      {{{"mac", "x y"}, {"gameName", "Velmora"}}, "mac=x+y&gameName=Velmora"},
      {{{"path", "a&b=c"}}, "path=a%26b%3Dc"},
      {{{"k", "100%"}, {"plus", "+"}}, "k=100%25&plus=%2B"},
      {{{"safe", "A-z.0_9*"}}, "safe=A-z.0_9*"},
      {{{"utf8", "\xE9\x87\x91"}}, "utf8=%E9%87%91"},
      {{{"slash", "/?#"}}, "slash=%2F%3F%23"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpClient::EncodeForm(c.fields), c.expected);
}

class ThreadedHttpClient : public ::testing::Test {
 protected:
  void Post(const std::string& url, const FormFields& fields) {
    client().PostForm(url, fields, [this](const HttpAnswer& a) {
      answer = a;
      answeredOn = std::this_thread::get_id();
    });
  }
  HttpClient& client() { return rt.Get<HttpClient>(); }
  // Every answer is on the main-thread queue once the client is idle; one frame hands it over.
  void Settle() {
    client().WaitIdle();
    rt.StepFrames(1);
  }

  LoopbackServer server;
  engine::Runtime rt;
  std::optional<HttpAnswer> answer;
  std::thread::id answeredOn;
};

TEST_F(ThreadedHttpClient, PostsTheFormAndAnswersOnTheMainThreadInAFrame) {
  Post(server.base() + "report", {{"mac", "a b"}, {"gameName", "Velmora"}, {"x", "1&2"}});
  client().WaitIdle();
  EXPECT_FALSE(answer) << "answers wait for the frame's main-thread queue";
  rt.StepFrames(1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 200);
  EXPECT_EQ(answer->body, "ok");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());

  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, "/report");
  EXPECT_EQ(reqs[0].contentType, "application/x-www-form-urlencoded");
  FormFields expected{{"mac", "a b"}, {"gameName", "Velmora"}, {"x", "1&2"}};
  EXPECT_EQ(reqs[0].fields, expected);
}

TEST_F(ThreadedHttpClient, AnErrorStatusIsAnAnswerWithItsCode) {
  server.Answer(500, "broken");
  Post(server.base() + "r", {{"a", "1"}});
  Settle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 500);
  EXPECT_EQ(answer->body, "broken");
  EXPECT_TRUE(answer->error.empty());
}

TEST_F(ThreadedHttpClient, GetFetchesThePage) {
  server.Answer(200, "page");
  client().Get(server.base() + "page", [this](const HttpAnswer& a) { answer = a; });
  Settle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 200);
  EXPECT_EQ(answer->body, "page");
  EXPECT_EQ(server.requests().at(0).method, "GET");
}

TEST_F(ThreadedHttpClient, AServerThatIsDownAnswersWithoutACode) {
  Post("http://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + "/r", {{"a", "1"}});
  Settle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 0);
  EXPECT_FALSE(answer->error.empty());
}

TEST_F(ThreadedHttpClient, FramesGoOnWhileTheServerIsSlow) {
  server.Hold();
  Post(server.base() + "r", {{"a", "1"}});
  server.WaitForRequests(1);
  rt.StepFrames(30);
  EXPECT_FALSE(answer) << "the request is still outstanding, and the frames ran";
  server.Release();
  Settle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 200);
}

TEST_F(ThreadedHttpClient, ASlowServerRunsIntoTheTimeOut) {
  server.Hold();
  client().SetTimeouts({1000, 200});
  Post(server.base() + "r", {{"a", "1"}});
  Settle();
  server.Release();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, 0);
  EXPECT_FALSE(answer->error.empty());
}

TEST_F(ThreadedHttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
  for (std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "127.0.0.1/x", ""}) {
    answer.reset();
    Post(url, {{"a", "1"}});
    Settle();
    ASSERT_TRUE(answer) << url;
    EXPECT_EQ(answer->code, 0) << url;
    EXPECT_FALSE(answer->error.empty()) << url;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ThreadedHttpClient, SeveralRequestsAreInFlightAtOnce) {
  server.Hold();
  int answers = 0;
  for (int i = 0; i < 3; ++i)
    client().PostForm(server.base() + "r" + std::to_string(i), {{"i", std::to_string(i)}},
                      [&](const HttpAnswer& a) { answers += a.code == 200; });
  server.WaitForRequests(3);  // all three reached the server before any was answered
  server.Release();
  Settle();
  EXPECT_EQ(answers, 3);
}
