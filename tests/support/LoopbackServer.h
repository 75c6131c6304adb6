#pragma once
// A real HTTP server on 127.0.0.1 for tests: records every request (path, content type and the form
// fields in the order they came), answers with a chosen status, and can hold its answers back until
// the test releases them, so a test can look at the game while a request is outstanding.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in order
};

class LoopbackServer {
 public:
  LoopbackServer() {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      ReceivedRequest r{req.method, req.path, req.get_header_value("Content-Type"), req.body,
                        Decode(req.body)};
      std::unique_lock<std::mutex> lock(mutex_);
      requests_.push_back(std::move(r));
      changed_.notify_all();
      changed_.wait(lock, [this] { return !holding_; });
      res.status = status_;
      res.set_content(answer_, "text/plain");
    };
    server_.Post(".*", handle);
    server_.Get(".*", handle);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is lost on a server that has not begun to listen yet, and the join would wait forever.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    Release();
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  // Base address ending in '/', as the data server is usually configured.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void Answer(int status, std::string body = "ok") {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    answer_ = std::move(body);
  }
  void Hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = true;
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
    changed_.notify_all();
  }
  // Blocks until `n` requests have arrived.
  void WaitForRequests(std::size_t n) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return requests_.size() >= n; });
  }
  std::vector<ReceivedRequest> requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  static std::vector<std::pair<std::string, std::string>> Decode(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    if (body.empty()) return out;
    std::size_t start = 0;
    while (start <= body.size()) {
      std::size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string pair = body.substr(start, end - start);
      std::size_t eq = pair.find('=');
      out.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                       eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
      start = end + 1;
    }
    return out;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ReceivedRequest> requests_;
  bool holding_ = false;
  int status_ = 200;
  std::string answer_ = "ok";
};

// A port on which nothing listens: bound once to learn a free number, then closed.
inline int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace testing_support
