// What every page of every installed form must satisfy.

#include "tests/support/page_recorder.h"
#include "tests/support/printers.h"
#include "tests/support/sample_form.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs the check on each form module of a newly installed program. The trace adds the module's
// name to a failure inside the check, which could not tell by itself which form it was given.
void ForEachForm(auto check) {
    const InstalledProgram program;
    const QFileInfoList modules = QDir(program.Path()).entryInfoList({"F_*.F_I"});
    // Without this, a folder with no forms would let every test built on this helper pass
    // unchecked. The macro leaves only this function, not the test that called it.
    ASSERT_FALSE(modules.isEmpty());
    for (const QFileInfo& module : modules) {
        SCOPED_TRACE(module.baseName().toStdString());
        check(SampleForm(module.filePath()), module.baseName());
    }
}

// Pages are counted from 1, up to and including PageCount.
void ForEachPage(auto check) {
    ForEachForm([&](const SampleForm& form, const QString& name) {
        for (int page = 1; page <= form.PageCount(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            check(form, page, name);
        }
    });
}

bool IsLine(const RecordedFill& fill) {
    // The thinner side decides, so lines in both directions count: a fill of 900 by 3 is a line,
    // while one of 900 by 40 is a shaded area on which text may stand.
    return std::min(fill.Bounds.width(), fill.Bounds.height()) < 8;
}

void ExpectClearOfEverything(const RecordedText& text, const PageRecorder& drawn, const SampleForm& form, int page) {
    // Shrunk by half a unit on each side, so that a text which merely touches a line or a
    // neighbour does not fail.
    const QRectF bounds = text.Bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    for (const RecordedFill& fill : drawn.Fills)
        EXPECT_FALSE(IsLine(fill) && fill.Bounds.intersects(bounds)) << "crosses a line";
    // A text is told from the others by its address. The caller must therefore pass an element of
    // drawn.Texts itself; a copy would be reported as covering itself.
    for (const RecordedText& other : drawn.Texts)
        EXPECT_FALSE(&other != &text && other.Bounds.intersects(bounds)) << "covers " << other.Text.toStdString();
    if (text.Text.size() == 1) // may be a comb's separator or the letter in a box
        return;
    for (const PrintedField& field : form.Fields)
        EXPECT_FALSE(field.Page == page && bounds.intersects(field.Place)) << "lies in field " << field.Number;
}

TEST(Pages, EveryFieldHasAPlaceOfItsOwnAndADescription) {
    ForEachForm([](const SampleForm& form, const QString&) {
        EXPECT_FALSE(form.Fields.empty());
        for (const PrintedField& field : form.Fields) {
            SCOPED_TRACE("field " + std::to_string(field.Number) + ", box " + std::to_string(field.Box));
            EXPECT_FALSE(field.Place.isEmpty());
            EXPECT_TRUE(form.Extent(field.Page).contains(field.Place));
            // A search at the centre of a field must lead back to the same number and the same
            // box.
            EXPECT_EQ(form.FieldAt(field.Page, field.Place.center()), std::pair(field.Number, field.Box));
            // Three letters in a row, Polish ones included, so a bare number or punctuation is not
            // enough.
            EXPECT_TRUE(field.Description.contains(QRegularExpression("\\p{L}{3}"))) << "has no description";
            for (const PrintedField& other : form.Fields)
                EXPECT_FALSE(&other != &field && other.Page == field.Page && other.Place.intersects(field.Place))
                    << "overlaps field " << other.Number;
        }
    });
}

TEST(Pages, EveryCaptionFitsItsCellAtItsNaturalWidth) {
    ForEachPage([](const SampleForm& form, int page, const QString&) {
        PageRecorder blank;
        // Painted with 0 where the test of values passes a handle, so only the page's own texts
        // are recorded.
        blank.Paint(form.MalujSF, page, 0);
        EXPECT_FALSE(blank.Texts.empty());
        for (const RecordedText& text : blank.Texts) {
            SCOPED_TRACE(text.Text.toStdString());
            EXPECT_TRUE(text.HasNaturalWidth());
            EXPECT_TRUE(QRectF(form.Extent(page)).adjusted(-1, -1, 1, 1).contains(text.Bounds));
            ExpectClearOfEverything(text, blank, form, page);
        }
    });
}

TEST(Pages, NoPageIsTooLargeOrHalfEmpty) {
    ForEachPage([](const SampleForm& form, int page, const QString&) {
        const QRect extent = form.Extent(page);
        EXPECT_TRUE(QRect(0, 0, 1900, 2800).contains(extent));
        PageRecorder blank;
        blank.Paint(form.MalujSF, page, 0);
        QRegion used;
        // Each fill becomes a strip one unit wide at x 0, so fills side by side or overlapping
        // merge. Fills at heights 0 to 100 and 50 to 150 add up to 150, not 200.
        for (const RecordedFill& fill : blank.Fills)
            used += QRect(0, qRound(fill.Bounds.y()), 1, qRound(fill.Bounds.height()));
        int height = 0;
        for (const QRect& band : used)
            height += band.height();
        EXPECT_GT(height, extent.height() / 2);
    });
}

TEST(Pages, EveryValueIsDrawnInItsPlace) {
    ForEachForm([](const SampleForm& form, const QString&) {
        for (const PrintedField& field : form.Fields) {
            // A switch or an empty value has no text whose place could be checked.
            if (JestPrzelacznikiem(field.Type) || form.Values.Texts.at(field.Number).isEmpty())
                continue;
            PageRecorder value;
            value.Paint(form.MalujSF, field.Page, form.Values.Handle(),
                        tFlagaDruku::Wypelnienia | tFlagaDruku::BialePola, field.Number);
            EXPECT_FALSE(value.Texts.empty()) << "field " << field.Number;
            for (const RecordedText& text : value.Texts)
                EXPECT_TRUE(QRectF(field.Place).adjusted(-1, -1, 1, 1).contains(text.Bounds))
                    << "field " << field.Number;
        }
    });
}

TEST(Pages, APdfCanBeSearchedForCaptionsAndValues) {
    const InstalledProgram program;
    const SampleForm form(program.Path("F_PIT37.F_I"));
    {
        // The painter is declared after the writer and so destroyed before it. Both must be gone
        // by the end of this block, so that the file is complete when pdftotext reads it.
        QPdfWriter pdf(program.Path("strona.pdf"));
        QPainter painter(&pdf);
        // The page is measured in tenths of a millimetre, 254 to the inch. At 1200 dots per inch
        // the scale is about 4.72 dots to a unit.
        const qreal scale = pdf.resolution() / 254.0;
        painter.scale(scale, scale);
        form.Paint(painter, 1);
    }
    QProcess reader;
    reader.start("pdftotext", {"-enc", "UTF-8", program.Path("strona.pdf"), "-"});
    // Also fails when pdftotext could not be started, so the test needs that program on the path.
    ASSERT_TRUE(reader.waitForFinished());
    const QString text = reader.readAllStandardOutput();
    for (const char* phrase : {"Numer Identyfikacji Podatkowej małżonka", "Urząd Skarbowy w Łodzi", "Źródłowa"})
        EXPECT_TRUE(text.contains(phrase)) << phrase;
}

TEST(Pages, AreLeftAsPicturesToLookAt) {
    QDir().mkpath(BuildPath("pages"));
    ForEachPage([](const SampleForm& form, int page, const QString& name) {
        EXPECT_TRUE(form.Picture(page, 150).save(BuildPath(QString("pages/%1-%2.png").arg(name).arg(page))));
    });
}

} // namespace
