/*
 * Guards the calls to the tracking library by its state. Initialisation sets a flag once. The user
 * id, events and payment reports go through Initialized(), which gives the caller or null and
 * takes the operation's name. The attribution and pay-layer requests test polyCall() instead and
 * do nothing when it is null. Checking arguments is left to WemboTraceCall, apart from the
 * conversion data, which is checked here.
 */
#include "sdk/publisher/wembo_trace_api.h"

namespace vorn {

void WemboTraceApi::initTraceSDK(OptionalText productId, OptionalText channelId, WemboTraceZone zone) {
    if (isInited) return;
    // A refusal leaves the flag false, so the caller may try again: an empty productId gives
    // false, and a second call with both ids filled still goes through. After that, other ids or
    // another zone are ignored.
    isInited = instanceOfCall().initTtraceSDK(productId, channelId, zone);
    if (isInited) enalbeDebugMode(true);
}

std::string WemboTraceApi::getUserId() {
    const WemboTraceCall* call = Initialized("getUserId");
    return call ? call->getUserId() : std::string();
}

void WemboTraceApi::traceKey(OptionalText key) {
    if (const auto* call = Initialized("traceKey")) call->traceKey(key);
}

void WemboTraceApi::countKey(OptionalText key) {
    if (const auto* call = Initialized("countKey")) call->countKey(key);
}

void WemboTraceApi::traceString(OptionalText key, OptionalText value) {
    if (const auto* call = Initialized("traceString")) call->traceString(key, value);
}

void WemboTraceApi::traceDictionary(OptionalText key, const TextPairs& entries) {
    if (const auto* call = Initialized("traceDictionary")) call->traceDictionary(key, entries);
}

void WemboTraceApi::traceZFLogReportForAndroid(OptionalText gameAccountId, OptionalText purchase,
                                               OptionalText signature, const TextPairs& extra) {
    if (const auto* call = Initialized("traceZFLogReportForAndroid")) {
        call->logReport(gameAccountId, purchase, signature, extra);
    }
}

void WemboTraceApi::traceZFLogReportWithServerForAndroid(OptionalText gameAccountId,
                                                         OptionalText gameAccountServer,
                                                         OptionalText purchase, OptionalText signature,
                                                         const TextPairs& extra) {
    if (const auto* call = Initialized("traceZFLogReportWithServerForAndroid")) {
        call->logReportWithServer(gameAccountId, gameAccountServer, purchase, signature, extra);
    }
}

// The arguments are unnamed because nothing is done with them. Initialized() is called for its log
// line alone and its result is dropped.
void WemboTraceApi::traceZFLogReportForIos(OptionalText, OptionalText, OptionalText) {
    Initialized("traceZFLogReportForIos");
}

void WemboTraceApi::traceZFLogReportWithServerForIos(OptionalText, OptionalText, OptionalText, OptionalText) {
    Initialized("traceZFLogReportWithServerForIos");
}

void WemboTraceApi::traceThirdpartyZFLogReportForIos(OptionalText, OptionalText, OptionalText) {
    Initialized("traceThirdpartyZFLogReportForIos");
}

void WemboTraceApi::traceThirdpartyZFLogReportWithServerForIos(OptionalText, OptionalText, OptionalText,
                                                               OptionalText) {
    Initialized("traceThirdpartyZFLogReportWithServerForIos");
}

void WemboTraceApi::getConversionData(OptionalText data, Action<std::string> success,
                                      Action<std::string> fail) {
    // The null test must come before *data below. When either test fails, neither callback is run,
    // so a script that waits for an answer gets none.
    if (polyCall() && !IsNullOrEmpty(data)) {
        polyCall()->getConversionData(*data, std::move(success), std::move(fail));
    }
}

void WemboTraceApi::getPayUserLayer(Action<std::string> success, Action<std::string> fail) {
    if (polyCall()) polyCall()->getPayUserLayer(std::move(success), std::move(fail));
}

void WemboTraceApi::setAttributionId(std::string_view attributionId) {
    if (polyCall()) polyCall()->setAttributionId(attributionId);
}

}  // namespace vorn
