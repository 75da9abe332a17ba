/*
 * Works through the form's parameter dialog and checks that its settings reach the document, the
 * painted page, the disk and other open forms. Each test opens a form, runs the ParamFormul
 * command through InCommand() and changes controls by their object names. A dialog not accepted
 * inside the callback is cancelled by InDialog(), which is how the tests without Accept() check
 * that nothing is taken over. Fonts and colours are picked in further dialogs opened from the
 * first one and closed before it.
 */
#include "arvlib/core/ini_file.h"
#include "dialogs/kolory.h"
#include "formwin/edycja/edycja_pol.h"
#include "tests/formwin/settings/settings_test.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

namespace {

constexpr QRgb green = qRgb(0x10, 0xC0, 0x30);

class Parameters : public SettingsTest {
protected:
    static void Click(const QDialog& dialog, const QString& button) { Find<QAbstractButton>(dialog, button).click(); }

    // Flips the option, whatever it was, so a test that needs a certain direction has to know the
    // state before.
    void Toggle(const FormDriver& form, const QString& option) {
        InCommand(form, "ParamFormul", [&](QDialog& dialog) {
            Click(dialog, option);
            Accept(dialog);
        });
    }

    void ChooseFont(const QDialog& dialog, const QString& button, const QString& family) {
        InDialog([&] { Click(dialog, button); },
                 [&](QDialog& fonts) {
                     Find<QComboBox>(fonts, "lista_czcionek").setCurrentText(family);
                     Accept(fonts);
                 });
    }

    // The cast to a reference throws when the button opens some other dialog, so a wrong window
    // cannot pass for the colour one.
    void ChooseGreen(const QDialog& dialog) {
        InDialog([&] { Click(dialog, "BitBtn3"); },
                 [](QDialog& colours) {
                     dynamic_cast<Tform_kolory&>(colours).UstawKolor(2, tListaKolorow::Biezace, green);
                     Accept(colours);
                 });
    }

    void ChangeAll(const QDialog& dialog) {
        Click(dialog, "przel_pochylaCzcionkaDanych");
        Click(dialog, "przel_wypelnieniaDuzymiLiterami");
        Click(dialog, "przel_szybki");
        Find<QDoubleSpinBox>(dialog, "edit_czasDlaLupy").setValue(2.3);
        ChooseFont(dialog, "BitBtn2", "Liberation Mono");
        ChooseFont(dialog, "button_czcionkiFormul", "Liberation Sans");
        ChooseGreen(dialog);
    }
};

TEST_F(Parameters, ChangeOnlyWhenAcceptedAndAreThenOnTheDisk) {
    const FormDriver form = OpenForm();
    const TParametryFormul before = form.Document().DajParamFormul().Parametry();
    const QImage page = form.Picture();
    // Left without Accept(), so all changes are dropped, including the fonts and the colour
    // already accepted in their own dialogs.
    InCommand(form, "ParamFormul", [&](QDialog& dialog) { ChangeAll(dialog); });
    EXPECT_EQ(form.Document().DajParamFormul().Parametry(), before);
    EXPECT_EQ(form.Picture(), page);

    InCommand(form, "ParamFormul", [&](QDialog& dialog) {
        ChangeAll(dialog);
        Accept(dialog);
    });
    // The window is closed and the cached ini files are dropped, so that the form opened next has
    // to read its settings from the disk.
    form.Window().ZamknijBezPytania();
    ZapomnijZamknietePlikiIni();

    const TParamFormul& saved = OpenForm().Document().DajParamFormul();
    // The difference holds exactly the three options clicked, whichever of them were set before.
    EXPECT_EQ(saved.Parametry() ^ before, pwPochylaCzcionkaDanych | pwWypelnieniaDuzymiLiterami | pwTekstySzybkie);
    // The dialog takes 2.3 and the setting holds it a thousandfold, as a whole number.
    EXPECT_EQ(saved.CzasDlaLupy, 2300);
    EXPECT_EQ(saved.NazwaCzcionkiPol(), "Liberation Mono");
    // Liberation Sans was chosen, but it is what Arial CE is shown in here, so it is stored under
    // the name that the form knows.
    EXPECT_EQ(saved.NazwaCzcionkiFormul(), "Arial CE");
    EXPECT_EQ(saved.DajKolor(2, tListaKolorow::Biezace).rgb(), green);
}

TEST_F(Parameters, OfferTheFontsByTheNamesThatTheFormKnows) {
    const FormDriver form = OpenForm();
    ASSERT_EQ(form.Document().DajParamFormul().NazwaCzcionkiFormul(), "Arial CE");
    InCommand(form, "ParamFormul", [&](QDialog& dialog) {
        InDialog([&] { Click(dialog, "button_czcionkiFormul"); },
                 [](QDialog& fonts) {
                     const auto& list = Find<QComboBox>(fonts, "lista_czcionek");
                     EXPECT_EQ(list.currentText(), "Arial CE");
                     EXPECT_LT(list.findText("Arial CE"), list.findText("Liberation Sans")) << "in its place by name";
                     // The list says Arial CE while the sample is drawn in the font that takes its
                     // place.
                     EXPECT_EQ(Find<QLabel>(fonts, "Label1").font().family(), "Liberation Sans");
                     Accept(fonts);
                 });
        EXPECT_EQ(Find<QLabel>(dialog, "label_nazwaCzcionkiFormul").text(), "Arial CE");
        ChooseFont(dialog, "BitBtn2", "Liberation Mono");
        // Accepting the font dialog updates the label at once, though the parameters themselves
        // are not accepted yet.
        EXPECT_EQ(Find<QLabel>(dialog, "label_nazwaCzcionkiPol").text(), "Liberation Mono");
    });
}

TEST_F(Parameters, ShowOnThePageAtOnce) {
    const FormDriver form = OpenForm();
    form.Fill(12, "Kowalski");
    // With the editor closed, the pictures compare the field as the page draws it.
    form.Editing().ZamknijEdytor();
    const std::function<void(QDialog&)> changes[] = {
        [&](QDialog& dialog) { Click(dialog, "przel_pochylaCzcionkaDanych"); },
        [&](QDialog& dialog) { Click(dialog, "przel_wypelnieniaDuzymiLiterami"); },
        [&](QDialog& dialog) { ChooseFont(dialog, "BitBtn2", "Liberation Mono"); },
        [&](QDialog& dialog) { ChooseFont(dialog, "button_czcionkiFormul", "Liberation Serif"); },
        [&](QDialog& dialog) { ChooseGreen(dialog); },
    };
    for (const auto& change : changes) {
        // Taken anew in each round, because the changes add up on the same form.
        const QImage before = form.Picture();
        InCommand(form, "ParamFormul", [&](QDialog& dialog) {
            change(dialog);
            Accept(dialog);
        });
        EXPECT_NE(form.Picture(), before) << "change " << &change - changes;
    }
}

TEST_F(Parameters, RewriteAmountsAtOnceAndKeepWhatWasTyped) {
    const FormDriver form = OpenForm();
    form.Fill(44, "12000+500");
    form.Fill(109, "1000");
    Toggle(form, "przel_odstepyMiedzyTys");
    EXPECT_EQ(form.Value(44), "12 500,00");
    EXPECT_EQ(form.Value(69), "12 500,00");
    EXPECT_EQ(form.Value(109), "1 000,00");
    // The field's value is rewritten with the space, but the editor must bring back the typed
    // expression and not its result.
    form.Click(44);
    EXPECT_EQ(form.EditorText(), "12000+500");

    // Makes sure that zeros are shown before the toggle, which would otherwise turn them on.
    ASSERT_EQ(form.Value(121), "0,00");
    Toggle(form, "przel_ZeraKwotWidoczne");
    EXPECT_EQ(form.Value(121), "");
}

TEST_F(Parameters, KeepTheOptionsThatCannotBeClickedAndClearThoseWithoutAControl) {
    const FormDriver form = OpenForm();
    TParamFormul& settings = form.Document().DajParamFormul();
    const TParametryFormul kept = pwNieIndSkalPod | pwPustePolaPrzekreslone | pwNiePrzekrNaEkranie | pwPrzekrLinia;
    // Replaces the whole set of options. Those in kept have controls that are hidden or disabled
    // and must survive; pwNieIndStawkiZUS has none and must be gone after a plain OK.
    settings.SetParametry(kept | pwNieIndStawkiZUS);
    InCommand(form, "ParamFormul", [](QDialog& dialog) {
        EXPECT_TRUE(Find(dialog, "przel_NieIndSkalPod").isHidden());
        EXPECT_FALSE(Find(dialog, "przel_przekrLinia").isEnabled());
        Accept(dialog);
    });
    EXPECT_EQ(settings.Parametry(), kept);
}

TEST_F(Parameters, ReachEveryOpenDocumentOfTheFormAndNoOther) {
    const FormDriver twin = OpenForm("F_PITO", "PITO2000_z2");
    const FormDriver other = OpenForm();
    InCommand(OpenForm("F_PITO", "PITO2000_z1"), "ParamFormul", [&](QDialog& dialog) {
        ChangeAll(dialog);
        Accept(dialog);
    });
    EXPECT_EQ(twin.Document().DajParamFormul().NazwaCzcionkiPol(), "Liberation Mono");
    // The font belongs to the one form, so both F_PITO documents get it and this one keeps its
    // own; CzasDlaLupy is shared by all three.
    EXPECT_EQ(other.Document().DajParamFormul().NazwaCzcionkiPol(), "Arial CE");
    EXPECT_EQ(other.Document().DajParamFormul().CzasDlaLupy, 2300);
}

} // namespace
