/*
 * Counts and times named markers, frame by frame. Markers and scopes add to atomics without a
 * lock, EndFrame moves the sums into the last-frame values, and recorders and the log read those.
 * One mutex guards the registry, the list of enabled markers and the log. Counters are not removed
 * once made, so the pointers that markers and recorders keep stay good.
 */
#include "base/profiler_markers.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "base/game_time.h"
#include "base/immortal.h"

namespace vorn {
namespace detail {

// Atomics, so that a marker made or timed away from the main thread is harmless.
struct MarkerCounters {
    // Set under the lock when the marker is made and only read afterwards.
    std::string name;
    std::atomic<bool> enabled = false;
    // The sums of the frame in progress; the last-frame pair below holds the finished one.
    std::atomic<int> count = 0;
    std::atomic<std::int64_t> nanoseconds = 0;
    std::atomic<int> lastCount = 0;
    std::atomic<std::int64_t> lastNanoseconds = 0;
};

}  // namespace detail
namespace {

using detail::MarkerCounters;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Markers {
    std::mutex mutex;
    std::deque<MarkerCounters> all;  // a deque keeps every marker where it was made
    std::unordered_map<std::string, MarkerCounters*> byName;
    // Just these are gathered at the end of a frame, so a disabled marker costs nothing there.
    std::vector<MarkerCounters*> enabled;
    std::unique_ptr<std::FILE, FileCloser> log;
    std::string frame;  // the log's record of one frame, reused
};

template <class Number>
void Put(std::string& bytes, Number number) {
    // Lowest byte first whatever the machine, so 0x0102 in two bytes is written as 02 01.
    for (std::size_t index = 0; index < sizeof(Number); ++index) {
        bytes += static_cast<char>((static_cast<std::uint64_t>(number) >> (8 * index)) & 0xff);
    }
}

// The caller holds the mutex. The exchange lets a marker into the list only once, however often it
// is enabled.
void EnableLocked(Markers& markers, MarkerCounters& counters) {
    if (!counters.enabled.exchange(true)) markers.enabled.push_back(&counters);
}

// Writes the frame number and the number of entries, then for each marker that ran its name's
// length, its name, its count and its nanoseconds. The caller holds the mutex.
void LogFrame(Markers& markers) {
    std::string& bytes = markers.frame;
    bytes.clear();
    Put<std::uint32_t>(bytes, static_cast<std::uint32_t>(Time::FrameCount()));
    // The number of entries is known only after the loop, so four bytes are held here and filled
    // in below, lowest first as Put does.
    const std::size_t countAt = bytes.size();
    Put<std::uint32_t>(bytes, 0);
    std::uint32_t ran = 0;
    for (const MarkerCounters* counters : markers.enabled) {
        if (counters->lastCount == 0) continue;
        ++ran;
        Put<std::uint16_t>(bytes, static_cast<std::uint16_t>(counters->name.size()));
        bytes += counters->name;
        Put<std::uint32_t>(bytes, static_cast<std::uint32_t>(counters->lastCount.load()));
        Put<std::int64_t>(bytes, counters->lastNanoseconds.load());
    }
    for (std::size_t index = 0; index < 4; ++index)
        bytes[countAt + index] = static_cast<char>((ran >> (8 * index)) & 0xff);
    // Each frame whole on disk, so that a run that ends while it logs keeps what it had logged.
    std::fwrite(bytes.data(), 1, bytes.size(), markers.log.get());
    std::fflush(markers.log.get());
}

// The steady clock does not go backwards, so a duration is never negative.
std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

MarkerCounters* Lookup(std::string_view name, bool make) {
    Markers& markers = Global<Markers>();
    // Held over both the search and the insertion, so two threads asking for one new name get the
    // same counters.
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

// Whether to measure is settled here: a scope already open when its marker is enabled is not
// counted. m_start is worked out from m_counters, which therefore has to be declared before it.
ProfilerMarker::Scope::Scope(MarkerCounters* counters)
    : m_counters(counters && counters->enabled.load(std::memory_order_relaxed) ? counters : nullptr),
      m_start(m_counters ? NowNanoseconds() : 0) {}

ProfilerMarker::Scope::~Scope() {
    if (!m_counters) return;
    // The whole duration goes to the frame in which the scope ends, even if it began in an earlier
    // one.
    m_counters->nanoseconds.fetch_add(NowNanoseconds() - m_start, std::memory_order_relaxed);
    m_counters->count.fetch_add(1, std::memory_order_relaxed);
}

// Adds to the count only, without any time.
void ProfilerMarker::Mark() const {
    if (m_counters->enabled.load(std::memory_order_relaxed))
        m_counters->count.fetch_add(1, std::memory_order_relaxed);
}

// Does not make a missing marker. The recorder then stays empty: enabling it does nothing and its
// readings are 0.
ProfilerRecorder ProfilerRecorder::Find(std::string_view name) {
    ProfilerRecorder recorder;
    recorder.m_counters = Lookup(name, false);
    return recorder;
}

void ProfilerRecorder::Enable() {
    // A shortcut past the lock; EnableLocked tests again under it.
    if (!m_counters || m_counters->enabled) return;
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    EnableLocked(markers, *m_counters);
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
        // The exchange reads and clears in one step, so a call counted meanwhile falls into this
        // frame or the next and is not lost. A marker that did not run gets 0.
        counters->lastCount = counters->count.exchange(0);
        counters->lastNanoseconds = counters->nanoseconds.exchange(0);
    }
    // Comes after the loop because LogFrame reads the last-frame values.
    if (markers.log) LogFrame(markers);
}

void ProfilerLog::Start(const std::string& base) {
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    const std::string path = base + ".raw";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    // Thrown before anything is changed, so a log already open carries on.
    if (!file) throw Error("{}: {}", path, std::strerror(errno));
    std::string header = "VPRF";
    Put<std::uint32_t>(header, 1);
    std::fwrite(header.data(), 1, header.size(), file.get());
    // Enables the markers made so far; one made later starts disabled.
    for (MarkerCounters& counters : markers.all) EnableLocked(markers, counters);
    // Closes the log that was open before, if there was one.
    markers.log = std::move(file);
}

void ProfilerLog::Stop() {
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    // Closes the file. The markers stay enabled.
    markers.log.reset();
}

bool ProfilerLog::IsOpen() {
    Markers& markers = Global<Markers>();
    const std::lock_guard lock(markers.mutex);
    return markers.log != nullptr;
}

}  // namespace vorn
