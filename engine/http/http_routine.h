#pragma once
// A GET as a routine of a behaviour: started now, polled once a frame on the game thread, and
// `on_end` called there with the reply once it has ended. The request is dropped with the
// behaviour. `on_end` runs inside the scene's walk over its routines; a request it starts is
// polled from the next frame on.

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/http/http.h"

namespace corvina {

void start_http_get(Behaviour& owner, HttpTransport& transport, std::string url, HttpLimits limits,
                    std::function<void(const HttpReply&)> on_end);

}  // namespace corvina
