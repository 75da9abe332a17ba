#include "seeds.h"

#include <QString>
#include <gtest/gtest.h>

#include <iostream>

#include <unistd.h>

void StillWorking() {
    // Far more than any trial takes, even under the sanitizers on a busy machine.
    constexpr unsigned patienceInSeconds = 120;
    alarm(patienceInSeconds);
}

void ForEachSeed(int shortRound, const std::function<void(Dice&)>& trial) {
    const QString seeds = qEnvironmentVariable("VEXA_SEEDS", "1-" + QString::number(shortRound));
    const int last = seeds.section('-', -1).toInt();
    for (int seed = seeds.section('-', 0, 0).toInt(); seed <= last && !testing::Test::HasFailure(); ++seed) {
        std::cout << "seed " << seed << std::endl;
        StillWorking();
        Dice dice(seed);
        trial(dice);
    }
    alarm(0);
}
