#pragma once

#include <QRandomGenerator>

#include <functional>
#include <initializer_list>

/// The same seed makes the same choices on every machine.
class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    /// 0 when there is nothing to choose from.
    int Below(qsizetype limit) { return limit > 0 ? generator_.bounded(static_cast<int>(limit)) : 0; }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class Items>
    auto OneOf(const Items& items) {
        return *std::next(std::begin(items), Below(std::ssize(items)));
    }
    template <class Item>
    Item OneOf(std::initializer_list<Item> items) {
        return items.begin()[Below(std::ssize(items))];
    }

private:
    QRandomGenerator generator_;
};

/// Runs the trial with seeds 1 to `shortRound`, or with those of VEXA_SEEDS ("17" or "1-5000"), until one fails.
/// Each seed is printed before its trial, for that may crash; one that hangs ends the process with SIGALRM.
void ForEachSeed(int shortRound, const std::function<void(Dice&)>& trial);

/// For a long trial: it is not hanging.
void StillWorking();
