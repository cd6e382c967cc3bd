// Calls a request's callbacks. What one throws is logged and reaches no load routine.
#pragma once

#include "resources/async_load_result.h"

namespace vorn {

class ResCallBack {
public:
    ResCallBack() = delete;

    static void CallProgress(AsyncLoadResult& request);
    // Reports one step of a load.
    static void CallProgress(AsyncLoadResult& request, float progress);

    // Each ends the request: its record is pooled, unless the callback threw, and the next request may start.
    static void CallFinish(AsyncLoadResult& request);
    static void CallFail(AsyncLoadResult& request);
};

}  // namespace vorn
