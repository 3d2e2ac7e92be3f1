#pragma once
// A transport that answers from a table instead of the network: tests and headless runs say
// beforehand what each address answers. It keeps the rules of a real one (the body limit, an
// answer that takes some polls to arrive) and lists every address it was asked for.

#include <map>
#include <string>
#include <vector>

#include "engine/http/http.h"

namespace corvina {

struct CannedAnswer {
  HttpOutcome outcome = HttpOutcome::completed;
  int status = 200;
  std::string body;
  /// Sent as the Location header of a 3xx answer.
  std::string location;
  /// Polls that see the request still running before it ends.
  int polls_before_end = 0;
};

class CannedTransport final : public HttpTransport {
 public:
  /// The address answers with `status` and `body`.
  void answer(const std::string& url, int status, std::string body);
  void answer(const std::string& url, CannedAnswer answer);
  /// The address cannot be reached.
  void unreachable(const std::string& url);

  /// An address with no answer in the table cannot be reached.
  std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) override;

  /// Every address asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::map<std::string, CannedAnswer> answers_;
  std::vector<std::string> requests_;
};

}  // namespace corvina
