#pragma once

#include <chrono>
#include <ctime>

/// On a clock that all processes share.
inline double ClockMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A moment of a process, or the time between two, in milliseconds.
struct Times {
    double Processor = 0; ///< of all its threads, the kernel's work for them included
    double Clock = 0;

    static Times Now() { return {1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC, ClockMilliseconds()}; }
    Times operator-(const Times& earlier) const { return {Processor - earlier.Processor, Clock - earlier.Clock}; }
};

/// What the probe tells the benchmark, as these very bytes on the standard output.
struct Report {
    Times Started; ///< the first window to work in is painted
    Times Settled; ///< so is all else that the start brings
    Times Opening;
    double PeakMegabytes = 0;
    int Windows = 0;
};
