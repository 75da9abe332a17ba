/*
 * Shows the platform layer's messages as Qt message boxes and sets up the Polish language.
 * ZainstalujOknaKomunikatow() registers PokazKomunikat() as the handler. For each message the set
 * of buttons becomes a list of answers, Przycisk() turns these into Qt's buttons, and after exec()
 * the same mapping leads from the pressed button back to its answer.
 */
#include "arvlib/controls/okna_komunikatow.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <clocale>
#include <vector>

using platform::Answer;
using platform::MessageButtons;
using platform::MessageKind;

namespace {

constexpr QSize rozmiarIkony(32, 32);
constexpr int najmniejszaSzerokosc = 220;

QIcon IkonaKomunikatu(MessageKind rodzaj) {
    switch (rodzaj) {
    case MessageKind::Question: return Ikona("pomoc");
    case MessageKind::Warning: return Ikona("ostrzezenie");
    case MessageKind::Error: return Ikona("blad");
    default: return Ikona("informacja");
    }
}

QIcon IkonaOdpowiedzi(Answer odpowiedz) {
    switch (odpowiedz) {
    case Answer::No: return Ikona("zamknij");
    case Answer::Cancel: return Ikona("anuluj");
    default: return Ikona("ok");
    }
}

/// The first is the default.
std::vector<Answer> Odpowiedzi(MessageButtons przyciski) {
    // Each branch gives at least one answer, which PokazKomunikat() needs for front().
    switch (przyciski) {
    case MessageButtons::Cancel: return {Answer::Cancel};
    case MessageButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case MessageButtons::YesNo: return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    default: return {Answer::Ok};
    }
}

// Answers that stand in one list must map to different buttons, or the first of them would be
// returned for both.
QMessageBox::StandardButton Przycisk(Answer odpowiedz) {
    switch (odpowiedz) {
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    default: return QMessageBox::Ok;
    }
}

Answer PokazKomunikat(const platform::Message& komunikat) {
    const std::vector<Answer> odpowiedzi = Odpowiedzi(komunikat.Buttons);
    // Serves twice: as the button for Escape, and as the result when exec() returns none of the
    // listed buttons.
    const Answer rezygnacja = platform::DismissingAnswer(komunikat.Buttons);

    const OknoModalne<QMessageBox> okno(AktywneOkno());
    okno->setWindowTitle(komunikat.Caption.isEmpty() ? QApplication::applicationDisplayName() : komunikat.Caption);
    // The ratio keeps the icon sharp: at 2, the 32 by 32 icon is asked for in 64 by 64 pixels.
    okno->setIconPixmap(IkonaKomunikatu(komunikat.Kind).pixmap(rozmiarIkony, okno->devicePixelRatioF()));
    // Messages quote what people typed and what files hold.
    okno->setTextFormat(Qt::PlainText);
    okno->setText(QString(komunikat.Text).replace("\r\n", "\n"));
    for (const Answer odpowiedz : odpowiedzi)
        okno->addButton(Przycisk(odpowiedz))->setIcon(IkonaOdpowiedzi(odpowiedz));
    // A short message alone would leave the title bar no room for its caption.
    okno->findChild<QDialogButtonBox*>()->setMinimumWidth(najmniejszaSzerokosc);
    okno->setDefaultButton(Przycisk(odpowiedzi.front()));
    okno->setEscapeButton(Przycisk(rezygnacja));
    // Here 0 means no help button, although PokazPomocKontekstowa() takes 0 for the table of
    // contents.
    if (komunikat.HelpContext != 0)
        DodajPrzyciskPomocy(*okno->findChild<QDialogButtonBox*>(), komunikat.HelpContext);

    // Lies over a waiting cursor that the caller may have set, which comes back on return.
    const KursorNaCzas strzalka(Qt::ArrowCursor);
    // The box can be destroyed with its parent during exec(), so from here on only the number is
    // used.
    const int wynik = okno->exec();
    for (const Answer odpowiedz : odpowiedzi) {
        if (Przycisk(odpowiedz) == wynik)
            return odpowiedz;
    }
    return rezygnacja;
}

} // namespace

void UstawPolskiJezykPulpitu() {
    // Programs started from this one inherit the setting as well.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    // It would outweigh the rest in Qt's choice.
    qputenv("LANGUAGE", "pl");
}

// Call it after the QApplication is made: on Unix its constructor sets the C locale from the
// environment, which would undo LC_NUMERIC, and the translator needs qApp as its owner.
void WlaczJezykPolski() {
    // The C library keeps its dot in numbers: texts made by it are read back as written.
    std::setlocale(LC_NUMERIC, "C");
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    auto* tlumaczenie = new QTranslator(qApp);
    // Looks for names such as qtbase_pl.qm. If none loads, Qt's texts stay untranslated and the
    // rest still works.
    if (tlumaczenie->load(polski, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tlumaczenie);
}

void ZainstalujOknaKomunikatow() {
    WlaczJezykPolski();
    platform::SetMessageHandler(PokazKomunikat);
    platform::SetBeepHandler(QApplication::beep);
}
