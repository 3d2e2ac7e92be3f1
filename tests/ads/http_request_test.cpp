// GET requests through the curl transport against a server on 127.0.0.1: what each kind of
// answer ends as, the body limit, redirects, time-outs, and dropping a request on the way.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/http/http.h"
#include "http_test_support.h"
#include "local_server.h"
#include "platform/http/curl_transport.h"
#include "platform/http/transport_choice.h"

namespace corvina::ads_test {
namespace {

class HttpAgainstLocalServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new LocalServer;
    auto& r = server->routes();
    r.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    // No length announced: the limit has to stop the transfer while it runs.
    r.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string piece(1000, 'y');
        for (int i = 0; i < 50; ++i)
          if (!sink.write(piece.data(), piece.size())) return false;
        sink.done();
        return true;
      });
    });
    r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      res.set_content("late", "text/plain");
    });
    r.Get("/to-ok",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    r.Get("/to-ok-absolute", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(server->origin() + "/ok");
    });
    r.Get("/to-elsewhere", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://elsewhere.example/ok");
    });
    r.Get("/to-other-port", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(closed_origin() + "/ok");
    });
    r.Get("/to-https", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://127.0.0.1:" + std::to_string(server->port()) + "/ok");
    });
    r.Get("/loop",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server->start();
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  static inline LocalServer* server = nullptr;
  CurlTransport curl{CurlTransport::Options{.proxy_from_environment = false}};
};

struct ServerCase {
  const char* name;
  const char* path;
  HttpOutcome outcome;
  int status;
  const char* body;
  /// Part of the problem text of a request that did not complete.
  const char* problem;
};

class ServerAnswers : public HttpAgainstLocalServer,
                      public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerAnswers, EndAsTheyShould) {
  const ServerCase& c = GetParam();
  HttpLimits limits;
  limits.max_body_bytes = 1000;
  limits.timeout_seconds = 0.3f;
  const HttpReply reply = fetch(curl, server->origin() + c.path, limits);
  EXPECT_EQ(reply.outcome, c.outcome) << to_string(reply.outcome) << ": " << reply.problem;
  if (c.outcome == HttpOutcome::completed) {
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    EXPECT_TRUE(reply.problem.empty()) << reply.problem;
  } else {
    EXPECT_NE(reply.problem.find(c.problem), std::string::npos) << reply.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ServerAnswers,
    ::testing::Values(
        ServerCase{"Ok", "/ok", HttpOutcome::completed, 200, "hello", ""},
        // An error status is an answer like any other; its text is read.
        ServerCase{"NotFoundIsAnAnswer", "/missing", HttpOutcome::completed, 404, "nope", ""},
        ServerCase{"AnnouncedBodyOverTheLimit", "/big", HttpOutcome::refused, 0, "",
                   "larger than 1000 bytes"},
        ServerCase{"StreamedBodyOverTheLimit", "/big-stream", HttpOutcome::refused, 0, "",
                   "larger than 1000 bytes"},
        ServerCase{"TimeOut", "/slow", HttpOutcome::unreachable, 0, "", "imeout"},
        ServerCase{"RedirectOnTheSameServer", "/to-ok", HttpOutcome::completed, 200, "hello", ""},
        ServerCase{"AbsoluteRedirectOnTheSameServer", "/to-ok-absolute", HttpOutcome::completed,
                   200, "hello", ""},
        ServerCase{"RedirectToAnotherHost", "/to-elsewhere", HttpOutcome::refused, 0, "",
                   "https://elsewhere.example/ok"},
        ServerCase{"RedirectToAnotherPort", "/to-other-port", HttpOutcome::refused, 0, "",
                   "not followed"},
        ServerCase{"RedirectToAnotherScheme", "/to-https", HttpOutcome::refused, 0, "",
                   "not followed"},
        ServerCase{"RedirectLoop", "/loop", HttpOutcome::refused, 0, "", "more than 3 redirects"}),
    ads_test::CaseName());

TEST_F(HttpAgainstLocalServer, ARedirectedReplyNamesTheAddressItCameFrom) {
  const HttpReply reply = fetch(curl, server->origin() + "/to-ok");
  EXPECT_EQ(reply.url, server->origin() + "/ok");
}

TEST_F(HttpAgainstLocalServer, APortWhereNothingListensIsNotReached) {
  const HttpReply reply = fetch(curl, closed_origin() + "/ok");
  EXPECT_EQ(reply.outcome, HttpOutcome::unreachable);
  EXPECT_FALSE(reply.problem.empty());
}

TEST_F(HttpAgainstLocalServer, TheProcessDefaultReachesThisMachineOnlyOverAWire) {
  TransportChoice platform_default;
  // The headless executable links no network library and sets no wire: nothing is sent.
  const HttpReply unsent = fetch(platform_default.current(), server->origin() + "/ok");
  EXPECT_EQ(unsent.outcome, HttpOutcome::unreachable);
  EXPECT_NE(unsent.problem.find("no network transport"), std::string::npos) << unsent.problem;
  platform_default.set_wire(&direct_http_transport());
  const HttpReply reply = fetch(platform_default.current(), server->origin() + "/ok");
  EXPECT_EQ(reply.outcome, HttpOutcome::completed);
  EXPECT_EQ(reply.body, "hello");
}

TEST_F(HttpAgainstLocalServer, RequestsRunSideBySide) {
  HttpRequest slow(curl, server->origin() + "/slow");
  HttpRequest quick(curl, server->origin() + "/ok");
  int polls = 0;
  while (!quick.poll() && polls++ < 20000) {
    slow.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(quick.reply().body, "hello");
  EXPECT_FALSE(slow.done()) << "the quick answer waited for the slow one";
}

TEST_F(HttpAgainstLocalServer, ARequestDroppedOnTheWayLeavesTheTransportWorking) {
  {
    HttpRequest dropped(curl, server->origin() + "/slow");
    for (int i = 0; i < 20; ++i) {
      EXPECT_FALSE(dropped.poll());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(fetch(curl, server->origin() + "/ok").body, "hello");
}

struct AddressCase {
  const char* name;
  const char* url;
};

class NotAnHttpAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(NotAnHttpAddress, EndsUnreachableWithoutAnExchange) {
  CurlTransport curl(CurlTransport::Options{.proxy_from_environment = false});
  HttpRequest request(curl, GetParam().url);
  EXPECT_TRUE(request.poll());
  EXPECT_EQ(request.reply().outcome, HttpOutcome::unreachable);
  EXPECT_NE(request.reply().problem.find("not an http or https address"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Addresses, NotAnHttpAddress,
                         ::testing::Values(AddressCase{"File", "file:///etc/passwd"},
                                           AddressCase{"Ftp", "ftp://127.0.0.1/x"},
                                           AddressCase{"Empty", ""},
                                           AddressCase{"Space", "http://127.0.0.1/a b"}),
                         ads_test::CaseName());

}  // namespace
}  // namespace corvina::ads_test
