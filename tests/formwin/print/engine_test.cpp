/*
 * Prints forms into PDF files and measures the result: pages on sheets, sheet sizes, the box of
 * the ink and the places of words, in millimetres. A test sets options and parameters in the
 * engine, prints through Print or TryPrint and reads the file back; where the engine would ask
 * something, the answer is given beforehand through messages. Settings stay in the engine from one
 * print to the next within a test, so later expectations build on earlier ones. Other tests follow
 * stored settings over a restart, the job's window, its question and its abort, and the file
 * dialog.
 */
#include "print_fixture.h"

#include "arvlib/controls/okna_komunikatow.h"
#include "arvlib/core/ini_file.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formwin/print/okna/trwa_wydruk.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

using enum tParametrWydruku;
using testing::ElementsAre;

constexpr double tolerance = 0.3; // millimetres
constexpr QSize portrait(210, 297);
constexpr QSize landscape(297, 210);

/// The frame's line is half a millimetre thick, and positions are those of its middle.
constexpr double halfLine = 0.25;

// The ink includes the whole line, so its edges lie half a line outside the positions: a frame at
// 10..200 has ink from 9.75 to 200.25.
void ExpectSpan(const QRectF& ink, double left, double right) {
    EXPECT_NEAR(ink.left() + halfLine, left, tolerance);
    EXPECT_NEAR(ink.right() - halfLine, right, tolerance);
}

TEST_F(PrintTest, EveryFormPrintsWholeOnA4WithItsValuesAsText) {
    constexpr int dotsPerInch = 50;
    const QRectF withinReach = QRectF(QPointF(), portrait) - QMarginsF(4, 4, 4, 4);
    // Without modules the loop would check nothing and the test would pass.
    ASSERT_FALSE(RejestrModulow().ModulyFormularzy.empty());
    for (const trNazw& module : RejestrModulow().ModulyFormularzy) {
        Open(module.Nazwa);
        const PdfFile pdf = Print();
        ASSERT_EQ(pdf.PageCount(), document->DajParamFormul().IloscStron());
        for (int page = 1; page <= pdf.PageCount(); ++page) {
            SCOPED_TRACE(QString("%1, page %2").arg(module.Nazwa).arg(page).toStdString());
            // At 50 dots per inch a pixel is about 0.5 mm, so the width below is allowed to differ
            // by 2 mm. DajMinMax is in tenths of a millimetre.
            const QRectF ink = pdf.InkBox(page, dotsPerInch);
            EXPECT_EQ(pdf.PageSize(page), portrait);
            EXPECT_TRUE(withinReach.contains(ink));
            EXPECT_NEAR(ink.width(), engine->DajMinMax(page).width() / 10.0, 2);
            EXPECT_TRUE(pdf.Text(page).contains(Mark(page)));
        }
    }
}

TEST_F(PrintTest, EveryFormsBookletHoldsEachPageOnceAndWhole) {
    constexpr int dotsPerInch = 50;
    constexpr int scale = 69; // percent: a double sheet of A3 with its margins on A4
    const QRectF withinReach = QRectF(QPointF(), landscape) - QMarginsF(4, 4, 4, 4);
    for (const trNazw& module : RejestrModulow().ModulyFormularzy) {
        SCOPED_TRACE(module.Nazwa.toStdString());
        Open(module.Nazwa);
        engine->SetParametry(domyslneParametryWydruku | pwDwieStrony | pwPoziomo | pwWgSkali);
        engine->UstawParametr(Skala, scale);
        const PdfFile pdf = Print();

        const int pageCount = document->DajParamFormul().IloscStron();
        QString pages = PagesOnSheets(pdf).remove(' ');
        std::ranges::sort(pages);
        // Sorted digits show a page that is missing or doubled: "1 23" gives "123" for three
        // pages, as it must. The comparison holds for forms of up to four pages.
        EXPECT_EQ(pages, QString("1234").left(pageCount));
        for (int sheet = 1; sheet <= pdf.PageCount(); ++sheet) {
            const QRectF ink = pdf.InkBox(sheet, dotsPerInch);
            EXPECT_TRUE(withinReach.contains(ink));
            // With an odd number one sheet has a single page, so the width tells nothing there.
            // With an even number each sheet's ink must be wider than one upright page.
            EXPECT_TRUE(pageCount % 2 == 1 || ink.width() > portrait.width()) << "side by side";
        }
    }
}

// PIT-37's frame is 190 mm wide. Page 1 starts 10 mm from the left edge and 8 mm from the top, page 2 at 5 mm.
TEST_F(PrintTest, OriginalSizeIsTrueToTheMillimetre) {
    const PdfFile pdf = Print();
    ExpectSpan(pdf.InkBox(1), 10, 200);
    ExpectSpan(pdf.InkBox(2), 5, 195);
    // 8 + 280 = 288 mm to the middle of the frame's lower line; the half line beyond it is within
    // the tolerance.
    EXPECT_NEAR(pdf.InkBox(1).bottom(), 288, tolerance);
}

TEST_F(PrintTest, ShiftScaleAndCorrectionMoveAValueAsArithmeticSays) {
    SelectPages(1, 1);
    const QPointF origin(10, 8);
    const QPointF onPage = Print().WordBox(1, Mark(1)).center() - origin;
    // An empty box, for a mark that was not found, would give 0 - 8 = -8 here.
    ASSERT_GT(onPage.y(), 0);
    const auto expectAt = [this](QPointF expected) {
        EXPECT_LT(QLineF(Print().WordBox(1, Mark(1)).center(), expected).length(), tolerance);
    };

    engine->UstawParametr(PrzesWPrawo, 7);
    engine->UstawParametr(PrzesWDol, 3);
    expectAt(origin + QPointF(7, 3) + onPage);
    engine->UstawOpcje(pwUsunMarg, true);
    expectAt(QPointF(7, 3) + onPage);
    engine->UstawOpcje(pwWgSkali, true);
    engine->UstawParametr(Skala, 50);
    // Shifts are not scaled, only the distance on the page is. A mark 100 mm right and 50 mm down
    // comes to 57 and 28; with the correction the factors are 0.5 x 1.2 = 0.6 and 0.5 x 0.8 = 0.4,
    // so 67 and 23.
    expectAt(QPointF(7, 3) + onPage / 2);
    engine->UstawKorekteWielkosci(120, 80);
    expectAt(QPointF(7 + onPage.x() * 0.6, 3 + onPage.y() * 0.4));
}

// A file is printed later on a printer that cannot reach the paper's edges, so fitted pages keep 5 mm from them, or
// the measured margins where these are wider. The area is then 5..205 mm across and 20..160 mm down.
TEST_F(PrintTest, FittingIntoAFileFillsTheAreaWithinItsMargins) {
    SelectPages(1, 1);
    // A lower margin of 137 mm puts the lower edge at 297 - 137 = 160 mm. The sides have no
    // measured margin and get the 5 mm.
    engine->UstawMarginesy({.GornyMargines = 20, .DolnyMargines = 137});
    engine->UstawOpcje(pwDopasujDoKartki, true);
    // Without pwZachowajProp each direction is stretched by its own factor, so all four edges meet
    // the area.
    const QRectF stretched = Print().InkBox(1);
    EXPECT_NEAR(stretched.left(), 5, tolerance);
    EXPECT_NEAR(stretched.right(), 205, tolerance);
    EXPECT_NEAR(stretched.top(), 20, tolerance);
    EXPECT_NEAR(stretched.bottom(), 160, tolerance);

    // The page with its frame, 190,6 x 280,6 mm, at 140 / 280,6 of its size is 95,1 mm wide, and is centred.
    engine->UstawOpcje(pwZachowajProp, true);
    const QRectF kept = Print().InkBox(1);
    EXPECT_NEAR(kept.width(), 190.6 * 140 / 280.6, 2 * tolerance);
    EXPECT_NEAR(kept.center().x(), 105, tolerance);
    EXPECT_NEAR(kept.top(), 20, tolerance);
}

TEST_F(PrintTest, PagesComeInTheChosenOrder) {
    // In Sheets a space parts the sheets, and the pages on one sheet stand together. Copies come
    // page by page, "2 2 3 3". With two pages a sheet the range counts double sheets, so 1..2 is
    // all of "1 23".
    const struct {
        TParamWydruku Options;
        int First, Last, Copies;
        const char* Sheets;
    } cases[] = {
        {{}, 2, 3, 2, "2 2 3 3"},
        {{}, 0, 0, 1, "3"},
        {pwNajpierwNiepar | pwParzysteOdwrotnie, 1, 3, 1, "1 2 3"}, // a file has no sheets to turn
        {pwDwieStrony | pwDopasujDoKartki | pwPoziomo, 1, 2, 1, "1 23"},
    };
    for (const auto& each : cases) {
        engine->SetParametry(domyslneParametryWydruku | each.Options);
        engine->UstawParametr(IlKopii, each.Copies);
        SelectPages(each.First, each.Last);
        EXPECT_EQ(PagesOnSheets(Print()), each.Sheets);
    }
    EXPECT_THAT(messages.Texts, testing::IsEmpty());

    engine->UstawOpcje(pwDwieStrony, false);
    EXPECT_EQ(PagesOnSheets(Print()), "1 2 3") << "two double sheets are three pages";
}

TEST_F(PrintTest, EachPageKeepsItsOwnShiftAndOrientationInOneFile) {
    engine->SetParametry(domyslneParametryWydruku | pwKazdaStronaOsobno | pwOsobnoOrientacjaStrony);
    // With pages set one by one, a change goes to the first page of the range: here page 2 gets
    // the orientation and the shift, while page 3 stays as it was.
    SelectPages(2, 3);
    engine->UstawOpcje(pwPoziomo, true);
    engine->UstawParametr(PrzesWPrawo, 30);
    SelectPages(1, 3);
    // Page 1 is first now, so its own untouched settings are shown.
    EXPECT_FALSE(engine->Opcja(pwPoziomo));
    EXPECT_EQ(engine->DajParametr(PrzesWPrawo), 0);

    messages.WillAnswer(platform::Answer::No); // the upright page is too tall for the paper across
    const PdfFile pdf = Print();
    EXPECT_EQ(PagesOnSheets(pdf), "1 2 3");
    EXPECT_THAT((QList{pdf.PageSize(1), pdf.PageSize(2), pdf.PageSize(3)}), ElementsAre(portrait, landscape, portrait));
    ExpectSpan(pdf.InkBox(2), 35, 225);
    ExpectSpan(pdf.InkBox(3), 10, 200);
}

TEST_F(PrintTest, APageThatItsFormWantsTurnedGetsTheOtherOrientation) {
    // The module is copied in while the program is stopped, so that it is there to be found at the
    // next start.
    Stop();
    ASSERT_TRUE(QFile::copy(BuildPath("tests/formwin/print/turned_form.F_I"), program.Path("F_TURNED.F_I")));
    Start();
    Open("F_TURNED");

    const PdfFile pdf = Print();
    EXPECT_THAT((QList{pdf.Text(1), pdf.Text(2), pdf.Text(3)}), ElementsAre("1", "2turned", "3"));
    EXPECT_THAT((QList{pdf.PageSize(1), pdf.PageSize(2), pdf.PageSize(3)}), ElementsAre(portrait, landscape, portrait));

    engine->UstawOpcje(pwDwieStrony, true);
    EXPECT_EQ(engine->Drukuj(nullptr), tWynikWydruku::Nieudany)
        << "it has no double sheets, and blank paper is no print-out";
}

TEST_F(PrintTest, LayersAndColoursReachThePaper) {
    SelectPages(1, 1);
    // No defaults are joined in: with pwObliczenia alone the values are printed without the form's
    // own text.
    engine->SetParametry(pwObliczenia);
    const QString values = Print().Text(1);
    EXPECT_TRUE(values.contains(Mark(1)));
    EXPECT_FALSE(values.contains("ZEZNANIE"));

    engine->SetParametry(pwRamki | pwOpisyPol | pwZacieniowania);
    engine->UstawKolorWydruku(2, Qt::cyan);
    const PdfFile blank = Print();
    EXPECT_FALSE(blank.Text(1).contains(Mark(1)));
    EXPECT_TRUE(blank.Text(1).contains("ZEZNANIE"));
    const QImage picture = blank.Picture(1, 30);
    // The mask singles out the pixels of exactly this cyan, so an empty box would mean that colour
    // 2 reached nothing on the page.
    EXPECT_FALSE(InkBox(picture.createMaskFromColor(QColor(Qt::cyan).rgb(), Qt::MaskOutColor)).isEmpty());
}

TEST_F(PrintTest, ThePreviewShowsThePageWhereThePaperDoes) {
    engine->SetParametry(domyslneParametryWydruku | pwWgSkali | pwPoziomo);
    engine->UstawParametr(Skala, 60);
    engine->UstawParametr(PrzesWPrawo, 40);
    SelectPages(2, 2);

    // Two pixels a millimetre. A new QImage has undefined contents, so the engine has to paint the
    // whole rectangle, paper included.
    QImage preview(landscape * 2, QImage::Format_RGB32);
    QPainter painter(&preview);
    engine->RysujPodglad(painter, preview.rect());
    painter.end();
    constexpr int border = 4; // holds the dotted line of the printer's reach
    // The border is cut off before the search, or its dotted line would count as ink; moving the
    // box back by 4 pixels restores the coordinates of the whole preview.
    const QRectF shown = InkBox(preview.copy(preview.rect() - (QMargins() + border))).translated(border, border);

    const QRectF printed = Print().InkBox(1);
    EXPECT_LT(QLineF(shown.topLeft() / 2, printed.topLeft()).length(), 1.5);
    EXPECT_LT(QLineF(shown.bottomRight() / 2, printed.bottomRight()).length(), 1.5);
}

TEST_F(PrintTest, SettingsSurviveARestartUnderTheFormAndPrinter) {
    const TParamWydruku options = pwRamki | pwWgSkali | pwNajpierwNiepar;
    engine->SetParametry(options);
    engine->UstawParametr(Skala, 80);
    engine->UstawParametr(IlKopii, 3);
    engine->UstawParametr(PrzesWDol, -4);
    engine->UstawKorekteWielkosci(100.25, 99.5);
    engine->UstawPrzesuniecieDrugiej({5, -6});
    engine->UstawMarginesy({7, 11});
    engine->UstawOpcjeSterownika(tOpcjaSterownika::ProfilDomyslny);
    engine->UstawKolorWydruku(2, QColor(1, 2, 3));
    engine->ZapiszUstawienia();
    Stop();
    Start();

    EXPECT_EQ(engine->Ustawienia().Parametry, options);
    EXPECT_EQ(engine->DajParametr(Skala), 80);
    EXPECT_EQ(engine->DajParametr(IlKopii), 3);
    EXPECT_EQ(engine->Korekta(), (tKorektaStrony{{0, -4}, {5, -6}, 100.25, 99.5}));
    EXPECT_EQ(engine->Ustawienia().Marginesy, (tMarginesy{7, 11}));
    EXPECT_EQ(engine->Ustawienia().Sterownik, tOpcjaSterownika::ProfilDomyslny);
    EXPECT_EQ(engine->KolorWydruku(2), QColor(1, 2, 3));

    const TIniFile ini(PlikIniProgramu());
    EXPECT_EQ(ini.ReadString("parametry", "wybrana_drukarka"), "Plik PDF");
    EXPECT_EQ(ini.ReadString("parametry Plik PDF", "skalaX_F_PIT37"), "100.250000");
    // Red is in the lowest byte: 1 + 2 x 256 + 3 x 65536 = 0x030201. Colour 1 was not changed and
    // therefore has no key.
    EXPECT_EQ(ini.ReadInteger("parametry Plik PDF", "k2_F_PIT37"), 0x030201);
    EXPECT_EQ(ini.ReadString("parametry Plik PDF", "k1_F_PIT37", "none"), "none");
    // Margins belong to the printer and not to the form, so the key carries no form's name.
    EXPECT_EQ(TIniFile("WIN.INI").ReadInteger("Plik PDF", "dolny_margines"), 11);
}

TEST_F(PrintTest, StoredSettingsFallBackAndAreKeptWithinLimits) {
    {
        // The inner block ends the ini object's life before the engine reads the file.
        TIniFile ini(PlikIniProgramu());
        ini.WriteString("parametry", "wybrana_drukarka", "Sprzedana");
        ini.WriteInteger("parametry Plik PDF", "skala_" + document->DajParamFormul().NazwaFormularza, 75);
        ini.WriteInteger("parametry Plik PDF", "IlKopii_F_PIT37", 30000);
        ini.WriteInteger("parametry Sprzedana", "przesX_F_PIT37", 9);
        TIniFile("WIN.INI").WriteInteger("Plik PDF,FILE", "gorny_margines", 65);
    }
    engine->WczytajUstawienia();
    // The unknown printer is passed over for "Plik PDF", so the 9 stored for it does not become a
    // shift. 30000 copies are cut to 9.
    EXPECT_EQ(engine->DajParametr(Skala), 75);
    EXPECT_EQ(engine->DajParametr(IlKopii), 9);
    EXPECT_EQ(engine->DajParametr(PrzesWPrawo), 0);
    EXPECT_EQ(engine->Ustawienia().Marginesy.GornyMargines, 6);
}

TEST_F(PrintTest, AQueueThatIsGoneFailsItsJob) {
    QPrinter gone;
    const std::unique_ptr<tWyjscie> queue = WyjscieDoKolejki(gone);
    queue->DodajKartke(gone.pageLayout(), [](QPainter&) {});
    // The sheet before this has to be taken without an exception; the failure is reported when the
    // job is ended.
    EXPECT_THAT([&] { queue->ZakonczZadanie(); },
                testing::ThrowsMessage<EPrinter>("Wybrana drukarka nie jest sprawna"));
}

TEST_F(PrintTest, TheQuestionAboutTurningTheSheetsLeavesTheJobInSight) {
    // The log's handler gives way to real message windows; the guard below puts it back on any way
    // out, also after a failed ASSERT.
    const platform::MessageHandler log = platform::SetMessageHandler({});
    ZainstalujOknaKomunikatow();
    const auto restore = qScopeGuard([&] { platform::SetMessageHandler(log); });
    // seen lets the first tick that finds the box pass, so the box is examined at the next one.
    // apart stays empty if the job's window is not visible then, which is told from overlapping.
    bool seen = false;
    std::optional<bool> apart;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Given the time that the box's first moment takes.
        if (!box || !std::exchange(seen, true))
            return;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<const Tform_TrwaWydruk*>(window) && window->isVisible())
                apart = !window->frameGeometry().intersects(box->frameGeometry());
        }
        box->button(QMessageBox::Ok)->click();
    });
    person.start(10);

    Tform_TrwaWydruk job(nullptr, [] {});
    job.PokazPostep();
    EXPECT_TRUE(job.CzekajNaOdwrocenie());
    job.Zakoncz();
    ASSERT_TRUE(apart.has_value()) << "the question was asked with the job's window open";
    EXPECT_TRUE(*apart);
}

// PIT-28's pages are 190 x 280 mm. Page 1 lies at 10 mm from the left and 8 mm from the top, and two pages a sheet
// span 7 + 211 + 190 = 408 mm. The question's "Tak" moves or fits the pages for that print-out only.
TEST_F(PrintTest, PagesThatWouldBeCutArePrintedOnlyAfterAQuestion) {
    Open("F_PIT28");
    const QString fit = "Czy dopasować strony do kartki ?";
    const QString move = "Czy przesunąć strony tak, aby zmieściły się całe ?";
    const struct {
        TParamWydruku Options;
        QPoint Shift;
        tMarginesy Margins;
        QString Question;
        QRectF Whole;       ///< where the page's ink lies after "Tak"
        QRectF Reach;       ///< which the ink of the page as it is reaches
        const char* AsItIs; ///< the pages whose values are printed as they are
    } cases[] = {
        // 15 mm further right, its frame would end 5,25 mm beyond the paper's edge, and moves back by those.
        {{}, {15, 5}, {}, move, {QPointF(19.5, 13), QPointF(210, 293.25)}, {0, 0, 210, 297}, "1"},
        // 280 mm do not go into the 277 mm between the measured margins: 190,6 x 280,6 mm at 277 / 280,6.
        {{},
         {},
         {10, 10},
         fit,
         {QPointF(105 - 95.3 * 277 / 280.6, 10), QPointF(105 + 95.3 * 277 / 280.6, 287)},
         {0, 10, 210, 277},
         "1"},
        // Two upright pages need twice the width, and are fitted across the sheet. Page 1 lies beyond the paper.
        {pwDwieStrony, {}, {}, fit, {}, {}, "4"},
        // At 72 %, the second page's shift of 15 mm takes the pair 7 + 0,72 x (211 + 15 + 190) = 306,5 mm wide.
        {pwDwieStrony | pwPoziomo | pwWgSkali, {}, {}, fit, {}, {0, 0, 297, 210}, "41"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        engine->SetParametry(domyslneParametryWydruku | each.Options);
        SelectPages(1, 1);
        engine->UstawParametr(Skala, 72);
        engine->UstawParametr(PrzesWPrawo, each.Shift.x());
        engine->UstawParametr(PrzesWDol, each.Shift.y());
        engine->UstawPrzesuniecieDrugiej({each.Options.testFlag(pwWgSkali) ? 15 : 0, 0});
        engine->UstawMarginesy(each.Margins);
        const tUstawieniaWydruku settings = engine->Ustawienia();

        messages.Texts.clear();
        // A round before may have left a file, and the check below must show that Cancel wrote
        // none.
        QFile::remove(pdfPath);
        messages.WillAnswer(platform::Answer::Cancel);
        EXPECT_EQ(TryPrint(), tWynikWydruku::Odwolano);
        EXPECT_FALSE(QFileInfo::exists(pdfPath));
        ASSERT_EQ(messages.Texts.size(), 1);
        EXPECT_TRUE(messages.Texts[0].contains(each.Question)) << messages.Texts[0].toStdString();

        messages.WillAnswer(platform::Answer::Yes);
        const PdfFile pdf = Print();
        // Also without pwPoziomo: fitting two upright pages turns the sheet across.
        EXPECT_EQ(pdf.PageSize(1), each.Options.testFlag(pwDwieStrony) ? landscape : portrait);
        // An empty rectangle means that the place is not checked in this case.
        if (!each.Whole.isEmpty()) {
            const QRectF ink = pdf.InkBox(1);
            EXPECT_LT(QLineF(ink.topLeft(), each.Whole.topLeft()).length(), 2 * tolerance);
            EXPECT_LT(QLineF(ink.bottomRight(), each.Whole.bottomRight()).length(), 2 * tolerance);
        }
        EXPECT_EQ(engine->Ustawienia().Parametry, settings.Parametry) << "the answer holds for one print-out";

        messages.WillAnswer(platform::Answer::No);
        const PdfFile cut = Print();
        EXPECT_EQ(PagesOnSheets(cut), each.AsItIs) << "as it is, with the person's consent";
        if (!each.Reach.isEmpty()) {
            // Shrunk by the tolerance, Reach can no longer hold ink that touches its edge. In the
            // first case the page would end at 10 + 15 + 190 + 0.25 = 215.25 mm and is cut at 210,
            // beyond 209.7.
            EXPECT_FALSE((each.Reach - (QMarginsF() + tolerance)).contains(cut.InkBox(1)));
        }
    }
}

TEST_F(PrintTest, AFreedDocumentHasNoPagesEvenWhenANewOneTakesItsPlace) {
    ASSERT_EQ(engine->LiczbaStron(), 3);
    ASSERT_TRUE(ZwolnijFormularz(document));
    EXPECT_EQ(engine->LiczbaStron(), 0);
    // A new document of the same form often lies where the freed one did.
    ASSERT_TRUE(OtworzFormularz("F_PIT37", {}));
    EXPECT_EQ(engine->LiczbaStron(), 0);
}

TEST_F(PrintTest, AnAbortedJobLeavesTheOlderFileAlone) {
    program.Write("wydruk.pdf", "older");
    // Fires while the job handles events and presses the button of its window.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Tform_TrwaWydruk*>(window))
                window->findChild<QPushButton*>()->click();
        }
    });
    EXPECT_EQ(engine->Drukuj(nullptr), tWynikWydruku::Nieudany);
    EXPECT_THAT(messages.Texts, ElementsAre("Wydruk został przerwany !"));
    // The older file may be replaced only by a finished job.
    EXPECT_EQ(program.Read("wydruk.pdf"), "older");

    EXPECT_EQ(PagesOnSheets(Print()), "1 2 3");
}

} // namespace

TEST(PdfFileDialog, HasRoomForTheSizeAndTheWholeDateOfAFile) {
    bool looked = false;
    // Runs inside the modal loop of PytanieOPlik below. A failed ASSERT leaves only this function,
    // so looked tells whether it came to its end.
    QTimer::singleShot(0, [&looked] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* list = dialog->findChild<QTreeView*>("treeView");
        const QFontMetrics metrics(list->font());
        // A date and time with two digits in each part, so about the longest that the locale
        // writes.
        const QString date =
            QLocale::system().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
        // The columns are name, size, type and date, so 3 is the date and 1 the size.
        EXPECT_GT(list->header()->sectionSize(3), metrics.horizontalAdvance(date));
        EXPECT_GT(list->header()->sectionSize(1), metrics.horizontalAdvance("999,99 KiB"));
        int columns = 0;
        for (int column = 0; column < 4; ++column)
            columns += list->header()->sectionSize(column);
        EXPECT_GE(dialog->width(), columns);
        looked = true;
        dialog->reject();
    });
    EXPECT_EQ(TPrinter().PytanieOPlik(nullptr, "PIT-37.pdf"), "");
    EXPECT_TRUE(looked);
}
