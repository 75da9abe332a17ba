// A filled page at 100 % against plain QPainter calls for the same lines and texts. The ratio should stay under 2.

#include "tests/support/page_recorder.h"
#include "tests/support/sample_form.h"
#include "tests/support/sandbox.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr qreal screenScale = 96 / 254.0;

void Replay(QPainter& painter, const PageRecorder& page) {
    for (const RecordedFill& fill : page.Fills)
        painter.fillRect(fill.Bounds, fill.Colour);
    for (const QLineF& stroke : page.Strokes)
        painter.drawLine(stroke);
    for (const RecordedText& text : page.Texts) {
        if (text.Font != painter.font())
            painter.setFont(text.Font);
        painter.drawText(text.Origin, text.Text);
    }
}

double MillisecondsOf(QImage& image, auto draw) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(screenScale, screenScale);
    QElapsedTimer timer;
    timer.start();
    draw(painter);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void FilledPage(benchmark::State& state) {
    const InstalledProgram program;
    const SampleForm form(program.Path("F_PIT37.F_I"));
    const int page = static_cast<int>(state.range(0));
    PageRecorder recorded;
    recorded.Paint(form.MalujSF, page, form.Values.Handle());

    QImage image(form.Extent(page).size() * screenScale, QImage::Format_RGB32);
    const auto module = [&](QPainter& painter) { form.Paint(painter, page, wszystkieWarstwy | tFlagaDruku::BezTla); };
    const auto plain = [&](QPainter& painter) { Replay(painter, recorded); };
    MillisecondsOf(image, module); // fills the glyph cache

    double moduleTime = 0;
    double plainTime = 0;
    for ([[maybe_unused]] auto iteration : state) {
        moduleTime += MillisecondsOf(image, module);
        plainTime += MillisecondsOf(image, plain);
    }
    state.counters["page_ms"] = {moduleTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = moduleTime / plainTime;
}

BENCHMARK(FilledPage)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
