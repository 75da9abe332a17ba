// Every form, printed in each way that puts pages elsewhere than at their own place on their own sheet, comes out
// whole and undistorted, or not without a question. The person always answers that the pages be moved or fitted.

#include "print_fixture.h"

#include "formdoc/modul/modul_formularza.h"
#include "formdoc/program/rejestr_modulow.h"

#include <QPainter>

namespace {

constexpr int dotsPerInch = 100;
// A dot is 0.254 mm, so pageGap comes to 11 columns: 3 / 0.254 = 11.8, cut down.
constexpr double mmPerDot = 25.4 / dotsPerInch;
/// Of a page's outermost lines, half lies beyond its extent.
constexpr double frameLine = 0.5;
/// What a file keeps free around fitted pages.
constexpr double fileMargin = 5;
/// Blank columns that part two pages of a sheet.
constexpr int pageGap = static_cast<int>(3 / mmPerDot);
constexpr double sizeTolerance = 0.6; // millimetres
constexpr double proportionTolerance = 0.01;
/// In the preview's picture.
constexpr int dotsPerMm = 2;

// Options are added to the default ones, and Scale is a percentage that the test expects to see
// only with pwWgSkali. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct SheetCase {
    const char* Name;
    TParamWydruku Options;
    int Scale = 100;
    QPoint Shift;       ///< right and down, mm
    QPoint SecondShift; ///< of a double sheet's second page, mm
    tMarginesy Margins;
};

// GoogleTest finds this by its argument's namespace and shows the name in messages instead of the
// raw bytes.
void PrintTo(const SheetCase& each, std::ostream* out) {
    *out << each.Name;
}

// Works from corner and size because the bottomRight of a QRect lies one pixel inside its true
// edge.
QRectF Scaled(const QRect& box, double factor) {
    return {QPointF(box.topLeft()) * factor, QSizeF(box.size()) * factor};
}

/// The ink of each page on a sheet, left to right, in millimetres from the paper's corner.
QList<QRectF> PagesOn(const QImage& sheet) {
    const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
    // One flag for each column, set when any row has ink there. The limit of 200 must agree with
    // the one InkBox uses, or a column could start a page in which InkBox finds nothing.
    QList<bool> inked(grey.width(), false);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            inked[x] = inked[x] || row[x] <= 200;
    }
    QList<QRectF> pages;
    for (int x = 0; x < grey.width();) {
        if (!inked[x]) {
            ++x;
            continue;
        }
        int end = x;
        // A page ends after pageGap blank columns in a row or at the picture's edge; narrower gaps
        // stay inside it. The blank columns taken along at the end do no harm, as InkBox trims
        // them.
        for (int blank = 0; end < grey.width() && blank < pageGap; ++end)
            blank = inked[end] ? 0 : blank + 1;
        // The copied strip counts its columns from 0, so the box is moved back by x.
        const QRect box = InkBox(sheet.copy(x, 0, end - x, sheet.height())).translated(x, 0);
        pages << Scaled(box, mmPerDot);
        x = end;
    }
    return pages;
}

/// The preview's sheet without the dotted line of the printer's reach.
QImage Preview(TWydrukFormul& engine, QSize paper) {
    QImage preview(paper * dotsPerMm, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    engine.RysujPodglad(painter, preview.rect());
    painter.end();
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            // Red is dark enough in grey to count as ink, so a line left in would stretch the box
            // measured on the preview.
            if (preview.pixel(x, y) == qRgb(255, 0, 0))
                preview.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return preview;
}

// One pixel of exactly this pale yellow counts as the note, so the check relies on nothing else in
// the preview having that colour.
bool HasNote(const QImage& preview) {
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            if (preview.pixel(x, y) == qRgb(255, 255, 200))
                return true;
        }
    }
    return false;
}

class WholeSheetTest : public PrintTest, public testing::WithParamInterface<SheetCase> {
protected:
    // Open creates a new engine, so these settings have to be made again after each call of it.
    void Prepare() {
        const SheetCase& each = GetParam();
        engine->SetParametry(domyslneParametryWydruku | each.Options);
        engine->UstawParametr(tParametrWydruku::Skala, each.Scale);
        engine->UstawParametr(tParametrWydruku::PrzesWPrawo, each.Shift.x());
        engine->UstawParametr(tParametrWydruku::PrzesWDol, each.Shift.y());
        engine->UstawPrzesuniecieDrugiej(each.SecondShift);
        engine->UstawMarginesy(each.Margins);
    }

    /// The pages of a sheet from left to right.
    QList<int> PagesOfSheet(int sheet) const {
        if (!engine->Opcja(pwDwieStrony))
            return {sheet};
        const tStronyArkusza pages = document->DajParamFormul().Modul().Arkusz(sheet);
        QList<int> found;
        // A 0 marks an empty half of the sheet. It is left out so that the list matches the pages
        // that PagesOn can find.
        for (const int page : {pages.Pierwsza, pages.Druga}) {
            if (page != 0)
                found << page;
        }
        return found;
    }

    // The extent is in tenths of a millimetre, and half a line's width sticks out on each side:
    // 1900 by 2800 gives 190.5 by 280.5 mm.
    QSizeF Reference(int page) const {
        return QSizeF(document->DajParamFormul().Modul().ZasiegStrony(page).size()) / 10 + QSizeF(frameLine, frameLine);
    }

    /// The first sheet's preview says that it does not fit exactly when printing it alone would ask.
    void ExpectThePreviewToTell(const QImage& printed, QSize paper) {
        // The range is cut to one page so that the question, if it comes, concerns the first sheet
        // and not a later one.
        engine->UstawParametr(tParametrWydruku::OdStrony, 1);
        engine->UstawParametr(tParametrWydruku::DoStrony, 1);
        const MessageLog person; // dismisses the question
        // A dismissed question leaves no layout, so an empty result means that the engine asked.
        // Nothing is printed here.
        const bool asked = !engine->ZapytajOUlozenie().has_value();
        const QImage preview = Preview(*engine, paper);
        EXPECT_EQ(HasNote(preview), asked);
        // After a question the printed pages may have been moved or fitted, and the note would
        // count as ink, so positions are compared only when none was asked. The 1.5 mm allowed are
        // three pixels of the preview.
        if (!asked) {
            const QRectF shown = Scaled(InkBox(preview), 1.0 / dotsPerMm);
            const QRectF ink = Scaled(InkBox(printed), mmPerDot);
            EXPECT_LT(QLineF(shown.topLeft(), ink.topLeft()).length(), 1.5);
            EXPECT_LT(QLineF(shown.bottomRight(), ink.bottomRight()).length(), 1.5);
        }
    }
};

TEST_P(WholeSheetTest, EveryPageIsWholeOnThePaperAndKeepsItsProportions) {
    const SheetCase& each = GetParam();
    for (const trNazw& module : RejestrModulow().ModulyFormularzy) {
        SCOPED_TRACE(module.Nazwa.toStdString());
        Open(module.Nazwa);
        Prepare();
        if (engine->LiczbaStron() == 0)
            continue;
        QStringList questions;
        {
            // This log lives only for the printing, so its answer Yes does not reach the later
            // check of the preview, which needs the question dismissed. The texts are copied out
            // before it goes.
            MessageLog person;
            person.WillAnswer(platform::Answer::Yes);
            EXPECT_EQ(TryPrint(), tWynikWydruku::Wydrukowano);
            questions = person.Texts;
        }
        // Pages are fitted either because the case asks for it or because the program offered it
        // and got Yes. Only the first question is looked at.
        const bool fitted = each.Options.testFlag(pwDopasujDoKartki) ||
                            (!questions.isEmpty() && questions[0].contains("Czy dopasować strony do kartki ?"));
        // 0 stands for no size known beforehand, in which case only the proportions are checked. A
        // Scale of 72 gives 0.72, and without pwWgSkali the pages must come out at their own size.
        const double nominal = fitted ? 0 : each.Options.testFlag(pwWgSkali) ? each.Scale / 100.0 : 1;

        const PdfFile pdf(pdfPath);
        const QList<QImage> sheets = pdf.Pictures(dotsPerInch);
        // Stops the test on a mismatch, since sheets are picked by index below. As forms without
        // pages were skipped, it also ensures that sheets[0] exists.
        ASSERT_EQ(sheets.size(), engine->LiczbaStron());
        for (int sheet = 1; sheet <= sheets.size(); ++sheet) {
            SCOPED_TRACE(QString("sheet %1").arg(sheet).toStdString());
            const QSizeF paper = QSizeF(sheets[sheet - 1].size()) * mmPerDot;
            const bool across = paper.width() > paper.height();
            if (fitted && engine->Opcja(pwDwieStrony) && !questions.isEmpty()) {
                EXPECT_TRUE(across) << "two pages fitted by the program lie across the sheet";
            }
            // Measured margins follow the form's height, so on a sheet lying across they fall on
            // the left and right. With 10 and 10 on 297 by 210 mm, ink may reach from 10 to 287
            // across and over the full height.
            const QMarginsF measured = across ? QMarginsF(each.Margins.GornyMargines, 0, each.Margins.DolnyMargines, 0)
                                              : QMarginsF(0, each.Margins.GornyMargines, 0, each.Margins.DolnyMargines);
            QRectF reach = QRectF(QPointF(), paper) - measured;
            // The intersection keeps the larger margin on each side: with 10 mm measured on an
            // upright sheet, 10 stay at the top and bottom and 5 apply at the sides.
            if (fitted)
                reach &= QRectF(QPointF(), paper) - (QMarginsF() + fileMargin);
            // One dot of slack on each side takes up the rounding to whole pixels.
            reach += QMarginsF() + mmPerDot;

            const QList<int> pages = PagesOfSheet(sheet);
            const QList<QRectF> found = PagesOn(sheets[sheet - 1]);
            // Pages and ink are paired by index, both from left to right. Two pages less than
            // pageGap apart are found as one and fail here.
            ASSERT_EQ(found.size(), pages.size());
            for (int i = 0; i < pages.size(); ++i) {
                SCOPED_TRACE(QString("page %1").arg(pages[i]).toStdString());
                const QRectF& ink = found[i];
                EXPECT_TRUE(reach.contains(ink))
                    << ink.left() << ", " << ink.top() << " - " << ink.right() << ", " << ink.bottom();
                const QSizeF reference = Reference(pages[i]);
                const double scaleX = ink.width() / reference.width();
                const double scaleY = ink.height() / reference.height();
                // The tolerance is relative, 1% of the vertical scale, so it holds for reduced
                // pages as well as for full-sized ones.
                EXPECT_NEAR(scaleX, scaleY, proportionTolerance * scaleY);
                if (nominal > 0) {
                    EXPECT_NEAR(ink.width(), reference.width() * nominal, sizeTolerance);
                    EXPECT_NEAR(ink.height(), reference.height() * nominal, sizeTolerance);
                }
            }
        }
        // Comes last because it narrows the engine's page range; the next form starts with a new
        // engine.
        ExpectThePreviewToTell(sheets[0], pdf.PageSize(1));
    }
}

const tMarginesy measured{.GornyMargines = 10, .DolnyMargines = 10};

// In the fitted cases the 100 only fills the place before the later fields, as their size is not
// compared with a scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeSheetTest,
    testing::Values(
        SheetCase{"TwoUprightAtTheirSize", pwDwieStrony}, SheetCase{"TwoAcrossAtTheirSize", pwDwieStrony | pwPoziomo},
        SheetCase{"TwoUprightFitted", pwDwieStrony | pwDopasujDoKartki | pwZachowajProp},
        SheetCase{"TwoAcrossFittedWithinMargins",
                  pwDwieStrony | pwPoziomo | pwDopasujDoKartki | pwZachowajProp,
                  100,
                  {},
                  {},
                  measured},
        SheetCase{"TwoAcrossByScaleWithShifts", pwDwieStrony | pwPoziomo | pwWgSkali, 72, {3, 2}, {15, 0}},
        SheetCase{"TwoAcrossByScaleWithinMargins", pwDwieStrony | pwPoziomo | pwWgSkali, 69, {}, {15, 5}, measured},
        SheetCase{"OneShifted", {}, 100, {15, 5}}, SheetCase{"OneWithinMargins", {}, 100, {}, {}, measured},
        SheetCase{"OneFittedWithinMargins", pwDopasujDoKartki | pwZachowajProp, 100, {}, {}, measured}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.Name; });

} // namespace
