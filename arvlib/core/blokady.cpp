/*
 * Repeats a file operation for as long as it reports a lock, and puts system errors into words for
 * the person. Reading and writing share the loop in Ponawiaj and differ in what happens once
 * patience runs out: OtworzDoOdczytu asks the person, while OtworzDoZapisu throws. An error other
 * than a lock ends the loop at once and goes back to the caller.
 */
#include "arvlib/core/blokady.h"

#include "platform/clock.h"
#include "platform/ini_document.h"
#include "platform/message_box.h"

#include <QCoreApplication>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto cierpliwosc = 30s;
constexpr auto odstepProb = 20ms;

QString OpisBlokady(const QString& nazwa) {
    return "Zbiór " + nazwa + " jest chwilowo zablokowany.";
}

/// Answers the operation's last error. Once patience has run out, `czekacDalej` decides after every refusal.
int Ponawiaj(const std::function<int()>& operacja, const std::function<bool()>& czekacDalej) {
    int blad = operacja();
    // The limit is set once and not renewed. After it has passed, each agreement to wait buys one
    // more attempt without a pause, and a further refusal asks again.
    const auto termin = platform::SteadyNow() + cierpliwosc;
    for (; platform::IsLocked(blad); blad = operacja()) {
        if (platform::SteadyNow() <= termin) {
            // Clicks and keys stay queued, so the person cannot start another action in the middle
            // of this one. Timers and other events are still delivered, so other code of the
            // program may run here.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            std::this_thread::sleep_for(odstepProb);
        } else if (!czekacDalej()) {
            break;
        }
    }
    return blad;
}

} // namespace

EIniFileError::EIniFileError(const QString& nazwaPliku) : runtime_error(OpisBlokady(nazwaPliku).toStdString()) {}

// `odczyt` changes the wording for missing permissions only; the other reasons read the same both
// ways.
QString PowodBledu(int blad, bool odczyt) {
    if (platform::IsNotAFile(blad))
        return "W tym miejscu nie ma zwykłego pliku.";
    if (platform::IsTooLarge(blad))
        return "Plik jest za duży.";
    // On Linux EWOULDBLOCK equals EAGAIN and ENOTSUP equals EOPNOTSUPP, so a case for either of
    // them would be a duplicate and would not compile.
    switch (blad) {
    case ENOSPC:
    case EDQUOT: return "Brak miejsca na dysku.";
    case EROFS: return "Dysk jest tylko do odczytu.";
    case EACCES:
    case EPERM: return odczyt ? "Brak uprawnień do odczytu." : "Brak uprawnień do zapisu.";
    case ELOOP:
        return "Ścieżka prowadzi przez dowiązanie symboliczne, którego nie można użyć: zapętlone albo stojące w "
               "miejscu pliku roboczego.";
    case ENAMETOOLONG: return "Nazwa pliku albo ścieżka jest za długa.";
    case ENOENT: return "Folder, w którym miał być plik, nie istnieje.";
    case ENOTDIR: return "Część ścieżki nie jest folderem, lecz plikiem.";
    case EISDIR: return "W miejscu pliku jest folder.";
    case EEXIST: return "Tę nazwę nosi już plik.";
    case ENOTEMPTY: return "Folder nie jest pusty.";
    case EIO: return "Błąd wejścia-wyjścia: dysk nie odczytał albo nie zapisał danych.";
    case EBUSY:
    case ETXTBSY: return "Plik albo folder jest w użyciu.";
    case EAGAIN: return "Plik jest zablokowany przez inny program.";
    case EMFILE:
    case ENFILE: return "Otwarto naraz zbyt wiele plików.";
    case ENOMEM: return "Brak pamięci.";
    case EXDEV: return "Plik i jego kopia robocza leżą na różnych dyskach.";
    case EMLINK: return "Folder ma zbyt wiele podfolderów.";
    case EINTR: return "Działanie zostało przerwane.";
    case ESTALE:
    case ETIMEDOUT:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH: return "Dysk sieciowy nie odpowiada.";
    case ENOLCK: return "Dysk nie pozwala blokować plików.";
    case EINVAL:
    case EOPNOTSUPP: return "Dysk nie pozwala na to działanie.";
    default: return QString("Nieoczekiwany błąd systemu: %1.").arg(QString::fromLocal8Bit(std::strerror(blad)));
    }
}

QString OpisBleduOdczytu(const QString& nazwa, int blad) {
    if (platform::IsTooLarge(blad))
        return "Zbiór " + nazwa + " jest za duży, aby go wczytać. Program działa bez niego i go nie zmienia.";
    if (platform::IsNotAFile(blad))
        return "Zbiór " + nazwa + " nie jest zwykłym plikiem. Program działa bez niego i go nie zmienia.";
    return "Błąd odczytu zbioru: " + nazwa + '\n' + PowodBledu(blad, true);
}

platform::FileContents OtworzDoOdczytu(const QString& nazwa) {
    const auto zapytaj = [&] {
        return platform::ShowMessage({OpisBlokady(nazwa) + "\nNależy czekać ...", platform::MessageKind::Question,
                                      platform::MessageButtons::OkCancel}) == platform::Answer::Ok;
    };
    platform::FileContents zawartosc;
    // Each attempt overwrites zawartosc, so the caller gets the bytes and the error of the last
    // one. After a "no" that is still the lock error, which is why the result of Ponawiaj is not
    // needed.
    Ponawiaj([&] { return (zawartosc = platform::ReadFile(nazwa, platform::maxIniFileSize)).Error; }, zapytaj);
    return zawartosc;
}

int OtworzDoZapisu(const QString& nazwa, const std::function<int()>& operacja) {
    // The return type has to be written out: the lambda only throws, so it would otherwise be
    // deduced as void and not fit std::function<bool()>.
    return Ponawiaj(operacja, [&]() -> bool { throw EIniFileError(nazwa); });
}
