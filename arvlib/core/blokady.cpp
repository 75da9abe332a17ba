#include "arvlib/core/blokady.h"

#include "platform/clock.h"
#include "platform/ini_document.h"
#include "platform/message_box.h"

#include <QCoreApplication>

#include <chrono>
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
    const auto termin = platform::SteadyNow() + cierpliwosc;
    for (; platform::IsLocked(blad); blad = operacja()) {
        if (platform::SteadyNow() <= termin) {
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

QString OpisBleduOdczytu(const QString& nazwa, int blad) {
    if (platform::IsTooLarge(blad))
        return "Zbiór " + nazwa + " jest za duży, aby go wczytać. Program działa bez niego i go nie zmienia.";
    if (platform::IsNotAFile(blad))
        return "Zbiór " + nazwa + " nie jest zwykłym plikiem. Program działa bez niego i go nie zmienia.";
    return "Błąd odczytu zbioru: " + nazwa;
}

platform::FileContents OtworzDoOdczytu(const QString& nazwa) {
    const auto zapytaj = [&] {
        return platform::ShowMessage({OpisBlokady(nazwa) + "\nNależy czekać ...", platform::MessageKind::Question,
                                      platform::MessageButtons::OkCancel}) == platform::Answer::Ok;
    };
    platform::FileContents zawartosc;
    Ponawiaj([&] { return (zawartosc = platform::ReadFile(nazwa, platform::maxIniFileSize)).Error; }, zapytaj);
    return zawartosc;
}

int OtworzDoZapisu(const QString& nazwa, const std::function<int()>& operacja) {
    return Ponawiaj(operacja, [&]() -> bool { throw EIniFileError(nazwa); });
}
