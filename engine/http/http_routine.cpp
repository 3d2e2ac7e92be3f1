/*
 * The request starts at once and is shared with the routine's closure, which polls it per call and
 * hands the final reply to on_end.
 */
#include "engine/http/http_routine.h"

#include <memory>

namespace corvina {

void start_http_get(Behaviour& owner, HttpTransport& transport, std::string url, HttpLimits limits,
                    std::function<void(const HttpReply&)> on_end) {
  auto request = std::make_shared<HttpRequest>(transport, std::move(url), limits);
  owner.start_routine([request, on_end = std::move(on_end)] {
    if (!request->poll()) return false;
    on_end(request->reply());
    return true;
  });
}

}  // namespace corvina
