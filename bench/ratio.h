#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

/// Some work against its yardstick, the two measured in turns. Each turn gives a ratio of its own, and the median of
/// them counts: a busy machine slows work and yardstick of one turn alike, and the turns it slows the most fall to
/// one end.
class Ratio {
public:
    explicit Ratio(QString subject = {}) : subject_(std::move(subject)) {}

    void Add(double work, double yardstick) {
        works_.push_back(work);
        yardsticks_.push_back(yardstick);
        ratios_.push_back(work / yardstick);
    }

    double Value() const { return Quantile(ratios_, 0.5); }
    /// The quartiles of the turns' ratios.
    double Low() const { return Quantile(ratios_, 0.25); }
    double High() const { return Quantile(ratios_, 0.75); }
    double Work() const { return Quantile(works_, 0.5); }
    double Yardstick() const { return Quantile(yardsticks_, 0.5); }
    /// What was picked to be measured, if there was a choice.
    const QString& Subject() const { return subject_; }

private:
    static double Quantile(std::vector<double> values, double share) {
        if (values.empty())
            return 0;
        const double place = share * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        std::ranges::sort(values);
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (place - static_cast<double>(below)) * (values[above] - values[below]);
    }

    QString subject_;
    std::vector<double> works_;
    std::vector<double> yardsticks_;
    std::vector<double> ratios_;
};

double MillisecondsOf(auto work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
