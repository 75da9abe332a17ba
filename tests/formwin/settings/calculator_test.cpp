/*
 * Opens the deduction calculator with F2 on fields 16 and 17 of the annex and checks what then
 * reaches the annex, the return and the list of messages. The fixture opens both forms before each
 * test, and a test types expenses into the dialog, accepts or leaves it, and reads the fields
 * afterwards. For 2000 an expense such as k1 or k12 counts above 134, kInne up to 2010 and kBezLim
 * in full, which gives the expected sums. The typed amounts are kept in annex fields of their own,
 * so that a reopened dialog starts from them.
 */
#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/library.h"
#include "tests/formwin/settings/settings_test.h"

#include <QLabel>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Calculator : public SettingsTest {
protected:
    void SetUp() override { Open(); }

    // Also called in the middle of a test, to open the set again after all windows were closed.
    // Both drivers are then replaced, as one whose window is closed throws when used.
    void Open() {
        const QList<FormDriver> forms = OpenSet("PIT37", {"PITO"});
        Return = forms[0];
        Annex = forms[1];
    }

    // PressKey() sends to the window that has the focus, so the annex must be active before F2 can
    // reach its field.
    void GoTo(int field) {
        Annex.Window().Aktywuj();
        Annex.Click(field);
    }

    void InCalculator(int field, const std::function<void(QDialog&)>& work) {
        GoTo(field);
        InDialog([] { PressKey(Qt::Key_F2); }, work);
    }

    // A dialog that refuses the amounts is cancelled by InDialog() without a word, so the caller
    // has to check the fields.
    void Enter(int field, const QList<std::pair<QString, QString>>& amounts) {
        InCalculator(field, [&](QDialog& dialog) {
            for (const auto& [edit, text] : amounts)
                TypeOver(dialog, edit, text);
            Accept(dialog);
        });
    }

    bool Loaded() const { return platform::IsLibraryLoaded(Program.Path("CALCDED1.DLL")); }

    FormDriver Return;
    FormDriver Annex;
};

TEST_F(Calculator, GivesTheDeductionToTheAnnexAndTheReturnAtOnce) {
    Return.Window().Aktywuj();
    Return.Fill(44, "30000");
    // (200,50 - 134) + 0 + (300 - 134) + 2010 + 99,99
    Enter(16, {{"k1", "200,50"}, {"k2", "133,99"}, {"k12", "2*150"}, {"kInne", "2500"}, {"kBezLim", "99,99"}});

    EXPECT_EQ(Annex.Value(16), "2342,49");
    EXPECT_EQ(Annex.EditorText(), "2342,49") << "as the page shows it";
    EXPECT_EQ(Annex.Value(27), "2342,49");
    EXPECT_EQ(Return.Value(102), "2342,49");
    EXPECT_EQ(Annex.Value(725), "200,50");
    EXPECT_EQ(Annex.Value(736), "300,00");
    EXPECT_EQ(Annex.Value(737), "2500,00");
    EXPECT_EQ(Annex.Value(738), "99,99");

    // 135 - 134 = 1, plus 10 below the cap. The return's field 102 does not take in these 11,00,
    // as the next total shows.
    Enter(17, {{"k1", "135"}, {"kInne", "10"}});
    EXPECT_EQ(Annex.Value(17), "11,00");
    EXPECT_EQ(Annex.Value(739), "135,00");

    // The dialog still holds k12 and kInne from the first time: 166 + 2010 = 2176. An emptied k1
    // leaves its field empty, not zero.
    Enter(16, {{"k1", ""}, {"kBezLim", "0"}});
    EXPECT_EQ(Annex.Value(725), "");
    EXPECT_EQ(Return.Value(102), "2176,00");
}

TEST_F(Calculator, IsLoadedAtFirstUseGoesWithTheFormAndFindsItsAmountsAgain) {
    struct Round {
        const char* Before;
        const char* Typed;
        const char* Deduction;
    };
    // The second round must find the 234 typed in the first, read back from the disk: 234 - 134 =
    // 100, then 334 - 134 = 200.
    for (const Round& round : {Round{"", "234", "100,00"}, Round{"234", "334", "200,00"}}) {
        EXPECT_FALSE(Loaded());
        InCalculator(16, [&](QDialog& dialog) {
            EXPECT_EQ(Text(dialog, "k3"), round.Before);
            TypeOver(dialog, "k3", round.Typed);
            dialog.grab(); // painting fills the caches that outlive the library
            Accept(dialog);
        });
        EXPECT_TRUE(Loaded());
        EXPECT_EQ(Annex.Value(27), round.Deduction);

        ASSERT_TRUE(ZapiszOkno(&Return.Window()));
        ASSERT_TRUE(ZamknijWszystkieOkna());
        // Asked before Settle(), so the library has to be gone when the closing call returns, not
        // some rounds of events later.
        EXPECT_FALSE(Loaded());
        Settle();
        ZapomnijZamknietePlikiIni();
        Open();
    }
}

TEST_F(Calculator, FollowsItsLimitsAndWritesNothingUnlessAccepted) {
    InCalculator(16, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Obliczenie kwoty odliczeń rehabilitacyjnych w roku 2000");
        EXPECT_EQ(Find<QLabel>(dialog, "opis").text(), "do poz.16  " + Annex.Window().windowTitle());
        TypeOver(dialog, "k5", "200");
        TypeOver(dialog, "kInne", "3000");
        TypeOver(dialog, "leki", "150");
        TypeOver(dialog, "innyLimit", "1000");
        // The typed limits replace those of the year: 200 - 150 = 50 for k5, and kInne is cut from
        // 3000 to 1000, together 1050.
        EXPECT_EQ(Text(dialog, "o5"), "50");
        EXPECT_EQ(Text(dialog, "Razem"), "1050");

        // An unfinished expression keeps the dialog open after OK. InDialog() then cancels it, so
        // even the valid k5 must not reach its field 729.
        TypeOver(dialog, "k6", "2*(");
        Accept(dialog);
        EXPECT_TRUE(dialog.isVisible());
    });
    ASSERT_EQ(Messages.Texts.size(), 1);
    EXPECT_THAT(Messages.Texts[0].toStdString(), HasSubstr("Proszę poprawić"));
    EXPECT_EQ(Annex.Value(16), "");
    EXPECT_EQ(Annex.Value(729), "");
}

TEST_F(Calculator, TakesNoNegativeAmountOver) {
    const QString expense = "Kwota wydatków nie może być ujemna.\n\nProszę poprawić";
    const QString limit = "Kwota limitu nie może być ujemna.\n\nProszę poprawić";
    const QList<std::pair<QString, QString>> negatives{
        {"k12", expense}, {"kInne", expense}, {"kBezLim", expense}, {"leki", limit}, {"innyLimit", limit}};
    for (const auto& [edit, message] : negatives) {
        Messages.Texts.clear();
        InCalculator(16, [&](QDialog& dialog) {
            TypeOver(dialog, "k1", "200");
            TypeOver(dialog, edit, "-600");
            Accept(dialog);
            EXPECT_TRUE(dialog.isVisible()) << edit.toStdString();
            // The focus moves to the edit at fault, which tells the user which of the amounts is
            // meant.
            EXPECT_EQ(dialog.focusWidget(), &Find(dialog, edit)) << edit.toStdString();
        });
        EXPECT_EQ(Messages.Texts, QStringList(message)) << edit.toStdString();
        EXPECT_EQ(Annex.Value(16), "") << edit.toStdString();
        // The valid k1 is held back as well: one bad amount stops the whole transfer.
        EXPECT_EQ(Annex.Value(725), "") << edit.toStdString();
    }
    // 200 - 134
    Enter(16, {{"k1", "200"}});
    EXPECT_EQ(Annex.Value(16), "66,00");
}

TEST_F(Calculator, AsksBeforeItChangesAPrintedOrReadOnlyForm) {
    Annex.Document().UstawBylWydruk(true);
    InCalculator(16, [&](QDialog& dialog) {
        TypeOver(dialog, "kBezLim", "50");
        // Opening the dialog and typing in it ask nothing; the question comes with OK.
        EXPECT_THAT(Messages.Texts, ElementsAre());
        Messages.WillAnswer(platform::Answer::No);
        Accept(dialog);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(Annex.Value(16), "");
    EXPECT_TRUE(Annex.Document().BylWydruk());

    Annex.Window().Widok().UstawEdycje(false);
    // Two answers are lined up, because the form is now both marked as printed and closed to
    // editing.
    Messages.WillAnswer(platform::Answer::Yes);
    Messages.WillAnswer(platform::Answer::Yes);
    Enter(16, {{"kBezLim", "50"}});
    EXPECT_EQ(Annex.Value(16), "50,00");
    EXPECT_FALSE(Annex.Document().BylWydruk());
    EXPECT_TRUE(Annex.Window().Widok().Interaktywny());
}

TEST_F(Calculator, ReplacesATypedFormula) {
    GoTo(16);
    TypeText("100+20");
    // InCalculator() would click the field again; here F2 has to come while the formula is still
    // open in the editor.
    InDialog([] { PressKey(Qt::Key_F2); },
             [](QDialog& dialog) {
                 TypeOver(dialog, "kBezLim", "50");
                 Accept(dialog);
             });
    // Moving to another field would enter a formula left in the editor: 27 would then be 120 + 1 =
    // 121 instead of 50 + 1.
    Annex.Fill(12, "1");
    EXPECT_EQ(Annex.Value(27), "51,00");
    Annex.Click(16);
    EXPECT_EQ(Annex.EditorText(), "50,00");
}

TEST_F(Calculator, NeedsAYearAndKnowsNoLimitsOfAnother) {
    Annex.Document().UstawWartosc(IdPola(3), "");
    GoTo(16);
    // No dialog may open here, and InDialog() would throw for that, so the key is pressed
    // directly.
    PressKey(Qt::Key_F2);
    EXPECT_THAT(Messages.Texts, ElementsAre("W poz. 3 nie został wpisany rok.\r\n"
                                            "Proszę uzupełnić przed ponownym wywołaniem tej funkcji !"));

    ZatwierdzTekst(Annex.Document(), IdPola(3), "1999");
    // With no limits known, k1 counts from zero and kInne is capped at zero: 100 + 0. The limits
    // of 2000 would give 0 + 50.
    Enter(16, {{"k1", "100"}, {"kInne", "50"}});
    EXPECT_EQ(Annex.Value(16), "100,00");
}

TEST_F(Calculator, OpensTheFieldsHelpOverItself) {
    InCalculator(16, [&](QDialog& dialog) {
        // F1 goes to the window with the focus, so the dialog first gets its events handled to
        // become that window.
        Settle();
        InDialog([] { PressKey(Qt::Key_F1); }, [&](QDialog& help) { EXPECT_NE(&help, &dialog); });
        EXPECT_TRUE(dialog.isVisible());
    });
}

} // namespace
