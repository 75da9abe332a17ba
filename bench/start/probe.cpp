// Preloaded into a program, ends it as soon as the window named in START_PROBE_WINDOW has been painted.

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->objectName() == window_)
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    QString window_ = qEnvironmentVariable("START_PROBE_WINDOW");
};

void InstallProbe() {
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
