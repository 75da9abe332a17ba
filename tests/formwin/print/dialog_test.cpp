/*
 * Works the print dialog through its buttons and spin boxes and checks the engine's options, the
 * messages and the PDF file that a print leaves. The fixture opens the dialog of its document on
 * first use; a finished print closes it, so the next access gets a new one that shows the stored
 * settings. The file name comes from pdfPath, where an empty path stands for a person who gave
 * none. The last tests take the margins test, the size correction and the transparent image by
 * themselves.
 */
#include "print_fixture.h"

#include "formwin/okna_formularzy.h"
#include "formwin/print/okna/korekta_wielkosci.h"
#include "formwin/print/okna/okno_wydruku.h"
#include "formwin/print/okna/przesuniecie_drugiej.h"
#include "formwin/print/okna/test_marginesow.h"
#include "formwin/print/okna/tran_image.h"
#include "formwin/print/wydruk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;

// Takes the caption without ampersands and outer spaces and wants it whole, so "Drukuj" does not
// find a longer caption. A missing button throws, which ends the test as failed.
QAbstractButton& Button(const QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().remove('&').trimmed() == text)
            return *button;
    }
    throw std::runtime_error("no button " + text.toStdString());
}

class PrintDialogTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        UzywajFormularza(document, true); // in place of its window
    }

    // Order matters: the dialog is closed first, and deferred deletions, which would otherwise
    // wait for an event loop, are carried out before the base class clears up.
    void TearDown() override {
        ZamknijWydrukFormularza(document);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintTest::TearDown();
    }

    // The reference holds until the dialog closes, so ask again after a print.
    TForm_WydrukFormul& Dialog() {
        if (!MaWydruk(document))
            OtworzWydruk(document, {});
        return *WydrukFormularza(document);
    }

    void Click(const QString& text) { Button(Dialog(), text).click(); }
    QSpinBox& Number(const QString& name) { return *Dialog().findChild<QSpinBox*>(name); }
};

TEST_F(PrintDialogTest, EachControlSetsItsOwnOption) {
    const std::pair<const char*, TCoWWydruku> controls[] = {
        {"1. Obliczenia", pwObliczenia},
        {"2. Ramki", pwRamki},
        {"3. Opisy pól", pwOpisyPol},
        {"4. Zacieniowania", pwZacieniowania},
        {"Usuń oryginalny lewy i górny margines", pwUsunMarg},
        {"Według skali:", pwWgSkali},
        {"Dopasuj ->", pwDopasujDoKartki},
        {"Zachowaj proporcje", pwZachowajProp},
        {"Oryginalny rozmiar", pwOryginalnyRozmiar},
        {"Poziomo", pwPoziomo},
        {"Pionowo", pwPoziomo},
        {"Dwie strony razem", pwDwieStrony},
        {"Ustaw każdą stronę osobno", pwKazdaStronaOsobno},
        {"Także orientację", pwOsobnoOrientacjaStrony},
        {"Najpierw nieparzyste", pwNajpierwNiepar},
        {"Parzyste odwrotnie", pwParzysteOdwrotnie},
    };
    // Each of these waits for another option, which the list above clicks just before it; the
    // order of the list therefore matters.
    for (const char* dependent : {"Zachowaj proporcje", "Także orientację", "Parzyste odwrotnie"})
        EXPECT_FALSE(Button(Dialog(), dependent).isEnabled()) << dependent;
    for (const auto& [text, option] : controls) {
        // Poziomo and Pionowo share one option: the first click sets it and the second clears it,
        // so both change it.
        const bool before = Dialog().Wydruk().Opcja(option);
        Click(text);
        EXPECT_NE(Dialog().Wydruk().Opcja(option), before) << text;
    }
    EXPECT_FALSE(Button(Dialog(), "Usuń oryginalny lewy i górny margines").isChecked()) << "fitting cleared it";
    // Three pages make two double sheets, so with two pages a sheet the range counts to 2.
    EXPECT_EQ(Number("OdStrony_Component").maximum(), 2) << "double sheets";
}

TEST_F(PrintDialogTest, PrintingMarksTheDocumentAndKeepsItsRange) {
    EXPECT_EQ(Number("DoStrony_Component").value(), 3);
    Number("OdStrony_Component").setValue(2);
    // A last page of 0 under a first page of 2 ends as page 2 alone: two copies give the sheets "2
    // 2".
    Number("DoStrony_Component").setValue(0);
    Number("IlKopii_Component").setValue(2);
    QTest::keyClick(&Number("IlKopii_Component"), Qt::Key_Return);

    EXPECT_FALSE(MaWydruk(document));
    EXPECT_TRUE(document->BylWydruk());
    EXPECT_EQ(PagesOnSheets(PdfFile(pdfPath)), "2 2");
    // The print has closed the dialog, so this is a new one with the stored numbers. After Anuluj
    // the 5 is not among them.
    EXPECT_EQ(Number("OdStrony_Component").value(), 2);
    EXPECT_EQ(Number("IlKopii_Component").value(), 2);

    Number("IlKopii_Component").setValue(5);
    Click("Anuluj");
    EXPECT_EQ(Number("IlKopii_Component").value(), 2);
}

TEST_F(PrintDialogTest, WhatWasNotPrintedIsNotMarkedAsPrinted) {
    pdfPath.clear();
    Click("Drukuj");
    EXPECT_THAT(messages.Texts, testing::IsEmpty()) << "the person gave no file name";

    pdfPath = program.Path("brak/wydruk.pdf");
    Click("Drukuj");
    EXPECT_THAT(messages.Texts, ElementsAre("Nie można zapisać wydruku do pliku:\n" + pdfPath));
    EXPECT_FALSE(document->BylWydruk());
    // A failed job must not leave the printer busy, or other prints would be refused.
    EXPECT_FALSE(DrukarkaDrukuje());
}

TEST_F(PrintDialogTest, ARunningJobHoldsItsDocumentAndRefusesAnother) {
    Dialog();
    // The timer fires once the job handles events, so these steps run in the middle of
    // Click("Drukuj") below. Closing the dialog and both further prints are refused, and the
    // running job still delivers its three pages.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(DrukarkaDrukuje());
        EXPECT_FALSE(ZamknijWydrukFormularza(document));
        messages.WillAnswer(platform::Answer::Yes);
        DrukujFormularz(document);
        Button(Tform_testMarginesow(), "Drukowanie linii testowych").click();
    });
    Click("Drukuj");
    EXPECT_THAT(messages.Texts, testing::Contains("Proszę poczekać na zakończenie wydruku !"));
    EXPECT_EQ(messages.Texts.last(), "Proszę poczekać na zakończenie wydruku innego formularza !");
    EXPECT_EQ(PdfFile(pdfPath).PageCount(), 3);
}

TEST_F(PrintDialogTest, ADocumentWithMessagesIsPrintedOnlyAfterAYes) {
    ASSERT_TRUE(OtworzOknoFormularza(document, {}, nullptr, {}));
    messages.WillAnswer(platform::Answer::No);
    DrukujFormularz(document);
    EXPECT_THAT(messages.Texts, ElementsAre("Są błędy lub uwagi !\n\nCzy rozpocząć drukowanie ?"));
    EXPECT_FALSE(MaWydruk(document));

    messages.WillAnswer(platform::Answer::Yes);
    DrukujFormularz(document);
    EXPECT_TRUE(MaWydruk(document));

    // Lets the form close without a question; its print dialog has to go with it.
    document->ZamknijBezPytania = true;
    ZamknijFormularz(document);
    EXPECT_FALSE(MaWydruk(document));
}

TEST_F(PrintDialogTest, TheSecondPageFollowsOnlyAnAppliedShift) {
    // The Yes lets the shift dialog turn on two pages a sheet. While it is open, printing is
    // disabled.
    messages.WillAnswer(platform::Answer::Yes);
    Click("Przesunięcie");
    EXPECT_TRUE(Dialog().Wydruk().Opcja(pwDwieStrony));
    EXPECT_FALSE(Button(Dialog(), "Drukuj").isEnabled());

    auto& shift = *Dialog().findChild<Tform_przes2*>();
    // Only (4, -2) is applied; (9, 9) is cancelled and must leave the applied shift in place.
    shift.UstawPrzesuniecie({4, -2});
    Button(shift, "Zastosuj").click();
    shift.UstawPrzesuniecie({9, 9});
    Button(shift, "Anuluj").click();
    EXPECT_EQ(Dialog().Wydruk().Korekta().PrzesuniecieDrugiej, QPoint(4, -2));
    EXPECT_TRUE(Button(Dialog(), "Drukuj").isEnabled());
}

TEST_F(PrintDialogTest, TwoPagesAtTheirOwnSizeAreFittedToTheSheetOnlyWithConsentAndForThatPrintOnly) {
    Click("Dwie strony razem");
    messages.WillAnswer(platform::Answer::Cancel);
    Click("Drukuj");
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("\n\nCzy dopasować strony do kartki ?\n\n"));
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_FALSE(document->BylWydruk());
    EXPECT_FALSE(QFileInfo::exists(pdfPath));

    messages.WillAnswer(platform::Answer::Yes);
    Click("Drukuj");
    EXPECT_TRUE(document->BylWydruk());
    const PdfFile pdf(pdfPath);
    EXPECT_EQ(PagesOnSheets(pdf), "1 23");
    EXPECT_EQ(pdf.PageSize(1), QSize(297, 210)) << "proposed across the sheet";
    // Page 3 lies 209 mm to the right of page 2, and both are 190 x 280 mm with a frame of 0,5 mm.
    const QRectF ink = pdf.InkBox(2);
    // 209 + 190 + 0.5 = 399.5 mm wide and 280 + 0.5 = 280.5 mm high, a ratio of 1.424 that holds
    // at any scale.
    EXPECT_NEAR(ink.width() / ink.height(), 399.5 / 280.5, 0.01) << "in their proportions";

    EXPECT_FALSE(Dialog().Wydruk().Opcja(pwDopasujDoKartki)) << "the form's settings stay as they were";
    EXPECT_FALSE(Dialog().Wydruk().Opcja(pwPoziomo));
}

TEST_F(PrintDialogTest, WithoutAFileNameTheDialogComesBackAsItWas) {
    Click("Według skali:");
    Number("Skala_Component").setValue(80);
    pdfPath.clear();
    Click("Drukuj");
    ASSERT_TRUE(MaWydruk(document));
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Number("Skala_Component").value(), 80);
    EXPECT_FALSE(document->BylWydruk());

    pdfPath = program.Path("wydruk.pdf");
    Click("Drukuj");
    EXPECT_FALSE(MaWydruk(document));
    EXPECT_TRUE(document->BylWydruk());
}

TEST_F(PrintDialogTest, TickingAnOptionLeavesTheDialogsSize) {
    Dialog().show();
    const QSize size = Dialog().sizeHint();
    for (QAbstractButton* option : Dialog().findChildren<QAbstractButton*>()) {
        if (!option->isCheckable() || option->text().contains("Dopasuj"))
            continue;
        // The second click takes a tick back, so the next option is tried from the same state.
        for (int twice = 0; twice < 2; ++twice) {
            option->click();
            EXPECT_EQ(Dialog().sizeHint(), size) << option->text().toStdString();
        }
    }
}

TEST_F(PrintDialogTest, FittingDisablesWhatItDoesNotHeed) {
    // Going back to false checks that the controls are enabled again.
    for (const bool fitted : {false, true, false}) {
        Click(fitted ? "Dopasuj ->" : "Oryginalny rozmiar");
        for (const char* name : {"PrzesWPrawo_Component", "PrzesWDol_Component", "btn_korekta"})
            EXPECT_EQ(Dialog().findChild<QWidget*>(name)->isEnabled(), !fitted) << name;
    }
}

TEST_F(PrintTest, TheMarginsTestPrintsOneUprightSheetOfLines) {
    // Set across, the printer still gives an upright test sheet and keeps its own orientation
    // afterwards.
    Printer().SetPoziomo(true);
    Tform_testMarginesow test;
    Button(test, "Drukowanie linii testowych").click();

    const PdfFile pdf(pdfPath);
    ASSERT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(pdf.PageSize(1), QSize(210, 297));
    EXPECT_GT(pdf.InkBox(1).height(), 296);
    EXPECT_TRUE(Printer().Poziomo());
}

TEST(MarginsTest, EachMarginIsNamedByItsEdgeOfTheSheet) {
    Tform_testMarginesow test;
    const auto* form = test.findChild<QFormLayout*>();
    for (const auto& [name, label] : {std::pair{"edit_gorny", "&Górny margines"}, {"edit_dolny", "&Dolny margines"}}) {
        const auto* named = qobject_cast<QLabel*>(form->labelForField(test.findChild<QSpinBox*>(name)));
        ASSERT_NE(named, nullptr) << name;
        EXPECT_EQ(named->text(), label);
        EXPECT_EQ(named->buddy(), test.findChild<QSpinBox*>(name)) << "the shortcut leads to it";
    }
}

TEST(SizeCorrection, MillimetresAndPercentFollowEachOther) {
    // The sizes are in tenths of a millimetre: 1 % of 200 mm is 2 mm, and -0.5 mm of 250 mm is
    // -0.2 %, that is 99.8. Changing one direction leaves the other alone.
    Tform_korektaWielkosci dialog({2000, 2500});
    dialog.UstawKorekte(101, 100);
    EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>("edit_mmX")->value(), 2);

    dialog.findChild<QDoubleSpinBox*>("edit_mmY")->setValue(-0.5);
    EXPECT_NEAR(dialog.DajKorekteY(), 99.8, 1e-9);
    EXPECT_NEAR(dialog.DajKorekteX(), 101, 1e-9);
}

TEST(TransparentImage, ShowsTheBackgroundThroughOneColour) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, QColor(192, 192, 192));
    picture.setPixelColor(1, 0, Qt::blue);
    TTranImage image;
    image.setPalette(QPalette(Qt::yellow));
    image.SetBitMap(picture);

    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), Qt::yellow);
    EXPECT_EQ(shown.pixelColor(1, 0), Qt::blue);
    // 0 lies on the pixel that shows the background, 1 on the blue one, 2 beyond the picture.
    for (const int x : {0, 1, 2}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 0), QPointF(), Qt::NoButton, {}, {});
        QApplication::sendEvent(&image, &move);
        EXPECT_EQ(image.CursorOverImage(), x == 1);
    }
}

} // namespace
