/*
 * Checks the store of a form's values on its own, without a set. Writes go in through
 * UstawWartosc, and the tests watch what comes out: the ZmianaWartosci signal, the shown text and
 * formula, and the data handed to form modules. What a module gets depends on NumerInterfejsu:
 * with 255 a block holding copies of the values, with 257 a record through which it asks for them.
 */
#include "formdoc/dane/dane_formul.h"
#include "formdoc/dane/wywolania.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct ChangeLog {
    void Note(const tDaneFormul&, TNrPola key, const QString& text) { Lines << QString::number(key.Pole) + '=' + text; }
    QStringList Lines;
};

// Needs the handle of a real block; where 0 is expected, the test compares the handle itself.
QStringList BlockLines(platform::Handle handle) {
    const auto* block = platform::BlockRecord<tBlokWartosci>(handle);
    QStringList lines;
    for (int index = 0; index < block->Ilosc; ++index)
        lines << QString::number(block->Wpisy()[index].Pole) + '=' + block->Tekst(index).toString();
    return lines;
}

TEST(Store, AnnouncesRealChangesOfAFieldAndItsNamesakes) {
    tDaneFormul store;
    // Names are matched without regard to case, so fields 1 and 2 are namesakes and share their
    // value.
    store.Nazwy.WczytajNazwy({"1=twin", "2=TWIN", "3=other"});
    ChangeLog log;
    QObject::connect(&store, &tDaneFormul::ZmianaWartosci, [&log](auto&&... args) { log.Note(args...); });

    EXPECT_TRUE(store.UstawWartosc(IdPola(2), "x"));
    // False because field 1 already got x through its namesake. Both writes to field 3 answer
    // true, yet they log a single line, with an empty text: 0,00 in an empty field is not
    // announced as such.
    EXPECT_FALSE(store.UstawWartosc(IdPola(1), "x"));
    EXPECT_TRUE(store.UstawWartosc(IdPola(3), "0,00"));
    EXPECT_TRUE(store.UstawWartosc(IdPola(3), ""));
    EXPECT_THAT(log.Lines, ElementsAre("2=x", "1=x", "3="));
}

TEST(Store, TellsItsListenersInTheirOrderForAsLongAsTheyLive) {
    tDaneFormul store;
    QStringList calls;
    auto first = std::make_unique<QObject>();
    QObject second;
    QObject::connect(&store, &tDaneFormul::ZmianaWartosci, first.get(), [&] { calls << "first"; });
    QObject::connect(&store, &tDaneFormul::ZmianaWartosci, &second, [&] { calls << "second"; });
    store.UstawWartosc(IdPola(1), "x");
    // Destroying the context object ends its connection, so y reaches only the second listener.
    first.reset();
    store.UstawWartosc(IdPola(1), "y");
    EXPECT_THAT(calls, ElementsAre("first", "second", "second"));

    // Clearing the store also drops its listeners; otherwise z would add a fourth call.
    store.Wyczysc();
    store.UstawWartosc(IdPola(1), "z");
    EXPECT_EQ(calls.size(), 3);
}

TEST(Store, ASecondTextGoesWithItsValueAndAFormulaOnlyWhenReplaced) {
    tDaneFormul store;
    const TNrPola key = IdPola(1);
    store.UstawWartosc(key, "5", "2+3");
    store.UstawTekstDodatkowy(key, "five");
    // The same value with zachowajWzor keeps both the second text and the formula; a plain write
    // of 6 below loses both.
    store.UstawWartosc(key, "5", zachowajWzor);
    EXPECT_EQ(store.DajTekstPokazywany(key), "five");
    EXPECT_EQ(store.DajWzor(key), "2+3");

    store.UstawWartosc(key, "6");
    EXPECT_EQ(store.DajTekstPokazywany(key), "6");
    EXPECT_EQ(store.DajWzor(key), "");
}

TEST(Store, AnOlderModuleGetsACopyOfTheValues) {
    tDaneFormul store;
    store.NumerInterfejsu = 255;
    store.UstawWartosc(IdPola(7), "żółć");
    store.UstawWartosc(IdPola(2), "5");
    store.UstawTekstDodatkowy(IdPola(2), "five");
    // Entries come in order of field, not of writing. Where a second text exists it takes the
    // field's own number, and the value moves up by 30000, here from 2 to 30002.
    EXPECT_THAT(BlockLines(store.DajBlokDanych()), ElementsAre("2=five", "7=żółć", "30002=5"));
    EXPECT_THAT(BlockLines(store.DajBlokDanych(tTrybBloku::SameWartosci)), ElementsAre("2=5", "7=żółć"));

    // A text of 70000 characters is more than the block can take, and the answer is 0 instead of a
    // shortened copy.
    store.UstawWartosc(IdPola(7), QString(70000, 'x'));
    EXPECT_EQ(store.DajBlokDanych(tTrybBloku::SameWartosci), 0);
}

TEST(Store, WhatIsOutOfRangeGivesAModuleNothing) {
    tDaneFormul store;
    store.NumerInterfejsu = 257;
    store.UstawWartosc(IdPola(5), "x");
    const auto access = *platform::BlockRecord<tDeskryptorDostepu>(store.DajBlokDanych());
    const auto ask = [&](const tPytanieDostepu& question) { return access.Wywolaj(access.Metoda, question); };
    const QString text = "y";
    const tZapisWartosci write{&text};

    using enum tPolecenieDostepu;
    // One question that succeeds proves that the access works, so the zeros below are refusals.
    // The first argument of IdPola serves as an index here, and index 0 is the only entry.
    ASSERT_EQ(ask({IdPola(0), nullptr, PoleNaIndeksie}), 5);
    for (const tPytanieDostepu& question : std::initializer_list<tPytanieDostepu>{
             {IdPola(1), nullptr, WartoscNaIndeksie},
             {IdPola(1), nullptr, PoleNaIndeksie},
             {IdPola(0, 1), nullptr, WartoscNaIndeksie},
             {IdPola(5, wszystkieStronice), nullptr, SzukajPola},
             {IdPola(5), &text, SzukajPola}, // of a member, without a set
             {IdPola(5, 1), nullptr, ZapiszWartosc, &write},
             {IdPola(5), nullptr, ZapiszWartosc},
             {IdPola(0), nullptr, tPolecenieDostepu{99}},
         })
        EXPECT_EQ(ask(question), 0);
    // The refused writes must not have touched the value either.
    EXPECT_EQ(store.DajWartosc(IdPola(5)), "x");
}

} // namespace
