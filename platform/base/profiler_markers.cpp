#include "base/profiler_markers.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/immortal.h"

namespace vorn {
namespace detail {

// Atomics, so that a marker made or timed away from the main thread is harmless.
struct MarkerCounters {
    std::string name;
    std::atomic<bool> enabled = false;
    std::atomic<int> count = 0;
    std::atomic<std::int64_t> nanoseconds = 0;
    std::atomic<int> lastCount = 0;
    std::atomic<std::int64_t> lastNanoseconds = 0;
};

}  // namespace detail
namespace {

using detail::MarkerCounters;

struct Markers {
    std::mutex mutex;
    std::deque<MarkerCounters> all;  // a deque keeps every marker where it was made
    std::unordered_map<std::string, MarkerCounters*> byName;
    std::vector<MarkerCounters*> enabled;
};

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

MarkerCounters* Lookup(std::string_view name, bool make) {
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    if (const auto found = markers.byName.find(std::string(name)); found != markers.byName.end())
        return found->second;
    if (!make) return nullptr;
    MarkerCounters& counters = markers.all.emplace_back();
    counters.name = name;
    markers.byName.emplace(counters.name, &counters);
    return &counters;
}

}  // namespace

ProfilerMarker::ProfilerMarker(std::string_view name) : m_counters(Lookup(name, true)) {}

const std::string& ProfilerMarker::Name() const {
    return m_counters->name;
}

ProfilerMarker::Scope::Scope(MarkerCounters* counters)
    : m_counters(counters->enabled.load(std::memory_order_relaxed) ? counters : nullptr),
      m_start(m_counters ? NowNanoseconds() : 0) {}

ProfilerMarker::Scope::~Scope() {
    if (!m_counters) return;
    m_counters->nanoseconds.fetch_add(NowNanoseconds() - m_start, std::memory_order_relaxed);
    m_counters->count.fetch_add(1, std::memory_order_relaxed);
}

void ProfilerMarker::Mark() const {
    if (m_counters->enabled.load(std::memory_order_relaxed))
        m_counters->count.fetch_add(1, std::memory_order_relaxed);
}

ProfilerRecorder ProfilerRecorder::Find(std::string_view name) {
    ProfilerRecorder recorder;
    recorder.m_counters = Lookup(name, false);
    return recorder;
}

void ProfilerRecorder::Enable() {
    if (!m_counters || m_counters->enabled.exchange(true)) return;
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    markers.enabled.push_back(m_counters);
}

bool ProfilerRecorder::Enabled() const {
    return m_counters && m_counters->enabled;
}

int ProfilerRecorder::LastCount() const {
    return m_counters ? m_counters->lastCount.load() : 0;
}

std::int64_t ProfilerRecorder::LastNanoseconds() const {
    return m_counters ? m_counters->lastNanoseconds.load() : 0;
}

void ProfilerFrames::EndFrame() {
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    for (MarkerCounters* counters : markers.enabled) {
        counters->lastCount = counters->count.exchange(0);
        counters->lastNanoseconds = counters->nanoseconds.exchange(0);
    }
}

}  // namespace vorn
