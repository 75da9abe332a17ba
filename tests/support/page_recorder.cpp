/*
 * Turns a module's painting into lists that a test can search. Paint opens a QPainter on the
 * recorder, which gives it the engine below; the engine appends the rectangles, lines and texts it
 * receives to the recorder's public lists. The lists are not cleared between calls, so a second
 * Paint adds to the first. ShownText uses a recorder of its own and joins the texts it caught.
 */
#include "tests/support/page_recorder.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <span>

namespace {

constexpr int pageSide = 5000;

class RecordingEngine : public QPaintEngine {
public:
    // With AllFeatures claimed, Qt emulates nothing and hands over coordinates as drawn, so the
    // methods below apply the painter's transform themselves.
    explicit RecordingEngine(PageRecorder& page) : QPaintEngine(AllFeatures), page_(page) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Nothing is kept here, because the drawing methods read font, brush and transform from the
    // painter at each call.
    void updateState(const QPaintEngineState&) override {}
    // Pixmaps and paths leave no trace in the lists.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}

    using QPaintEngine::drawLines;
    using QPaintEngine::drawRects;

    void drawRects(const QRectF* rects, int count) override {
        for (const QRectF& rect : std::span(rects, count))
            page_.Fills.push_back({painter()->transform().mapRect(rect), painter()->brush().color()});
    }

    void drawLines(const QLineF* lines, int count) override {
        for (const QLineF& line : std::span(lines, count))
            page_.Strokes.push_back(painter()->transform().map(line));
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        constexpr qreal aboveBase = 0.75;
        constexpr qreal belowBase = 0.2;
        const QFont font = painter()->font();
        const QTransform transform = painter()->transform();
        // Needs a font sized in pixels; pixelSize() is -1 for one sized in points.
        const qreal em = font.pixelSize();
        // With em 40 and a base line at y 100, the box runs from 70 to 108 before the transform.
        const QRectF bounds(origin.x(), origin.y() - aboveBase * em, item.width(), (aboveBase + belowBase) * em);
        page_.Texts.push_back({item.text(), font, origin, transform, transform.mapRect(bounds)});
    }

private:
    PageRecorder& page_;
};

} // namespace

bool RecordedText::HasNaturalWidth() const {
    // A rotation keeps the determinant at 1 and passes, while text widened to twice its width has
    // 2 and fails.
    return qFuzzyCompare(std::abs(Transform.determinant()), 1) && Font.letterSpacingType() != QFont::AbsoluteSpacing;
}

PageRecorder::PageRecorder() : engine_(std::make_unique<RecordingEngine>(*this)) {}

// Deleting engine_ needs the complete QPaintEngine, which is included here.
PageRecorder::~PageRecorder() = default;

quint8 PageRecorder::Paint(tMalujSF* paint, int page, platform::Handle data, tFlagiDruku flags, int tag) {
    QPainter painter(this);
    qint32 right = 0;
    qint32 bottom = 0;
    return paint(0, &painter, {0, 0, pageSide, pageSide}, page, data, 0, right, bottom, flags | tFlagaDruku::BezTla, 0,
                 tag);
}

QStringList PageRecorder::Strings() const {
    QStringList strings;
    for (const RecordedText& text : Texts)
        strings << text.Text;
    return strings;
}

int PageRecorder::metric(PaintDeviceMetric metric) const {
    constexpr int dotsPerInch = 96;
    switch (metric) {
    case PdmWidth:
    case PdmHeight: return pageSide;
    // A ratio of 1 keeps painter units equal to device units.
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return dotsPerInch;
    }
}

QString ShownText(tMalujSF* paint, int page, platform::Handle data, int field) {
    PageRecorder recorder;
    recorder.Paint(paint, page, data, tFlagaDruku::Wypelnienia | tFlagaDruku::BialePola, field);
    QString shown;
    const RecordedText* previous = nullptr;
    for (const RecordedText& text : recorder.Texts) {
        // A text starts a new line when its top lies below the middle of the one before. After a
        // box from 70 to 108, whose middle is 89, a text with its top at 70 is joined and one at
        // 110 is parted. This relies on lines being drawn from top to bottom.
        if (previous && text.Bounds.top() > previous->Bounds.center().y())
            shown += '\n';
        shown += text.Text;
        previous = &text;
    }
    return shown;
}
