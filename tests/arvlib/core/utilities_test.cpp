/*
 * Checks the small helpers shared by the program: a sorted list, a list of event listeners, text
 * splitting and the reading and formatting of numbers. Most tests are tables of input and expected
 * result. Number parsing reports failure through global error codes set by the latest call, so
 * each code is checked right after its conversion. The separators for amounts are global too and
 * are put back at the end of their test.
 */
#include "arvlib/core/event_list.h"
#include "arvlib/core/liczby.h"
#include "arvlib/core/sorted_list.h"
#include "arvlib/core/string_list_ex.h"
#include "arvlib/core/teksty.h"

#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <tuple>

namespace {

TEST(SortedList, KeepsKeyOrderWithOrWithoutDuplicates) {
    using Item = std::pair<int, char>;
    tSortedList<Item, &Item::first> list;
    EXPECT_EQ(list.Add({5, 'a'}), 0);
    EXPECT_EQ(list.Add({-1, 'b'}), 0);
    // Without duplicates an equal key is refused with -1 and the list stays as it was.
    EXPECT_EQ(list.Add({5, 'c'}), -1);
    list.Duplicates = true;
    // An equal item goes before those already there, so d gets index 1 and a moves to 2.
    EXPECT_EQ(list.Add({5, 'd'}), 1);
    EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector<Item>{{-1, 'b'}, {5, 'd'}, {5, 'a'}}));

    int index = 0;
    // When nothing is found, index tells where the key would belong: 9 comes after all three
    // items, so 3.
    EXPECT_FALSE(list.Find(9, index));
    EXPECT_EQ(index, 3);
}

struct Listener {
    void Hear(QString& log) {
        log += Name;
        if (Silences)
            UsunZdarzenie(*List, Silences->Method());
    }
    // Makes a new value on each call, so adding and removing work because values bound to the same
    // listener compare equal.
    TMetoda<QString&> Method() { return TMetoda<QString&>::Z<&Listener::Hear>(this); }

    QChar Name;
    TEventProcList<QString&>* List = nullptr;
    Listener* Silences = nullptr;
};

TEST(EventList, CallsEachListenerOnceUnlessItWasRemovedMeanwhile) {
    TEventProcList<QString&> list;
    Listener a{'a'};
    Listener b{'b'};
    Listener c{'c', &list, &b};
    for (Listener* listener : {&a, &b, &a})
        DodajZdarzenie(list, listener->Method());
    // c goes to the front and removes b while the list is being called, so b must not be reached.
    // a was added twice but is called once, which gives ca.
    DodajZdarzenie(list, c.Method(), MiejsceZdarzenia::NaPoczatku);

    QString log;
    list.Wywolaj(log);
    EXPECT_EQ(log, "ca");
    // Two entries are left after the removal, so index 2 is the first one out of range.
    EXPECT_THAT([&] { list.Delete(2); }, testing::ThrowsMessage<std::out_of_range>("Przekroczenie zakresu listy (2)"));
}

TEST(EventList, HoldsAtMost8190EntriesAndSkipsEmptyOnes) {
    using testing::EndsWith;
    using testing::ThrowsMessage;
    TEventProcList<> list;
    // Fills the list to its limit with empty entries. Calling them must do nothing, one more entry
    // would be the 8191st, and the capacity cannot drop below the count.
    list.SetCount(8190);
    list.Wywolaj();
    EXPECT_THAT([&] { list.Add({}); }, ThrowsMessage<std::out_of_range>(EndsWith("rozmiaru listy (8191)")));
    EXPECT_THAT([&] { list.SetCapacity(5); }, ThrowsMessage<std::out_of_range>(EndsWith("pamięci dla listy (5)")));
    EXPECT_EQ(list.Count(), 8190);
}

TEST(Texts, SplitLinesAndWords) {
    EXPECT_EQ(CzescNazwy("a=b=c") + '|' + CzescWartosci("a=b=c"), "a|b=c");
    EXPECT_EQ(CzescNazwy("abc") + '|' + CzescWartosci("abc"), "abc|");
    // The first item has no equals sign and the second has a longer name; the third matches
    // despite its capitals.
    EXPECT_EQ((tStringListEx{"żal", "żale=1", "ŻAL=2"}).IndexOfName(u"żal"), 2);

    QString text = "ala ma kota";
    // Positions count from 1. Position 6 is the second letter of ma, which starts at 5; 4 is a
    // space and gives no word; 30 is past the end and stays unchanged. The call moves position to
    // the start of the word.
    for (auto [position, word, start] :
         {std::tuple{0, "ala", 1}, {6, "ma", 5}, {4, "", 4}, {11, "kota", 8}, {30, "", 30}}) {
        EXPECT_EQ(DajSlowo(text, position, u" "), word);
        EXPECT_EQ(position, start);
    }
    // Both spaces around the removed word stay, hence the double one.
    UsunSlowo(text, 6, u" ");
    EXPECT_EQ(text, "ala  kota");
}

TEST(Texts, TellTextFilesByTheirFirstThousandBytes) {
    const TempFolder folder;
    // The zero is byte 1000, the last one examined; in b it is byte 1001 and no longer matters.
    folder.Write("a", QByteArray(999, 'x') + '\0');
    folder.Write("b", QByteArray(1000, 'x') + '\0');
    EXPECT_FALSE(CzyZbiorTekstowy(folder.Path("A")));
    EXPECT_TRUE(CzyZbiorTekstowy(folder.Path("b")));
}

TEST(Numbers, ReadIntegers) {
    // The error is the position, counted from 1, of the first character that does not fit: 3 for
    // the x in 12x, and 10 for the digit that takes 2147483648 over the limit. A $ starts a
    // hexadecimal number, and $FFFFFFFF wraps to -1.
    const std::vector<std::tuple<QString, int, int>> cases{
        {" -12", -12, 0}, {"$1f", 31, 0}, {"$FFFFFFFF", -1, 0}, {"-2147483648", INT_MIN, 0},
        {"", 0, 1},       {"12x", 0, 3},  {"--1", 0, 2},        {"2147483648", 0, 10}};
    for (const auto& [text, value, error] : cases) {
        EXPECT_EQ(TekstNaLiczbe(text), value) << text.toStdString();
        EXPECT_EQ(KodBleduLiczby, error) << text.toStdString();
    }
}

TEST(Numbers, ReadAmountsAsPeopleTypeThem) {
    // With a space between thousands a dot is a decimal sign, so 1.234,56 has two of them and is
    // refused. With a dot between thousands 1.234 is 1234, but the last dot of 1.234.5 has one
    // digit after it and is taken as decimal.
    const std::vector<std::tuple<QChar, QString, Real, bool>> cases{
        {' ', "1 234,50", 1234.5L, true}, {' ', "12,-", 12, true},         {' ', "-0.125", -0.125L, true},
        {' ', "1.234,56", 0, false},      {' ', "2+2", 0, false},          {' ', "100,-20", 0, false},
        {'.', "1.234", 1234, true},       {'.', "1.234.5", 1234.5L, true}, {'.', "1.234,50", 1234.5L, true}};
    for (const auto& [thousands, text, value, correct] : cases) {
        SeparatoryLiczb().Thousands = thousands;
        EXPECT_EQ(KwotaZTekstu(text), value) << text.toStdString();
        EXPECT_EQ(KodBleduKwoty == 0, correct) << text.toStdString();
    }
    SeparatoryLiczb() = {};
}

TEST(Numbers, AreFormatted) {
    EXPECT_EQ(FormatujKwote(1234567.005L, 2), "1 234 567,01");
    EXPECT_EQ(FormatujKwote(-123456, 1), "-123 456,0");
    // With ten places trailing zeros are dropped, while one or two places are always filled up, as
    // in 456,0 above.
    EXPECT_EQ(FormatujKwote(1234.5L, 10), "1 234,5");
    EXPECT_EQ(FormatujKwote(1200, 10), "1 200");
    EXPECT_EQ(FormatujKwote(NAN, 2), "?");
    EXPECT_EQ(RealNaTekst(1234.5L, 2), "1234.50");
    EXPECT_EQ(RealNaTekst(1200, 10), "1200");
    // Infinity becomes 0 here, whereas FormatujKwote shows a question mark for a value that is not
    // a number.
    EXPECT_EQ(RealNaTekst(INFINITY, 2), "0");
}

} // namespace
