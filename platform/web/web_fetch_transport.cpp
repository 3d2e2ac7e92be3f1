// The browser's fetch, through Emscripten's fetch API. The request runs on the browser's event
// loop between the game's frames; a poll only looks whether it has ended. The browser follows
// redirects itself and reports no status for a server it could not reach: status 0 is "not
// reached", any status the server sent is a completed request, whatever it is.

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <string_view>

#include "platform/http/web_fetch_transport.h"

namespace corvina {

namespace {

// A host under a top-level name that is reserved never to exist (".example", ".invalid") is
// not asked for: no answer can come, and the browser would print a failed request on the
// console of every load with the scene's placeholder hosts.
bool reserved_host(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::size_t start = scheme + 3;
  std::size_t end = url.find_first_of(":/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string host = url.substr(start, end - start);
  for (char& c : host) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (!host.empty() && host.back() == '.') host.pop_back();
  for (const std::string_view tld : {std::string_view(".example"), std::string_view(".invalid")}) {
    if (host.size() >= tld.size() && host.compare(host.size() - tld.size(), tld.size(), tld) == 0)
      return true;
  }
  return host == "example" || host == "invalid";
}

class FetchExchange final : public HttpExchange {
 public:
  FetchExchange(const std::string& url, const HttpLimits& limits) : url_(url), limits_(limits) {
    if (reserved_host(url)) {
      finish(HttpOutcome::unreachable, "the host's name is reserved and never exists");
      return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.timeout_seconds * 1000);
    attr.userData = this;
    attr.onsuccess = &FetchExchange::ended;
    attr.onerror = &FetchExchange::ended;
    attr.onprogress = &FetchExchange::progressed;
    fetch_ = emscripten_fetch(&attr, url.c_str());
  }

  ~FetchExchange() override {
    // Closing a running fetch aborts it (a refused reply's body stops here); its callbacks do
    // not come any more.
    if (fetch_) emscripten_fetch_close(fetch_);
  }

  std::optional<HttpReply> poll() override {
    if (over_limit_ && !reply_) finish(HttpOutcome::refused, "the reply is larger than allowed");
    if (!reply_) return std::nullopt;
    return reply_;
  }

 private:
  static void ended(emscripten_fetch_t* fetch) {
    auto* self = static_cast<FetchExchange*>(fetch->userData);
    if (self->reply_) return;
    if (fetch->status == 0) {
      self->finish(HttpOutcome::unreachable, "the browser could not reach the server");
      return;
    }
    if (fetch->numBytes > self->limits_.max_body_bytes) {
      self->finish(HttpOutcome::refused, "the reply is larger than allowed");
      return;
    }
    HttpReply reply;
    reply.outcome = HttpOutcome::completed;
    reply.status = fetch->status;
    reply.url = self->url_;
    if (fetch->data) reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    self->reply_ = std::move(reply);
  }

  static void progressed(emscripten_fetch_t* fetch) {
    auto* self = static_cast<FetchExchange*>(fetch->userData);
    // Known before the body has come: the size the server announced, or what has come so far.
    if (fetch->totalBytes > self->limits_.max_body_bytes ||
        fetch->dataOffset + fetch->numBytes > self->limits_.max_body_bytes)
      self->over_limit_ = true;
  }

  void finish(HttpOutcome outcome, std::string problem) {
    HttpReply reply;
    reply.outcome = outcome;
    reply.url = url_;
    reply.problem = std::move(problem) + " (" + url_ + ")";
    reply_ = std::move(reply);
  }

  std::string url_;
  HttpLimits limits_;
  emscripten_fetch_t* fetch_ = nullptr;
  std::optional<HttpReply> reply_;
  bool over_limit_ = false;
};

}  // namespace

std::unique_ptr<HttpExchange> WebFetchTransport::start(const std::string& url,
                                                       const HttpLimits& limits) {
  return std::make_unique<FetchExchange>(url, limits);
}

}  // namespace corvina
