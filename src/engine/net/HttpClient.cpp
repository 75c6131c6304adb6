/*
 * Runs HTTP requests on one worker thread and posts each finished answer to the main-thread queue.
 * An accepted request is put in a list under the mutex, and the worker is woken to take the list,
 * hand each entry to libcurl's multi handle and collect what has finished. The mutex guards that
 * list, the time-outs, the stop flag and the count of unanswered requests, while the running
 * transfers belong to the worker alone.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/Runtime.h"

namespace engine::net {

namespace {

void GlobalInitOnce() {
  // Not thread-safe in libcurl, so it runs once, from the main thread that creates the client.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // Any other count would make libcurl fail the transfer with a write error.
  return size * count;
}

bool IsHttpAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// One request in flight on the worker.
struct Transfer {
  CURL* easy = nullptr;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  HttpClient::Done done;
  std::string payload;
};

}  // namespace

HttpClient::HttpClient(Runtime& rt) : queue_(rt.mainQueue()) {
  GlobalInitOnce();
  // Made before the thread starts, because Run reads it at once.
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  // Cuts short a poll in Run, which could otherwise sleep for up to a second before seeing the
  // stop flag.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::SetTimeouts(HttpTimeouts t) {
  std::lock_guard<std::mutex> lock(mutex_);
  timeouts_ = t;
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  auto encode = [&](const std::string& s) {
    // Unsigned, so a byte of 0x80 or more gives a table index of 8 to 15 rather than a negative
    // one. The byte 0xC3 becomes %C3: 0xC3 >> 4 is 12 and 0xC3 & 15 is 3.
    for (unsigned char c : s) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
          c == '-' || c == '.' || c == '_') {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += '+';
      } else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += '&';
    encode(fields[i].first);
    out += '=';
    encode(fields[i].second);
  }
  return out;
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields, Done done) {
  Enqueue({url, true, EncodeForm(fields), std::move(done), {}});
}

void HttpClient::Get(const std::string& url, Done done) {
  Enqueue({url, false, {}, std::move(done), {}});
}

void HttpClient::Enqueue(Request r) {
  if (!IsHttpAddress(r.url)) {
    // Answered like a network failure, on the main thread as every answer is.
    auto done = std::move(r.done);
    queue_.Post([done] {
      if (done) done(HttpAnswer{0, {}, "not an http or https address"});
    });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied here, so a later SetTimeouts leaves this request alone.
    r.timeouts = timeouts_;
    waiting_.push_back(std::move(r));
    ++outstanding_;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return outstanding_ == 0; });
}

void HttpClient::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  for (;;) {
    std::vector<Request> fresh;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) break;
      fresh.swap(waiting_);
    }
    for (auto& r : fresh) {
      // On the heap, so the addresses given to libcurl below stay good when the pointer moves into
      // the map; libcurl does not copy the POST payload.
      auto t = std::make_unique<Transfer>();
      t->easy = curl_easy_init();
      t->done = std::move(r.done);
      t->payload = std::move(r.body);
      CURL* e = t->easy;
      curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r.timeouts.connectMs);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeouts.totalMs);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, CollectBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
      if (r.post) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->payload.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->payload.size()));
      }
      curl_multi_add_handle(multi, e);
      running.emplace(e, std::move(t));
    }

    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      Transfer& t = *it->second;
      HttpAnswer answer;
      // Any HTTP status counts as success here: a 404 gives code 404 with its body and an empty
      // error.
      if (msg->data.result == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &answer.code);
        answer.body = std::move(t.body);
      } else {
        answer.error = t.error[0] ? t.error : curl_easy_strerror(msg->data.result);
      }
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      queue_.Post([done = std::move(t.done), answer = std::move(answer)] {
        if (done) done(answer);
      });
      running.erase(it);
      {
        // Counted down only after the answer is posted, so WaitIdle cannot return before it is
        // queued.
        std::lock_guard<std::mutex> lock(mutex_);
        --outstanding_;
      }
      idle_.notify_all();
    }
    // A wakeup sent before this call still ends it at once, so a request added since the swap is
    // not left waiting.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : running) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace engine::net
