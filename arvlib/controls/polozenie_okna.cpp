#include "arvlib/controls/polozenie_okna.h"

#include "arvlib/core/ini_file.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {

constexpr char klucz[] = "polozenieOkna";

} // namespace

PolozenieOkna::PolozenieOkna(QWidget& okno, QString plikIni, QString sekcja, Zakres zakres)
    : QObject(&okno), okno_(okno), plikIni_(std::move(plikIni)), sekcja_(std::move(sekcja)) {
    const QSize rozmiar = okno.testAttribute(Qt::WA_Resized) ? okno.size() : okno.sizeHint();
    // Qt's own record, because it brings a window back from a screen that is no longer there.
    przywrocone_ = okno.restoreGeometry(QByteArray::fromHex(TIniFile(plikIni_).ReadString(sekcja_, klucz).toLatin1()));
    if (przywrocone_ && zakres == Zakres::Pozycja) {
        okno.setWindowState(Qt::WindowNoState);
        okno.resize(rozmiar);
    }
    // Qt takes the recorded size on trust, and a damaged one can ask for more pixels than there is memory.
    const QSize pulpit = okno.screen()->virtualSize();
    if (przywrocone_ && okno.size() != okno.size().boundedTo(pulpit))
        okno.resize(okno.size().boundedTo(pulpit));
    okno.installEventFilter(this);
}

void PolozenieOkna::Zapisz() const {
    const QString polozenie = okno_.saveGeometry().toHex();
    TIniFile ini(plikIni_);
    if (ini.ReadString(sekcja_, klucz) != polozenie)
        ini.WriteString(sekcja_, klucz, polozenie);
}

bool PolozenieOkna::eventFilter(QObject*, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Hide && !zdarzenie->spontaneous())
        Zapisz();
    return false;
}
