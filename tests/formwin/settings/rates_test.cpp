/*
 * Checks the table of tax brackets that a form shows for its year, and the tables of contribution
 * rates: how long an entry holds, which entries are stored, and how the dialog edits them. A rate
 * is kept in an ini section under its name, year and month, and holds until the next entry with a
 * value. An individual table can stand over the general one, whose entries show through where it
 * has none. The Rates fixture writes a small general table first, and the tests compare later
 * states with it, read afresh from the disk.
 */
#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/modul/param_formul.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/stawki/tabele_stawek.h"
#include "formwin/polecenia/ustawienia_formularza.h"
#include "tests/formwin/settings/settings_test.h"
#include "tests/support/file_faults.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <tuple>

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum tRodzajTabeli;

namespace {

using TaxScale = SettingsTest;

TEST_F(TaxScale, ShowsTheBracketsOfTheFormsYear) {
    // The annex has no such command at all, rather than a disabled one.
    EXPECT_FALSE(OpenForm("F_PITO", "PITO2000_z1").Window().findChild<QAction*>("StrukPodDoch1"));

    const FormDriver form = OpenForm();
    const auto row = [](const QDialog& dialog, int index) {
        const auto& grid = Find<QTableWidget>(dialog, "grid_struk");
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.item(index, column)->text();
        return cells.join('|');
    };
    InCommand(form, "StrukPodDoch1", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Skala podatku dochodowego 2000");
        // The law's scale for 2000. Each fixed amount is the tax at the threshold below it:
        // 19 % of 32 736 - 493,32 = 5 726,52, and 5 726,52 + 30 % of 32 736 = 15 547,32.
        // Written as the form writes its amounts, without spaces between thousands unless it is set to have them.
        EXPECT_EQ(row(dialog, 0), "1|0,00|32736,00|-493,32|19");
        EXPECT_EQ(row(dialog, 1), "2|32736,00|65472,00|5726,52|30");
        EXPECT_EQ(row(dialog, 2), "3|65472,00|0,00|15547,32|40");
        // The grid has more rows than the scale has brackets, and the spare ones are filled with
        // zeros.
        EXPECT_EQ(row(dialog, 8), "9|0,00|0,00|0,00|0");
    });
    TParamFormul& settings = form.Document().DajParamFormul();
    // Set on the document directly. The dialog formats its cells when it opens, so the next
    // command shows the change.
    settings.SetParametry(settings.Parametry() | pwodstepyMiedzyTys);
    InCommand(form, "StrukPodDoch1",
              [&](QDialog& dialog) { EXPECT_EQ(row(dialog, 1), "2|32 736,00|65 472,00|5 726,52|30"); });
    // Taken back, as the rows expected for the other years are written without spaces.
    settings.SetParametry(settings.Parametry() & ~TParametryFormul(pwodstepyMiedzyTys));

    // 1999: 19 % of 29 624 - 436,20 = 5 192,36. 2001: 19 % of 37 024 - 530,08 = 6 504,48.
    const std::tuple<const char*, const char*, const char*> otherYears[] = {
        {"1999", "1|0,00|29624,00|-436,20|19", "2|29624,00|59248,00|5192,36|30"},
        {"2001", "1|0,00|37024,00|-530,08|19", "2|37024,00|74048,00|6504,48|30"},
    };
    for (const auto& [year, first, second] : otherYears) {
        form.Click(5);
        PressKey(Qt::CTRL | Qt::Key_A);
        // No Return follows, so the command has to use the year that is still in the editor.
        TypeText(year);
        InCommand(form, "StrukPodDoch1", [&](QDialog& dialog) {
            EXPECT_EQ(row(dialog, 0), first) << year;
            EXPECT_EQ(row(dialog, 1), second) << year;
        });
    }
}

class Rates : public SettingsTest {
protected:
    // Done in the constructor, which runs before SetUp() and before a test opens any form. The
    // July key is in lower case and the September entry has no value, to show that case does not
    // matter and that an empty entry changes nothing.
    Rates() {
        TIniFile ini(PlikIniProgramu());
        ini.EraseSection(sekcjaStawek);
        ini.WriteSectionValues(
            sekcjaStawek, {"StEmer_2000_03=19.00", "stemer_2000_07=20.00", "StEmer_2000_09=", "StFP_2000_01=2.45"});
    }

    static QStringList OnDisk(const QString& file, const QString& section = sekcjaStawek) {
        // Without this the answer could come from the cached file and not from what was written.
        ZapomnijZamknietePlikiIni();
        return TIniFile(file).ReadSectionValues(section);
    }

    static void ChooseMonth(const QDialog& dialog, int month) {
        auto& months = Find<QComboBox>(dialog, "lista_mies");
        months.setCurrentIndex(month - 1);
        // QComboBox emits activated only for a choice by the user, not for setCurrentIndex(), so
        // it is sent by hand. Months count from 1, indexes from 0.
        emit months.activated(month - 1);
    }

    // The buttons carry the values of tRodzajTabeli as their ids.
    static void ChooseTable(const QDialog& dialog, tRodzajTabeli table) {
        dialog.findChild<QButtonGroup*>()->button(static_cast<int>(table))->click();
    }
};

TEST_F(Rates, HoldFromTheirMonthUntilTheNextEntry) {
    const TTabeleStawek tables(0, 0);
    // Zero before the first entry, 19 from March, 20 from July. The empty September entry does not
    // end the 20, which still holds in 2003.
    const std::pair<tMiesiacRoku, Real> cases[] = {{{1999, 12}, 0}, {{2000, 2}, 0},  {{2000, 3}, 19}, {{2000, 6}, 19},
                                                   {{2000, 7}, 20}, {{2000, 9}, 20}, {{2003, 1}, 20}};
    for (const auto& [period, rate] : cases)
        EXPECT_EQ(tables.Stawka(Ogolna, "StEmer", period), rate) << period.Rok << '-' << period.Miesiac;
    EXPECT_EQ(tables.Stawka(Ogolna, "StRent", {2000, 12}), 0);
}

TEST_F(Rates, AreStoredOnlyWhereTheyDifferFromWhatHoldsWithoutThem) {
    TTabeleStawek tables(podatnikDomyslny, 7);
    // March's rate again, but the general entry for July would show through.
    tables.UstawStawke(Indywidualna, "StEmer", {2000, 7}, 19);
    // The general table has had 2,45 since January, so this adds nothing and is not stored.
    tables.UstawStawke(Indywidualna, "StFP", {2000, 7}, 2.45L);
    // Equal to March, so the general July entry disappears. The individual 19 was set while this
    // one was still 20, and it stays stored although both are now alike.
    tables.UstawStawke(Ogolna, "StEmer", {2000, 7}, 19);
    ASSERT_TRUE(tables.Zapisz(Indywidualna));

    EXPECT_THAT(OnDisk(PlikIniProgramu()),
                UnorderedElementsAre("StEmer_2000_03=19.00", "StEmer_2000_09=", "StFP_2000_01=2.45"));
    EXPECT_THAT(OnDisk(PlikDanychStalych(podatnikDomyslny), "StawkiZUS_7"), ElementsAre("StEmer_2000_07=19.00"));
    // Saving also records which table holds for number 7; number 0 keeps the general one.
    EXPECT_THAT(OnDisk(PlikDanychStalych(podatnikDomyslny), "typStawekZUS"), ElementsAre("nrStawek_7=1"));
    EXPECT_EQ(TTabeleStawek(podatnikDomyslny, 7).Obowiazujaca({2000, 1}), Indywidualna);
    EXPECT_EQ(TTabeleStawek(podatnikDomyslny, 0).Obowiazujaca({2000, 7}), Ogolna);
}

TEST_F(Rates, KeepTheChangesOfEveryMonthAndTableUntilAppliedAndReachTheDocument) {
    TCustomFormul& document = OpenForm().Document();
    InDialog([&] { PokazStawkiZUS(&document); },
             [&](QDialog& dialog) {
                 ChooseMonth(dialog, 4);
                 EXPECT_EQ(Text(dialog, "StEmer"), "19");
                 TypeOver(dialog, "StEmer", "19,52");
                 ChooseTable(dialog, Indywidualna);
                 ChooseMonth(dialog, 5);
                 // The individual table has no entry, so May shows the general 19,52 just typed
                 // for April, before anything is applied.
                 EXPECT_EQ(Text(dialog, "StEmer"), "19,52");
                 TypeOver(dialog, "WypK", "100/4");
                 Find<QAbstractButton>(dialog, "zastosuj").click();
                 // Typed after applying and then cancelled with the dialog, so it must not turn up
                 // among the entries on the disk.
                 TypeOver(dialog, "ZdrU", "1");
             });
    EXPECT_THAT(OnDisk(PlikIniProgramu()), Contains("StEmer_2000_04=19.52"));
    EXPECT_THAT(OnDisk(PlikDanychStalych(podatnikDomyslny)), ElementsAre("WypK_2000_05=25.00"));
    EXPECT_THAT(document.StawkiZUS(), Contains("StEmer_2000_04=19.52"));
}

TEST_F(Rates, StayOpenWhenTheyCannotBeReadOrSaved) {
    InDialog([] { PokazStawkiZUS(nullptr); },
             [&](QDialog& dialog) {
                 EXPECT_FALSE(Find(dialog, "radio_rodzajDanych").isEnabled());
                 ChooseMonth(dialog, 4);
                 TypeOver(dialog, "StZdr", "7*(");
                 ChooseMonth(dialog, 5);
                 // The month cannot be left while an amount is unreadable, so the list goes back
                 // to April. This gives the first message.
                 EXPECT_EQ(Find<QComboBox>(dialog, "lista_mies").currentText(), "4.Kwiecień");

                 TypeOver(dialog, "StZdr", "7,5");
                 // Makes every hooked file step fail as on a full disk while it lives, up to the
                 // end of this block. OK then gives the second message and leaves the dialog open.
                 const FileHook fullDisk([](platform::FileStep, const QString&) { return ENOSPC; });
                 Accept(dialog);
                 EXPECT_TRUE(dialog.isVisible());
             });
    EXPECT_EQ(Messages.Texts.size(), 2);
}

} // namespace
