#pragma once
// HTTP form posts and plain gets. Requests run on one worker thread (libcurl, several in flight at
// once) with time-outs; every answer is handed to the main-thread queue, so a frame never waits on
// the network and the answer callbacks run on the main thread. A service of the runtime:
// `Runtime::Current().Get<engine::net::HttpClient>()`.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
class MainThreadQueue;
}  // namespace engine

namespace engine::net {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpAnswer {
  long code = 0;  // the HTTP status; 0 when no answer came (refused, timed out, bad address)
  std::string body;
  std::string error;  // why there is no answer, or empty
};

struct HttpTimeouts {
  long connectMs = 5000;
  long totalMs = 10000;
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpAnswer&)>;

  explicit HttpClient(Runtime& rt);
  // Stops the worker; requests still running are abandoned and their callbacks never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void SetTimeouts(HttpTimeouts t);
  // Only http and https addresses are fetched; anything else answers with an error.
  void PostForm(const std::string& url, const FormFields& fields, Done done);
  void Get(const std::string& url, Done done);
  // Blocks until every request made so far has its answer queued to the main thread.
  void WaitIdle();

  // application/x-www-form-urlencoded: name=value pairs joined by '&', bytes outside
  // [A-Za-z0-9*-._] percent-encoded, spaces as '+'.
  static std::string EncodeForm(const FormFields& fields);

 private:
  struct Request {
    std::string url;
    bool post = false;
    std::string body;
    Done done;
    HttpTimeouts timeouts;
  };
  void Enqueue(Request r);
  void Run();

  MainThreadQueue& queue_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<Request> waiting_;
  int outstanding_ = 0;
  bool stop_ = false;
  HttpTimeouts timeouts_;
  void* multi_ = nullptr;
  std::thread worker_;
};

}  // namespace engine::net
