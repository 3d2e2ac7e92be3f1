#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/http/http.h"
#include "tests/core/core_fixture.h"

namespace corvina::ads_test {

using core_test::CaseName;

/// Polls a request to its end as the game would once a frame, with a short pause between polls
/// and a bound on their number, and returns its reply.
HttpReply fetch(HttpTransport& transport, const std::string& url, HttpLimits limits = {});

}  // namespace corvina::ads_test
