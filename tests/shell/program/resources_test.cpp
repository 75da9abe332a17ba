/*
 * Watches what the program uses rather than what it shows: at rest it must get no events, and
 * opening and closing a large set again and again must not add memory, widgets, global blocks or
 * loaded modules. The fixture first closes the form offered at the start, so the tests begin
 * without one. Both then open the same return with its annexes and visit each window, so that what
 * is created on first sight exists before anything is measured.
 */
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "platform/global_memory.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "tests/shell/support/desktop.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <malloc.h>
#include <numeric>

using testing::IsEmpty;

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const tWyborZestawu everyAnnex{
    .Zeznanie = "PIT36",
    .Zalaczniki = {"PITC", "PITC_MAL", "PITD", "PITM", "PITM_MAL", "PITO", "NIP1", "NIP3_MAL", "BPW"}};

// AddressSanitizer replaces the allocator, so mallinfo2() would not see the program's blocks
// there. In a plain build, big blocks are mapped separately and appear in hblkhd alone, hence the
// sum.
qint64 AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks) + static_cast<qint64>(heap.hblkhd);
#endif
}

// A module can take up several lines of the map, so the result tells whether modules are loaded,
// not how many.
QStringList LoadedModules() {
    QFile maps("/proc/self/maps");
    maps.open(QIODevice::ReadOnly);
    return QString(maps.readAll()).split('\n').filter(".F_I");
}

/// Of the windows and all that they own.
QStringList RunningTimers() {
    QObjectList objects;
    for (QWidget* window : QApplication::topLevelWidgets())
        objects << window << window->findChildren<QObject*>();
    QStringList owners;
    for (QObject* object : objects) {
        // Asking the dispatcher finds timers begun with startTimer() as well as QTimer objects.
        if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
            owners << QDebug::toString(object);
    }
    return owners;
}

/// Every event that any object gets while it exists.
class EventLog : public QObject {
public:
    EventLog() { qApp->installEventFilter(this); }

    // Answering false lets the event go on to its object, so the log does not alter what it
    // observes.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Qt's caches of fonts and pictures sweep themselves now and then.
        const bool sweep = event->type() == QEvent::Timer && !object->parent() && !object->isWidgetType() &&
                           !object->inherits("QTimer");
        if (!sweep)
            Events << QDebug::toString(event->type()) + " to " + QDebug::toString(object);
        return false;
    }

    QStringList Events;
};

class Resources : public Desktop {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        Click("CancelBtn");
        Choose("FileCloseItem"); // the slip that every start offers
    }

    /// Answers the return's window, which is in front.
    FormDriver OpenAndLookAtEachForm() {
        OtworzZestawWOknach(everyAnnex);
        FormDriver taxReturn(BiezaceOknoFormularza());
        // One window for the return and one for each of the nine annexes make ten.
        EXPECT_EQ(ListaOkien().size(), everyAnnex.Zalaczniki.size() + 1);
        for (TOknoFormularza* window : ListaOkien()) {
            window->Aktywuj();
            Settle();
        }
        taxReturn.Window().Aktywuj();
        Settle();
        return taxReturn;
    }

    void OpenAndClose() {
        OpenAndLookAtEachForm();
        // Closing the return has to take its annexes along, as the list must be empty afterwards.
        Choose("FileCloseItem");
        ASSERT_THAT(ListaOkien(), IsEmpty());
        Messages();
        // Objects given to deleteLater() would otherwise still be alive, and counted, when the
        // memory is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(Resources, AnIdleProgramGetsNoEventsAndRunsNoTimers) {
    constexpr int revenue = 50;
    // A blinking text cursor runs a timer of its own, which would keep the program from ever
    // looking idle.
    QApplication::setCursorFlashTime(0);
    const FormDriver form = OpenAndLookAtEachForm();
    form.Click(6, 1);
    form.Fill(revenue, "52000");
    TypeText("100");

    // Short delays, as of a field's description, may still be running.
    EXPECT_TRUE(QTest::qWaitFor([] { return RunningTimers().isEmpty(); }, 20'000))
        << qPrintable(RunningTimers().join('\n'));
    Settle();

    // This also catches a timer that belongs to no window.
    const EventLog idle;
    // A timer with a longer period than these 1.5 seconds could pass unnoticed here.
    QTest::qWait(1500);
    EXPECT_THAT(idle.Events, IsEmpty());
}

// VEXA_CYCLES=200 makes a long run of it.
TEST_F(Resources, OpeningAndClosingASetLeavesNothingBehind) {
    constexpr int warmingCycles = 2;
    // Caches come and go by some tens of kilobytes, but a leak adds to every cycle.
    constexpr qint64 toleratedInAll = 256 * 1024;
    constexpr qint64 toleratedInEach = 8 * 1024;
    // An unset or unreadable variable gives 0, which becomes 4 cycles.
    const int cycles = std::max(qEnvironmentVariableIntValue("VEXA_CYCLES"), 4);

    OpenAndLookAtEachForm().Fill(50, "52000");
    // Makes the last expectation meaningful: if the filter matched nothing even with forms open,
    // finding no modules at the end would prove nothing.
    ASSERT_THAT(LoadedModules(), testing::Not(IsEmpty()));
    Choose("FileSaveItem");
    Choose("FileCloseItem");
    for (int cycle = 0; cycle < warmingCycles; ++cycle)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose());

    const qsizetype widgets = QApplication::allWidgets().size();
    QList<qint64> growths;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const qint64 before = AllocatedBytes();
        ASSERT_NO_FATAL_FAILURE(OpenAndClose());
        growths << AllocatedBytes() - before;
    }

    // A leak raises even the quietest cycle, so the smallest growth is free of the noise of
    // caches. The sum catches slower growth, and more strictly in a long run: over 200 cycles it
    // allows about 1.3 KB each.
    EXPECT_LT(std::ranges::min(growths), toleratedInEach);
    EXPECT_LT(std::reduce(growths.begin(), growths.end()), toleratedInAll);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(platform::LiveBlockCount(), 0);
    EXPECT_THAT(LoadedModules(), IsEmpty());
}
