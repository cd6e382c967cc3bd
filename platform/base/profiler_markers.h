// Named markers around known pieces of work, and recorders that read how often and how long each ran
// in the last whole frame. A marker costs one flag test until some recorder turns it on.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

namespace detail {
struct MarkerCounters;
}

class ProfilerMarker {
public:
    // Finds the marker of this name, or makes it. Markers live as long as the process.
    explicit ProfilerMarker(std::string_view name);

    const std::string& Name() const;

    // Times the work from here to the end of the scope, while the marker is recorded.
    class Scope {
    public:
        explicit Scope(detail::MarkerCounters* counters);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        detail::MarkerCounters* m_counters;
        std::int64_t m_start = 0;
    };
    [[nodiscard]] Scope Measure() const { return Scope(m_counters); }
    // Of the marker, if there is one.
    [[nodiscard]] static Scope Measure(const ProfilerMarker* marker) {
        return Scope(marker ? marker->m_counters : nullptr);
    }

    // Counts one sample of no length: the work happened, and took no time worth measuring.
    void Mark() const;

private:
    detail::MarkerCounters* m_counters;
};

class ProfilerRecorder {
public:
    // Not valid.
    ProfilerRecorder() = default;
    // Valid when a marker of this name exists, whether or not it has run yet.
    static ProfilerRecorder Find(std::string_view name);

    bool Valid() const { return m_counters != nullptr; }
    // A marker once recorded stays recorded, as every recorder of it shares its counters.
    void Enable();
    bool Enabled() const;

    // What the last whole frame measured; 0 while not enabled.
    int LastCount() const;
    std::int64_t LastNanoseconds() const;

private:
    detail::MarkerCounters* m_counters = nullptr;
};

class ProfilerFrames {
public:
    ProfilerFrames() = delete;
    // For the frame loop: the frame that ran is done, so its samples become the last frame's.
    static void EndFrame();
};

// A binary log of every marker, frame by frame, for reading after the run. It starts with "VPRF" and a 32-bit
// version (1); then each frame is its number and how many markers ran in it (32 bits each), and for each of
// those its name (a 16-bit length and UTF-8), its count (32 bits) and its nanoseconds (64 bits). All numbers
// are little-endian.
class ProfilerLog {
public:
    ProfilerLog() = delete;

    // Writes "<base>.raw" anew from the next whole frame on, and turns every marker on, as recorders do.
    // Throws when the file cannot be made.
    static void Start(const std::string& base);
    // Closes the file; it holds the frames that ended before. Does nothing while none is open.
    static void Stop();
    static bool IsOpen();
};

}  // namespace vorn
