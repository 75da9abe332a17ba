// A form module that is named after its file and notes in "asked.log" beside it whenever it is identified.
// A copy whose name begins with "NOT" denies being a form module; one named F_DIE or F_HANG dies or hangs
// when it is asked its name, as a damaged one may, and F_FAIL reports that its own code failed.

#include "contract/modul.h"
#include "contract/slowa.h"
#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace {

QString answer;

std::intptr_t Answer(const QString& text) {
    answer = text;
    return ZAdresu(&answer);
}

QFileInfo OwnFile() {
    Dl_info info{};
    dladdr(&answer, &info);
    return QFileInfo(QFile::decodeName(info.dli_fname));
}

QString Name() {
    const QString name = OwnFile().baseName().toUpper();
    return name.endsWith('_') ? name.chopped(1) : name;
}

void NoteQuestion() {
    QFile log(OwnFile().path() + "/asked.log");
    if (log.open(QIODevice::Append))
        log.write(Name().toLatin1() + ' ');
}

} // namespace

VEXA_ENTRY std::intptr_t DAJPARAMF(tKodModulu code, std::intptr_t) noexcept {
    switch (code) {
    case tKodModulu::NumerInterfejsu: return Name().startsWith("NOT") ? 0 : Answer("257");
    case tKodModulu::NazwaModulu:
        NoteQuestion();
        if (Name() == "F_DIE")
            std::abort();
        if (Name() == "F_FAIL") {
            platform::ShowError(bladWModule + QString("std::bad_alloc"));
            return 0;
        }
        while (Name() == "F_HANG")
            pause();
        return Answer(Name());
    case tKodModulu::Skrot: return Answer(Name().mid(2));
    case tKodModulu::PelnaNazwa: return Answer("Druk-" + Name().mid(2) + "(1)(XI/2000)");
    case tKodModulu::Tytul: return Answer(QString(200, 't'));
    case tKodModulu::Urzad: return Answer("US");
    case tKodModulu::Wersja: return ZeSlow(7, 1);
    case tKodModulu::FlagiRejestru: return 1;
    case tKodModulu::Aliasy: return platform::GlobalBlock::OfText(u"a_B=F_B\r\nopis_B=Druk B").Release();
    default: return 0;
    }
}
