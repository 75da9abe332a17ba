#include "shell/okienka/okno_edycji.h"

#include "arvlib/controls/okna.h"
#include "arvlib/core/archiwum_hta.h"
#include "dialogs/pomoc/widok_stron.h"
#include "formdoc/program/katalogi.h"
#include "platform/fonts.h"
#include "platform/paths.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::seconds czasPokazu{5};
constexpr int szerokoscStrony = 400;
constexpr int pismoStrony = 12;

class Tform_EdycjaDla : public QDialog {
public:
    Tform_EdycjaDla(bool oProgramie, QWidget* rodzic)
        : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), widok_(new TWidokStron) {
        setWindowTitle("Wersja");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);
        PrzygotujWidok();

        auto* uklad = new QVBoxLayout(this);
        uklad->setSizeConstraint(QLayout::SetFixedSize);
        uklad->addWidget(widok_);
        if (oProgramie) {
            auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok);
            przyciski->setCenterButtons(true);
            connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
            uklad->addWidget(przyciski);
        } else {
            auto* zegar = new QTimer(this);
            zegar->callOnTimeout(this, &QDialog::accept);
            zegar->start(czasPokazu);
        }
    }

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }

    void mousePressEvent(QMouseEvent* zdarzenie) override {
        if (zdarzenie->button() == Qt::LeftButton)
            accept();
    }

    /// A click on the page closes the window too, unless it hits a link.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (obiekt != widok_->viewport() || zdarzenie->type() != QEvent::MouseButtonPress)
            return QDialog::eventFilter(obiekt, zdarzenie);
        auto* klikniecie = static_cast<QMouseEvent*>(zdarzenie);
        if (widok_->anchorAt(klikniecie->pos()).isEmpty())
            mousePressEvent(klikniecie);
        return false;
    }

    /// The windows that open at start would take the key that is to close this one.
    void changeEvent(QEvent* zdarzenie) override {
        const bool oddaneInnemuOknu = QApplication::activeWindow() && !isActiveWindow();
        if (zdarzenie->type() == QEvent::ActivationChange && oddaneInnemuOknu && isVisible() &&
            !QApplication::activeModalWidget())
            activateWindow();
        QDialog::changeEvent(zdarzenie);
    }

private:
    void PrzygotujWidok() {
        widok_->setFont(QFont(platform::FontFamily("Times New Roman CE"), pismoStrony));
        widok_->setFocusPolicy(Qt::NoFocus);
        widok_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widok_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widok_->viewport()->installEventFilter(this);
        widok_->UstawZrodlo({.Katalog = KatalogHtml(), .Filtrowane = true});
        widok_->Przejdz(stronaEdycji);

        widok_->document()->setTextWidth(szerokoscStrony);
        widok_->setFixedSize(widok_->document()->size().toSize() + QSize(2, 2) * widok_->frameWidth());
    }

    TWidokStron* widok_;
};

QPointer<Tform_EdycjaDla> oknoEdycji;

} // namespace

void PokazEdycje(bool oProgramie, QWidget* rodzic) {
    if (!QFileInfo::exists(platform::FindPath(KatalogHtml() + stronaEdycji)))
        return;
    delete oknoEdycji;
    oknoEdycji = new Tform_EdycjaDla(oProgramie, rodzic ? rodzic : AktywneOkno());
    if (oProgramie)
        oknoEdycji->exec();
    else
        oknoEdycji->show();
}

QWidget* OknoEdycji() {
    return oknoEdycji;
}
