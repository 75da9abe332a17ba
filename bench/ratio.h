#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <limits>

/// Some work against its yardstick, the two measured in turns. Of each the least counts: whatever else the
/// machine does can only add to a measurement.
struct Ratio {
    double Work = std::numeric_limits<double>::infinity();
    double Yardstick = std::numeric_limits<double>::infinity();
    QString Subject; ///< what was picked to be measured, if there was a choice

    void Add(double work, double yardstick) {
        Work = std::min(Work, work);
        Yardstick = std::min(Yardstick, yardstick);
    }
    double Value() const { return Work / Yardstick; }
};

double MillisecondsOf(auto work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
