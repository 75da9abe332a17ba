#include "shell/okno_glowne.h"

#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/core/flagi.h"
#include "dialogs/strony_informacyjne.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formwin/komunikaty/okno_bledow.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "platform/message_box.h"
#include "shell/obszar_okien.h"
#include "shell/okienka/okno_edycji.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "shell/otwieranie/okno_otworz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kontekstPomocy = 100;

/// A page at its first scale with the message window beside it.
constexpr QSize rozmiarPoczatkowy(1280, 1000);
/// Left on the screen for the window's frame.
constexpr QMargins zapasNaRamke(8, 36, 8, 12);

/// Calls a function once, soon after a window's first paint. The window owns it.
class TPoNamalowaniu : public QObject {
public:
    TPoNamalowaniu(QWidget& okno, std::function<void()> dalej) : QObject(&okno), dalej_(std::move(dalej)) {
        okno.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && dalej_)
            QTimer::singleShot(0, this, std::exchange(dalej_, {}));
        return false;
    }

private:
    std::function<void()> dalej_;
};

} // namespace

TVexaARV::TVexaARV() : obszar_(new TObszarOkien(this)), strony_(ZnajdzStronyStartowe()) {
    setObjectName("VexaARV");
    setWindowTitle(NazwaProgramu());
    setCentralWidget(obszar_);
    menuBar()->setObjectName("MainMenu1");
    UstawKontekstPomocy(*this, kontekstPomocy);

    ZbudujMenuPlikow();
    ZbudujMenuEdycji();
    QAction* miejsceMenuFormularza = menuBar()->addAction("&Formularz");
    miejsceMenuFormularza->setObjectName("pozycja_formularz");
    miejsceMenuFormularza->setVisible(false);
    ZbudujMenuOkien();
    ZbudujMenuPomocy();

    UstawRameOkien({obszar_, menuBar(), miejsceMenuFormularza});
    SledzOknaFormularzy();
    UpdateMenuItems();
    UstawPolozenie();

    if (strony_.NowyList)
        QTimer::singleShot(0, this, [this] { PokazList(strony_.List); });
}

TVexaARV::~TVexaARV() {
    obszar_->disconnect(this);
    ZdarzeniaOkien().disconnect(this);
}

void TVexaARV::UstawPolozenie() {
    const QRect ekran = screen()->availableGeometry().marginsRemoved(zapasNaRamke);
    resize(rozmiarPoczatkowy.boundedTo(ekran.size()));
    // Until the person leaves it otherwise, the window has that size where the desktop puts it: a window that filled
    // a large screen would cost its every pixel at each start.
    new PolozenieOkna(*this, PlikIniProgramu(), "glowneOkno_vexa1999");
}

void TVexaARV::SledzOknaFormularzy() {
    const TZdarzeniaOkien* zdarzenia = &ZdarzeniaOkien();
    connect(zdarzenia, &TZdarzeniaOkien::Otwarto, this, [this] {
        PokazListeBledow(this);
        UpdateMenuItems();
    });
    // Later, because a closing window is hidden only after this signal.
    connect(zdarzenia, &TZdarzeniaOkien::Zamknieto, this,
            [this] { QTimer::singleShot(0, this, &TVexaARV::UpdateMenuItems); });
    connect(obszar_, &QMdiArea::subWindowActivated, this, &TVexaARV::UpdateMenuItems);
}

void TVexaARV::showEvent(QShowEvent* zdarzenie) {
    QMainWindow::showEvent(zdarzenie);
    if (!std::exchange(pierwszePokazanie_, false))
        return;
    obszar_->UstawBaner(TekstBanera());
    // The dialog is what the person waits for: the slip, the greetings and the write to the disk come after it.
    QTimer::singleShot(0, this,
                       [this] { new TPoNamalowaniu(*OtworzDialogOtwarcia(this), [this] { DokonczStart(); }); });
}

void TVexaARV::DokonczStart() {
    OfertaPrzelewu();
    OtworzDialogOtwarcia(this);
    if (OdnotujStart() && strony_.JestStronaAutora)
        PokazOdAutora(false);
    // Last, so that the window that keeps the keyboard until it goes is the one in front.
    PokazEdycje(false, this);
}

void TVexaARV::ZapiszFormularz() {
    auto* okno = qobject_cast<TOknoFormularza*>(obszar_->currentSubWindow());
    if (okno && ZapiszOkno(okno))
        platform::ShowInformation("Zapisane !");
}

void TVexaARV::closeEvent(QCloseEvent* zdarzenie) {
    const QScopedValueRollback koniecSesji(KoniecSesji, true);
    zdarzenie->setAccepted(ZamknijWszystkieOkna() && ZamknijOknaPomocnicze());
}

bool TVexaARV::ZamknijOknaPomocnicze() {
    // Closing one window may take others with it.
    const QWidgetList wszystkie = QApplication::topLevelWidgets();
    const QList<QPointer<QWidget>> okna(wszystkie.begin(), wszystkie.end());
    return std::ranges::all_of(
        okna, [this](QWidget* okno) { return !okno || okno == this || !okno->isVisible() || okno->close(); });
}
