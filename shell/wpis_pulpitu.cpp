/*
 * Writes a freedesktop menu entry and its PNG icon into the user's data folder, once the user has
 * agreed. The entry's text is built in memory, with values escaped on the way, and both files go
 * through Zapisz, which reports a failure to the user.
 */
#include "shell/wpis_pulpitu.h"

#include "platform/files.h"
#include "platform/message_box.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr char tytulWpisu[] = "Vexa'2000";
constexpr int rozmiarIkony = 128;

// Backslashes are doubled first; done last, this would also double those just added for line
// breaks.
QString WartoscWpisu(QString tekst) {
    return tekst.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

/// One quoted argument, so that no character of the path can change the command.
QString Polecenie(QString sciezka) {
    // Two layers of escaping: the quoted argument's here, then the entry's own in WartoscWpisu.
    // The path /a$b becomes /a\$b and is written as /a\\$b. A percent sign is doubled because a
    // single one starts a field code in Exec.
    sciezka.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%");
    return WartoscWpisu('"' + sciezka + '"');
}

QByteArray TrescWpisu(const QString& program, const QString& ikona) {
    const QStringList linie = {
        "[Desktop Entry]",
        "Type=Application",
        QString("Name=") + tytulWpisu,
        "Comment=Program do wypełniania i drukowania zeznań podatkowych",
        "Exec=" + Polecenie(program),
        "Icon=" + WartoscWpisu(ikona),
        "Categories=Office;Finance;X-FORMULARZE-ARV;",
        "Keywords=FORMULARZE ARV;PIT;podatek;",
        "StartupWMClass=" + WartoscWpisu(QFileInfo(program).fileName()),
    };
    return (linie.join('\n') + '\n').toUtf8();
}

QByteArray ObrazIkony() {
    QBuffer obraz;
    // A pixel ratio of 1 keeps the picture within 128 pixels on a scaled screen too.
    QGuiApplication::windowIcon().pixmap(QSize(rozmiarIkony, rozmiarIkony), 1).save(&obraz, "PNG");
    return obraz.data();
}

bool Zapisz(const QString& sciezka, const QByteArray& tresc) {
    if (QDir().mkpath(QFileInfo(sciezka).path()) && platform::ReplaceFile(sciezka, tresc) == 0)
        return true;
    platform::ShowError("Błąd zapisu pliku: " + sciezka, tytulWpisu);
    return false;
}

} // namespace

void ZaproponujWpisPulpitu(const QString& sciezkaProgramu) {
    const platform::Message pytanie{QString("Czy utworzyć ikonę programu %1 w grupie FORMULARZE ARV ?").arg(tytulWpisu),
                                    platform::MessageKind::Question, platform::MessageButtons::YesNo, tytulWpisu};
    if (platform::ShowMessage(pytanie) != platform::Answer::Yes)
        return;

    const QString dane = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString ikona = dane + QString("/icons/hicolor/%1x%1/apps/%2.png").arg(rozmiarIkony).arg(nazwaWpisuPulpitu);
    // The icon goes first, since the entry names it by its full path; if it cannot be saved, no
    // entry is made.
    if (Zapisz(ikona, ObrazIkony()))
        Zapisz(dane + "/applications/" + nazwaWpisuPulpitu + ".desktop", TrescWpisu(sciezkaProgramu, ikona));
}
