#pragma once

#include "tests/support/loaded_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

/// After an edit of any of `Typed`, the earlier field `Due` is calculated again. With `Through`, a field between
/// them in the order of calculation that follows from the typed ones, it is that field's edit that makes `Due` due.
struct ReachBack {
    std::vector<quint16> Typed;
    quint16 Due = 0;
    quint16 Through = 0;
};

inline testing::AssertionResult ReachesBack(const LoadedForm& form, const ReachBack& row) {
    FakeDocument document;
    for (const quint16 typed : row.Typed) {
        const QList<std::pair<int, int>> ranges = form.ReachesBack(document, row.Through ? row.Through : typed);
        if (std::ranges::none_of(ranges, [&](auto range) { return range.first <= row.Due && row.Due <= range.second; }))
            return testing::AssertionFailure() << "an edit of " << typed << " leaves " << row.Due << " as it was";
    }
    return testing::AssertionSuccess();
}
