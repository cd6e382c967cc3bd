/*
 * Runs a request's callback and catches the standard exceptions that it throws, leaving the
 * wording of the log to the caller. The two calls that end a request also pool its record and tell
 * ResLoad that it is over.
 */
#include "resources/loader/res_call_back.h"

#include "resources/loader/name_copy.h"
#include "resources/res_load.h"

namespace vorn {
namespace {

// The name is a copy because the callback may write to the record. False when it threw.
bool Call(const AsyncLoadCallback& callback, AsyncLoadResult& request, auto report) {
    // A request without a callback counts as a success, so its record is still pooled.
    if (!callback) return true;
    const NameCopy name(request.m_strAssetName);
    try {
        callback(request, name);
        return true;
    } catch (const std::exception& exception) {
        report(std::string_view(name), exception);
        return false;
    }
}

void End(const AsyncLoadCallback& callback, AsyncLoadResult& request, auto report) {
    // Asked before the callback runs, because the callback may change the record and pooling gives
    // it up.
    const bool inCall = ResLoad::EndsInCall(request);
    if (Call(callback, request, report)) AsyncLoadResult::ReturnToQueue(request);
    // Reached after a caught exception as well; otherwise one bad callback would hold up the
    // requests behind it.
    inCall ? ResLoad::OnFinishInCall() : ResLoad::OnFinish();
}

}  // namespace

void ResCallBack::CallProgress(AsyncLoadResult& request) {
    Call(request.fnCBProgress, request, [](std::string_view, const std::exception& exception) {
        Log::Error("ResLoad.CallProgress exception: {}", exception.what());
    });
}

void ResCallBack::CallProgress(AsyncLoadResult& request, float progress) {
    request.m_fProgress = progress;
    CallProgress(request);
}

void ResCallBack::CallFinish(AsyncLoadResult& request) {
    End(request.fnCBFinish, request, [](std::string_view name, const std::exception& exception) {
        Log::Error("加载异常：{}", name);
        Log::Error("ResLoad.CallFinish exception: {}\n{}", exception.what(), StackTraceOf(exception));
    });
}

void ResCallBack::CallFail(AsyncLoadResult& request) {
    End(request.fnCBFail, request, [](std::string_view, const std::exception& exception) {
        Log::Error("ResLoad.CallFail exception: {}", exception.what());
    });
}

}  // namespace vorn
