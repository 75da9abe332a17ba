/*
 * Checks how a calculation reads the fields of a document and stores its result, all through one
 * tKontekstPol. The getters take text from the document or a value block and turn it into numbers,
 * dates or ticks; the SETWYNIK functions leave text in the context or, in a check, compare it with
 * the document. Messages go through a callback to the fixture, which collects them for comparison.
 */
#include "formkit/pola/wejscia.h"
#include "platform/clock.h"
#include "tests/support/fake_document.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// Field 10 of a document is being calculated, to the grosz.
class Fields : public testing::Test {
protected:
    // A plain callback has no object, so the fixture comes back through Wlasciciel. The kind is
    // put before the text as a number, which makes the "1 " and "2 " in the expected messages.
    static void Report(tKontekstPol& context, tRodzajKomunikatu kind, const QString& text) {
        static_cast<Fields*>(context.Wlasciciel)->messages << QString::number(static_cast<int>(kind)) + ' ' + text;
    }

    // Declared before the context, whose initialiser asks the document for its descriptor.
    FakeDocument document;
    QStringList messages;
    tKontekstPol context{.Dostep = document.Descriptor(),
                         .Wlasciciel = this,
                         .DodajKomunikat = Report,
                         .Pole = 10,
                         .Format = {.Typ = tTypPola::Kwota, .Krok = 0.01L}};
};

} // namespace

TEST_F(Fields, AnUnreadableValueCountsAsZeroAndIsReportedUnderItsPosition) {
    for (const char* text : {"dużo", "1000000000000000000000.000000000"}) {
        document.Values[10] = text;
        context.WedlugIndeksow = false;
        EXPECT_EQ(GETKWOTA(context, 10), 0);
        EXPECT_TRUE(context.BladOdczytu);
        EXPECT_EQ(GETKWOTA(context, 11), 0);
        EXPECT_FALSE(context.BladOdczytu) << "an empty field is no error";

        // The argument is now a position and not a field number. Position 1 leads to field 10, and
        // the messages name the field.
        context.WedlugIndeksow = true;
        EXPECT_EQ(GETKWOTA(context, 1), 0);
        EXPECT_EQ(GETNUMER(context, 1), 0);
        EXPECT_FALSE(GETDATA(context, 1).isValid());
        // exchange() empties the list, so the second text is checked against its own messages
        // alone.
        EXPECT_EQ(
            std::exchange(messages, {}),
            QStringList({"2 Błędny zapis w polu: 10 .", "2 Błędny numer w polu: 10 .", "2 Błędna data w polu: 10 ."}));
    }
    // Quiet reading leaves out the flag as well as the message, though the value is still
    // unreadable.
    context.CicheOdczyty = true;
    GETKWOTA(context, 1);
    EXPECT_FALSE(context.BladOdczytu);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Fields, ReadsNumbersAndBoxes) {
    document.Values.insert({{1, "1 234"}, {2, "2.5"}, {3, "0101"}});
    EXPECT_EQ(GETNUMER(context, 1), 1234);
    EXPECT_EQ(GETNUMER(context, 2), 2);
    // Boxes are counted from 0, so "0101" ticks 1 and 3. One ticked box of those asked for is
    // enough: 3 answers here. In the next call 2 is empty, and 4 and 200 lie past the text.
    EXPECT_TRUE(GETTAK(context, 3, std::array{2, 3}));
    EXPECT_FALSE(GETTAK(context, 3, std::array{2, 4, 200}));
    EXPECT_TRUE(GETTAK(context, 0, std::array{1}));

    // The text ends with the last ticked box, so 2 and 4 give five characters.
    SETWYNIKTAK(context, tKratki().set(2).set(4));
    EXPECT_EQ(context.TekstWyniku, "00101");
}

TEST_F(Fields, CompletesTypedDates) {
    // The year missing from "5.03" is taken from today, 2003, when the field has a year. Where it
    // has none, the date gets 2001 whatever the clock says.
    platform::PinToday({2003, 6, 1});
    // The number is the set of parts the field has. A missing day or month becomes 1, so "2000" in
    // a year field is 1 January. An impossible day, too few or too many parts, or a year of five
    // digits gives an invalid date.
    const std::tuple<const char*, int, QDate> cases[] = {
        {" 1/2/1970 ", 7, {1970, 2, 1}},
        {"5.03", 6, {2001, 3, 5}},
        {"5.03", 7, {2003, 3, 5}},
        {"2000", 1, {2000, 1, 1}},
        {"3-2000", 3, {2000, 3, 1}},
        {"5-2000", 5, {2000, 1, 5}},
        {"12-05-65", 7, {1965, 5, 12}},
        {"1|1|01", 7, {2001, 1, 1}},
        {"30-02-2000", 7, {}},
        {"2000", 7, {}},
        {"1-1-1-1", 7, {}},
        {"1-1-20000", 7, {}},
    };
    for (const auto& [text, parts, date] : cases) {
        document.Values[10] = text;
        context.Format.SkladnikiDaty = tSkladnikiDaty::fromInt(parts);
        EXPECT_EQ(GETDATA(context, 10), date) << text;
    }
    document.Values[10] = "14-07-1999";
    EXPECT_EQ(GETDATA_(context, 10, tCzescDaty::Miesiac), 7);
    // An empty field has no date, yet its year reads as 1899 and not as 0.
    EXPECT_EQ(GETDATA_(context, 11, tCzescDaty::Rok), 1899);
}

TEST_F(Fields, ZeroIsShownOnlyWhereEverythingAllowsIt) {
    const auto zero = [&](tTrybKwoty mode) {
        // 0.004 becomes zero at a step of 0.01, so the rule must look at the rounded amount.
        SETWYNIKKWOTA(context, mode, 0.004L);
        return context.TekstWyniku.value();
    };
    EXPECT_EQ(zero(tTrybKwoty::ZZerem), "");
    context.Opcje.ZeraKwot = true;
    EXPECT_EQ(zero(tTrybKwoty::ZZerem), "0,00");
    EXPECT_EQ(zero(tTrybKwoty::BezZera), "");
    context.PusteZero = true;
    EXPECT_EQ(zero(tTrybKwoty::ZZerem), "");

    // PusteZero is still set, and the number shows its 0 all the same once ZeraNumerow is on. The
    // dash after whole zlotys is not added to numbers either.
    context.Opcje.KreskaZaZlotymi = true;
    SETWYNIKNUMER(context, 0);
    EXPECT_EQ(context.TekstWyniku, "");
    context.Opcje.ZeraNumerow = true;
    SETWYNIKNUMER(context, 0);
    EXPECT_EQ(context.TekstWyniku, "0");
}

TEST_F(Fields, ACheckComparesInsteadOfStoring) {
    document.Values[10] = "100,00";
    context.Sprawdzanie = true;
    // Rounded to 100,00, this equals the field. The later 136,20 is reported as the field less the
    // result, 100,00 - 136,20 = -36,20.
    SETWYNIKKWOTA(context, tTrybKwoty::ZZerem, 100.004L);
    EXPECT_FALSE(context.BylaNiezgodnosc);
    SETWYNIKKWOTA(context, tTrybKwoty::ZZerem, 136.2L);
    SETWYNIKPROCENT(context, tTrybKwoty::ZZerem, 99);
    context.BezNiezgodnosci = true;
    SETWYNIKKWOTA(context, tTrybKwoty::ZZerem, 1);
    EXPECT_EQ(messages, QStringList({"1 Wartość w poz.: 10 niezgodna z obliczoną o -36,20 .",
                                     "1 Niezgodny procent z obliczonym w polu: 10 ."}));
    EXPECT_FALSE(context.TekstWyniku);
}

TEST_F(Fields, AResultStandsForItsOwnFieldButNotForTheSameNumberInAnAnnex) {
    FakeDocument annex{{10, "7"}};
    const QString alias = "PITO";
    document.Members[alias] = &annex;
    SETWYNIKKWOTA(context, tTrybKwoty::ZZerem, 5);
    // The document holds no field 10 here; the answer is the result just stored. With an alias the
    // same number means the annex's field, so the stored result must not be used.
    EXPECT_EQ(GETKWOTA(context, 10), 5);
    context.Alias = &alias;
    EXPECT_EQ(GETKWOTA(context, 10), 7);

    SETWYNIKWZOR(context, "2+3");
    // An octal escape takes three digits at most, so "\0015" is the character 1 followed by a 5.
    // The value and the formula each follow such a mark.
    EXPECT_EQ(context.TekstWyniku, "\0015,00\0012+3");
}

TEST_F(Fields, WritesOtherFieldsAtOnce) {
    SETKWOTA(context, 725, 134.5L);
    EXPECT_EQ(document.Values[725], "134,50");
}

TEST(ValueBlock, GivesTheValueOrItsSecondText) {
    // The context gets just the address of Head, so the entries must follow it directly, and the
    // texts are found by their offset from the start of the block.
    struct {
        tBlokWartosci Head{3};
        tWpisWartosci Entries[4];
        char16_t Texts[3][4] = {u"5", u"7--", u"7"};
    } block;
    const auto offset = [&](int text) -> quint32 {
        return offsetof(decltype(block), Texts) + text * sizeof block.Texts[0];
    };
    block.Entries[0] = {5, offset(0)};
    block.Entries[1] = {12, offset(1)};
    // The second text of field 12 is an entry of its own, under a number raised by
    // przesuniecieDrugiegoTekstu.
    block.Entries[2] = {12 + przesuniecieDrugiegoTekstu, offset(2)};

    tKontekstPol context{.Blok = &block.Head};
    EXPECT_EQ(GETTEKST(context, 12), "7--");
    EXPECT_EQ(GETTEKST(context, 6), "");
    context.BezTekstuDodatkowego = true;
    EXPECT_EQ(GETTEKST(context, 12), "7");
    // Field 5 has no second text and falls back to its first.
    EXPECT_EQ(GETTEKST(context, 5), "5");
    context.WedlugIndeksow = true;
    EXPECT_EQ(GETTEKST(context, 3), "") << "past the last entry";
}
