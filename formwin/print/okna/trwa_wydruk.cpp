/*
 * Shows the progress of a print job in a window with an abort button. PokazPostep registers the
 * window in trwajacy, where PokazTrwajacyWydruk looks it up, while the texts and the page number
 * are pushed in from outside. Przerwij passes the request to the callback and sets a flag, which
 * Zakoncz turns into a message after hiding the window.
 */
#include "formwin/print/okna/trwa_wydruk.h"

#include "formwin/print/drukarka.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int szerokoscWZnakach = 52;
constexpr int odstepOdPytania = 8;

// Becomes null when the window is destroyed, so no one has to clear it. It holds one window: the
// last for which PokazPostep ran.
QPointer<Tform_TrwaWydruk> trwajacy;

} // namespace

Tform_TrwaWydruk::Tform_TrwaWydruk(QWidget* rodzic, std::function<void()> przerwij)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      przerwij_(std::move(przerwij)), drukarka_(new QLabel), formularz_(new QLabel), opis_(new QLabel),
      strona_(new QLabel), przycisk_(new QPushButton("Przerwij wydruk")) {
    setWindowTitle("Trwa wydruk");
    connect(przycisk_, &QPushButton::clicked, this, &Tform_TrwaWydruk::Przerwij);

    auto* uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    for (QLabel* napis : {drukarka_, formularz_, opis_, strona_}) {
        // Plain text keeps names that contain markup characters from being read as rich text.
        napis->setTextFormat(Qt::PlainText);
        napis->setAlignment(Qt::AlignCenter);
        napis->setWordWrap(true);
        napis->setFixedWidth(fontMetrics().averageCharWidth() * szerokoscWZnakach);
        uklad->addWidget(napis);
    }
    uklad->addWidget(przycisk_, 0, Qt::AlignCenter);
}

void Tform_TrwaWydruk::UstawTekst(Tekst ktory, const QString& tekst) {
    switch (ktory) {
    case Tekst::Formularz: formularz_->setText(tekst); break;
    case Tekst::Opis: opis_->setText(tekst); break;
    case Tekst::Drukarka: drukarka_->setText(tekst); break;
    }
}

void Tform_TrwaWydruk::UstawStrone(int strona) {
    strona_->setText(QString("str.%1").arg(strona));
}

void Tform_TrwaWydruk::PokazPostep() {
    trwajacy = this;
    show();
}

// The timer must be set before ShowMessage, which returns only with the answer. The shot fires in
// the event loop of the open box, when that box is the active modal widget; if no other modal
// widget is found, this window stays where it is.
bool Tform_TrwaWydruk::CzekajNaOdwrocenie() {
    // The box opens over the active window, which is this one, and would hide its printer, form and page.
    QTimer::singleShot(0, this, [this] {
        const QWidget* pytanie = QApplication::activeModalWidget();
        if (!pytanie || pytanie == this)
            return;
        // The window manager may not have framed the box yet: its title bar comes above what Qt knows of it.
        QRect zakryte = pytanie->frameGeometry();
        zakryte.setTop(
            std::min(zakryte.top(), pytanie->geometry().top() - style()->pixelMetric(QStyle::PM_TitleBarHeight)));
        Odsun(zakryte);
    });
    return platform::ShowMessage({"Czekam na odwrócenie kartek.", platform::MessageKind::Information,
                                  platform::MessageButtons::OkCancel}) == platform::Answer::Ok;
}

void Tform_TrwaWydruk::Odsun(const QRect& zakryte) {
    QRect miejsce = frameGeometry();
    if (!miejsce.intersects(zakryte))
        return;
    const QRect ekran = screen()->availableGeometry();
    // With a height of 300 and a screen that starts at 0, a question at 400 leaves 400 - 8 - 300 =
    // 92, so the window goes above it. A question at 200 gives -108, so the window goes below,
    // where staying on the screen wins over clearing the question.
    if (zakryte.top() - odstepOdPytania - miejsce.height() >= ekran.top())
        miejsce.moveBottom(zakryte.top() - odstepOdPytania);
    else
        miejsce.moveTop(std::min(zakryte.bottom() + odstepOdPytania, ekran.bottom() - miejsce.height()));
    move(miejsce.topLeft());
}

void Tform_TrwaWydruk::Zakoncz() {
    hide();
    if (przerwano_)
        platform::ShowInformation("Wydruk został przerwany !");
}

void Tform_TrwaWydruk::Przerwij() {
    if (!Printer().Printing())
        return;
    // Disabled before the callback runs, so that a job is asked to stop only once.
    przycisk_->setEnabled(false);
    setWindowTitle("Przerywanie wydruku - proszę czekać");
    przerwij_();
    przerwano_ = true;
}

void PokazTrwajacyWydruk() {
    if (!trwajacy)
        return;
    // The window can be minimized, and raise() alone would not restore it.
    trwajacy->showNormal();
    trwajacy->raise();
    trwajacy->activateWindow();
}
