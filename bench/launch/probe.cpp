// Preloaded into the program or the empty window. Waits for the first window, opens the first set as a person
// would, looks at each of its forms, reports and ends the process.

#include "report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

double PeakMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QString line = QString(status.readAll()).section("VmHWM:", 1);
    return line.section("kB", 0, 0).toDouble() / 1024;
}

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        painted_ = true;
        if (!first_ && (object->objectName() == "form_otworz" || object->objectName() == "empty")) {
            first_ = static_cast<QWidget*>(object);
            QMetaObject::invokeMethod(this, &Probe::Run, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Run() {
        report_.Started = Times::Now();
        FinishPainting();
        report_.Settled = Times::Now();
        if (const QWidget* mainWindow = first_->parentWidget()) {
            QMdiArea& area = *mainWindow->findChild<QMdiArea*>();
            const qsizetype windowsBefore = area.subWindowList().size();
            OpenSet();
            for (QMdiSubWindow* window : area.subWindowList().sliced(windowsBefore)) {
                report_.Windows += window->isVisible();
                area.setActiveSubWindow(window);
                FinishPainting();
            }
        }
        report_.PeakMegabytes = PeakMegabytes();
        std::fwrite(&report_, sizeof report_, 1, stdout);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

    void OpenSet() {
        const Times start = Times::Now();
        first_->findChild<QComboBox*>("spis_Zestawow")->setCurrentIndex(0);
        first_->findChild<QAbstractButton*>("OKBtn")->click();
        FinishPainting();
        report_.Opening = Times::Now() - start;
    }

    void FinishPainting() {
        // A paint may take one round to be asked for and another to be done.
        for (int quietRounds = 0; quietRounds < 2;) {
            QApplication::processEvents();
            quietRounds = std::exchange(painted_, false) ? 0 : quietRounds + 1;
        }
    }

    QWidget* first_ = nullptr;
    bool painted_ = false;
    Report report_;
};

void InstallProbe() {
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
