#include "recalculation.h"

#include "drawing.h"
#include "tests/support/running_program.h"

namespace {

constexpr int repeats = 60;

struct TypedField {
    const char* Alias;
    int Field;
};

/// One from each form that takes amounts; each reaches the tax.
constexpr TypedField typedFields[] = {
    {"F_PIT36", 50}, {"F_PIT36", 100}, {"PITC", 5}, {"PITM_MAL", 9}, {"PITO", 133}, {"PITD", 69},
};
constexpr int taxDue = 198;

Ratio Measure(TZestawFormul& set, TypedField typed, FullestPage& page) {
    // Large enough to outlast the rounding of the tax, small enough to stay within every limit.
    constexpr int step = 100;
    TFormularz& document = *set.Dokument(typed.Alias);
    const int original = Value(document, typed.Field).section(',', 0, 0).toInt();

    Ratio ratio(QString("%1, field %2").arg(typed.Alias).arg(typed.Field));
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        const QString amount = QString::number(original + repeat % 2 * step);
        const QString taxBefore = Value(*set.Glowny(), taxDue);
        ratio.Add(MillisecondsOf([&] { Type(document, typed.Field, amount); }), page.Draw());
        if (Value(*set.Glowny(), taxDue) == taxBefore)
            throw std::runtime_error(ratio.Subject().toStdString() + " did not change the tax");
    }
    return ratio;
}

} // namespace

Ratio MeasureTypedAmount(TZestawFormul& set, FullestPage& page) {
    std::vector<Ratio> ratios;
    for (const TypedField typed : typedFields)
        ratios.push_back(Measure(set, typed, page));
    return std::ranges::max(ratios, {}, &Ratio::Value);
}
