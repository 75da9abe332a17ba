#pragma once

#include "launch/report.h"
#include "ratio.h"

struct TimeRatio {
    Ratio Processor;
    Ratio Clock; ///< tells of waits for the disk, but also of whatever else keeps the machine busy

    void Add(Times work, Times yardstick);
};

/// The real program in a process of its own, against an empty window's process.
struct LaunchRatios {
    TimeRatio Start;
    TimeRatio WholeStart;
    TimeRatio Opening;
    Ratio Memory;
};

/// The program's first set must be saved, with that many members.
LaunchRatios MeasureLaunches(const QString& program, int members);
