/*
 * Picks the fullest page among a folder's forms and times how long it takes to draw. The
 * constructor records each page, keeps the one with the most recorded items and sizes an image for
 * it; the measurements then draw on that image again and again. One compares the form's own
 * drawing with a replay of the recording, the other compares the page with and without a very long
 * value.
 */
#include "drawing.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr int repeats = 200;
/// Pixels to a tenth of a millimetre.
constexpr qreal screenScale = 96 / 254.0;

std::size_t Fullness(const PageRecorder& page) {
    return page.Texts.size() + page.Fills.size() + page.Strokes.size();
}

/// Lets the replay tell at a glance that the font stays the same.
void ShareFonts(std::vector<RecordedText>& texts) {
    // Equal fonts that were built separately do not share data, and isCopyOf in Replay looks only
    // at sharing. Going forward, a whole run of equal fonts ends up sharing the data of its first.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].Font == texts[i - 1].Font)
            texts[i].Font = texts[i - 1].Font;
    }
}

void Replay(QPainter& painter, const PageRecorder& page) {
    for (const RecordedFill& fill : page.Fills)
        painter.fillRect(fill.Bounds, fill.Colour);
    for (const QLineF& stroke : page.Strokes)
        painter.drawLine(stroke);
    // Null makes the first text set its font; later ones set it only where the shared data
    // changes.
    const QFont* font = nullptr;
    for (const RecordedText& text : page.Texts) {
        if (!font || !font->isCopyOf(text.Font))
            painter.setFont(text.Font);
        font = &text.Font;
        painter.drawText(text.Transform.map(text.Origin), text.Text);
    }
}

} // namespace

FullestPage::FullestPage(const QString& programFolder) {
    for (const QFileInfo& file : QDir(programFolder).entryInfoList({"*.F_I"})) {
        const auto form = std::make_shared<SampleForm>(file.filePath());
        for (int page = 1; page <= form->PageCount(); ++page) {
            auto recorded = std::make_unique<PageRecorder>();
            recorded->Paint(form->MalujSF, page, form->Values.Handle());
            // On a tie the page found earlier stays.
            if (recorded_ && Fullness(*recorded) <= Fullness(*recorded_))
                continue;
            name_ = file.baseName();
            form_ = form;
            page_ = page;
            recorded_ = std::move(recorded);
        }
    }
    ShareFonts(recorded_->Texts);
    // An extent of 2100 by 2970 tenths of a millimetre gives an image of 794 by 1123 pixels.
    paper_ = QImage(form_->Extent(page_).size() * screenScale, QImage::Format_RGB32);
}

// Clearing the image and setting up the painter stay outside the timed part, so work and yardstick
// both start from a white page without paying for it.
double FullestPage::MillisecondsOnPaper(auto draw) {
    paper_.fill(Qt::white);
    QPainter painter(&paper_);
    painter.scale(screenScale, screenScale);
    return MillisecondsOf([&] { draw(painter); });
}

double FullestPage::Draw() {
    return MillisecondsOnPaper(
        [this](QPainter& painter) { form_->Paint(painter, page_, wszystkieWarstwy | tFlagaDruku::BezTla); });
}

Ratio FullestPage::Measure() {
    Ratio ratio(QString("%1, page %2").arg(name_).arg(page_));
    for (int repeat = 0; repeat < repeats; ++repeat)
        ratio.Add(Draw(), MillisecondsOnPaper([this](QPainter& painter) { Replay(painter, *recorded_); }));
    return ratio;
}

Ratio FullestPage::MeasureLongValue() {
    const PrintedField* roomiest = nullptr;
    // Only text fields on the chosen page qualify; of those with equally many lines, the first is
    // taken.
    for (const PrintedField& field : form_->Fields)
        if (field.Page == page_ && field.Type == tTypPola::Tekst && (!roomiest || field.Lines > roomiest->Lines))
            roomiest = &field;
    // A reference into the form's own values, so the next Draw sees whatever is assigned here.
    QString& value = form_->Values.Texts.at(roomiest->Number);
    const QString ordinary = value;
    const QString longValue = QString("Urząd Skarbowy Łódź ").repeated(10'000);
    Ratio ratio(QString("field %1").arg(roomiest->Number));
    for (int repeat = 0; repeat < repeats; ++repeat) {
        value = longValue;
        // Timed in a statement of its own because the value must change between the two draws.
        // Each turn ends with the ordinary value back in place, so the form is left as it was.
        const double work = Draw();
        value = ordinary;
        ratio.Add(work, Draw());
    }
    return ratio;
}
