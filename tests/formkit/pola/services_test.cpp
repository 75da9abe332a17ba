/*
 * Checks the services that fields call for besides their own values: the tax scale, the
 * contribution rates, fonts and ini files. Scales and rates are passed as "key=value" text in a
 * global block, and the outcome of a tax calculation is its amount together with StanSkali in the
 * context. The font test counts on being the first in its process to add application fonts.
 */
#include "formkit/pola/wejscia.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <gtest/gtest.h>

using platform::GlobalBlock;

TEST(TaxScale, TaxesEachBracket) {
    // The tax is kwota plus the percentage of what lies above the previous bracket. 80 gives 8 - 2
    // = 6, and 10 gives 1 - 2, raised to 0. 100 already belongs to the second bracket: 9 + 20% of
    // nothing. doKwoty of 0 leaves the last bracket open, and keys match in either letter case.
    const auto scale = GlobalBlock::OfText(u"proc_1_2000=10\r\ndoKwoty_1_2000=100\r\nkwota_1_2000=-2\r\n"
                                           u"PROC_2_2000=20\r\ndoKwoty_2_2000=0\r\nkwota_2_2000=9\r\n"
                                           u"proc_1_2001=10\r\ndoKwoty_1_2001=100");
    const struct {
        int Year;
        Real Base, Tax;
        tStanSkali State;
    } cases[] = {
        {2000, 10, 0, tStanSkali::Dobra},     {2000, 80, 6, tStanSkali::Dobra},
        {2000, 100, 9, tStanSkali::Dobra},    {2000, 5'000'000'100, 1'000'000'009, tStanSkali::Dobra},
        {1999, 80, 0, tStanSkali::BrakProgu}, {2001, 150, 0, tStanSkali::BrakProgu}, // a scale that ends below the base
    };
    for (const auto& c : cases) {
        tKontekstPol context{.SkalaPodatkowa = scale.Get()};
        EXPECT_EQ(OBLPODDOCH(context, c.Base, c.Year), c.Tax);
        EXPECT_EQ(context.StanSkali, c.State);
    }
    tKontekstPol withoutScale;
    EXPECT_EQ(OBLPODDOCH(withoutScale, 80, 2000), 0);
    // The tax is 0 here just as for a small base, so the state is what tells a missing scale from
    // no tax due.
    EXPECT_EQ(withoutScale.StanSkali, tStanSkali::BrakTekstu);
}

TEST(TaxScale, GivesNoTaxFromAYearWithAnUnreadableValue) {
    // The 2000 scale of the law, with one line put in or changed by each case.
    const QStringList law{"proc_1_2000=19", "doKwoty_1_2000=32736", "kwota_1_2000=-493.32",
                          "proc_2_2000=30", "doKwoty_2_2000=65472", "kwota_2_2000=5726.52",
                          "proc_3_2000=40", "doKwoty_3_2000=0",     "kwota_3_2000=15547.32"};
    const auto taxOf10000 = [&](const QString& line) {
        QStringList lines = law;
        const QString key = line.section('=', 0, 0);
        // The "=" is part of the comparison, so a key that merely begins alike stays. The new line
        // goes to the end, which also shows that order in the scale does not matter.
        lines.removeIf([&](const QString& old) { return old.startsWith(key + '='); });
        const auto scale = GlobalBlock::OfText(QStringList(lines << line).join("\r\n"));
        tKontekstPol context{.SkalaPodatkowa = scale.Get()};
        const Real tax = OBLPODDOCH(context, 10'000, 2000);
        // Rounded to the grosz, as the result may differ from 1406.68 in its last binary digits.
        return std::pair(platform::RoundReal(tax, 2), context.StanSkali);
    };
    // 19 % of 10 000 less 493,32
    const auto right = std::pair(1406.68L, tStanSkali::Dobra);
    // The tax must be 0, and not a figure worked out from the lines that could be read.
    const auto refused = std::pair(0.0L, tStanSkali::NieczytelnaWartosc);

    // What the program writes (a point, a sign, closing zeros), an empty value, and damage to another year.
    for (const char* line : {"kwota_1_2000=-493.320", "proc_1_2000= +19.00 ", "kwota_3_2000=", "proc_2_1999=3O"})
        EXPECT_EQ(taxOf10000(line), right) << line;
    // Also a bracket that the base does not reach, and one past the end of the scale.
    for (const char* line : {"proc_2_2000=3O", "doKwoty_2_2000=74,048", "kwota_1_2000=-436,20", "proc_1_2000=19%",
                             "kwota_2_2000=5 726.52", "proc_4_2000=x"})
        EXPECT_EQ(taxOf10000(line), refused) << line;
}

TEST(Contributions, TakeTheRateInForceInTheMonth) {
    // The lines are out of order on purpose. A prefix "3/" gives a rate for variant 3, and StRent
    // belongs to another contribution that must not be mixed in.
    const auto rates = GlobalBlock::OfText(u"StEmer_2000_03=20\r\nStEmer_1999_07=19.52\r\n3/StEmer_2000_01=10\r\n"
                                           u"EmerU_1999_07=50\r\nEmerP_1999_07=25\r\nStRent_1999_01=13");
    tKontekstPol context{.StawkiZUS = rates.Get()};
    // The newest rate not later than the month counts. February 2000 takes 19.52 from July 1999,
    // and June 1999 has none and gives 0. CalaStawka and UdzialPlatnika return the percentages
    // themselves; Ubezpieczony pays half of 195.20, 97.6. For variant 3, 1000 at 10% makes 100, of
    // which the payer's 25% is 25, but in April the newer general rate of 20 wins.
    const struct {
        int Year, Month;
        tPlatnik Payer;
        int Variant;
        double Result;
    } cases[] = {
        {1999, 6, tPlatnik::CalaStawka, 0, 0},      {2000, 2, tPlatnik::CalaStawka, 0, 19.52},
        {2000, 3, tPlatnik::CalaStawka, 0, 20},     {2000, 2, tPlatnik::Ubezpieczony, 0, 97.6},
        {2000, 2, tPlatnik::UdzialPlatnika, 0, 25}, {2000, 2, tPlatnik::Platnik, 3, 25},
        {2000, 4, tPlatnik::CalaStawka, 3, 20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OBLSKLADKEZUS(context, 1000, c.Year, c.Month, tSkladka::Emerytalna, c.Payer, c.Variant),
                         c.Result);
}

TEST(FontServices, AddAFileOnceAndTryARefusedOneAgain) {
    QDirIterator installed("/usr/share/fonts", {"LiberationMono-Regular.ttf"}, QDir::Files,
                           QDirIterator::Subdirectories);
    const TempFolder folder;
    // The file does not exist yet, so the call fails. It must not be remembered as done, or the
    // calls after the copy would do nothing.
    DODAJCZCIONKE(folder.Path("abc.ttf"));
    ASSERT_TRUE(QFile::copy(installed.next(), folder.Path("abc.ttf")));
    DODAJCZCIONKE(folder.Path("ABC.TTF"));
    DODAJCZCIONKE(folder.Path("abc.ttf"));
    // Qt numbers application fonts from 0 in the order they are added. An empty number 1 shows
    // that the second spelling and the first were taken as one file.
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(0), QStringList("Liberation Mono"));
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(1), QStringList());
}

TEST(IniServices, ReadAndWriteSections) {
    const TempFolder folder;
    TIniFile* ini = INICREATE(folder.Path("a.ini"));
    // The line ends are mixed on purpose; they come back as "\r\n" with none after the last line.
    const QString lines = "a=1\r\nbb=22\n";
    INIWRITESECTIONVALUES(ini, "s", &lines);
    INIWRITESTRING(ini, "t", "c", "3");
    EXPECT_EQ(INIREADSTRING(ini, "s", "bb", "none"), "22");
    QString section;
    // The section has 3 + 2 + 5 = 10 characters, so it just fits the limit given.
    INIREADSECTIONVALUES(ini, "s", &section, 10);
    EXPECT_EQ(section, "a=1\r\nbb=22");

    // The file is looked at after INIDESTROY, by which time the changes must be on the disk; ini
    // may not be used from here on.
    INIDESTROY(ini);
    EXPECT_TRUE(folder.Read("a.ini").contains("[t]\r\nc=3"));
}
