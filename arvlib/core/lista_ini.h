#pragma once

#include "arvlib/core/ini_file.h"
#include "platform/files.h"
#include "platform/ini_document.h"

#include <chrono>
#include <functional>

/// One INI file held in memory, shared by all TIniFile objects that name it.
class tListaIni {
public:
    /// Holds nothing, and so counts as unreadable, until it is loaded. An empty name is a file in memory only.
    explicit tListaIni(const QString& nazwaPliku);

    void Wczytaj();
    /// Takes these lines for the file's contents, without a look at the disk.
    void WczytajZListy(const QStringList& linie);
    /// Loads a file again that has no changes of ours and has changed on the disk.
    void OdswiezJesliZmieniony();

    const platform::IniDocument& Sekcje();
    void Zmien(const std::function<void(platform::IniDocument&)>& zmiana);
    void Wyczysc() { sekcje_ = {}; }
    /// Holds nothing again, as before it was loaded.
    void Porzuc();

    /// The write-back. It waits for a lock and tells the person of a failure, with its reason, unless the person gave
    /// up waiting for the file's lock before, or tWstrzymaneBledyZapisu holds the message back.
    bool Zapisz();
    /// One attempt, without waiting and without a message.
    bool ZapiszPoCichu();
    /// The write-back at the last close, which does not tell the person again what they already know.
    void ZapiszPrzyZamknieciu();

    bool Zmieniony() const { return zmieniony_; }
    bool BladOdczytu() const { return odczyt_ != Odczyt::Udany; }
    bool Nieczytelny() const { return odczyt_ == Odczyt::Nieudany; }
    /// The person gave up waiting for the file's lock at the last load.
    bool Porzucony() const { return porzucony_; }

    TrybyIni Tryb;
    /// The TIniFile objects that hold the file.
    int Licznik = 0;
    bool BrakKlucza = false;
    bool BrakSekcji = false;

private:
    enum class Odczyt { Udany, BrakPliku, Nieudany };

    int ProbujZapisac();
    void ZapamietajDate();

    QString nazwaPliku_;
    /// WIN.INI and SYSTEM.INI are read and written at every operation.
    bool bezposredni_;
    platform::IniDocument sekcje_;
    Odczyt odczyt_ = Odczyt::Nieudany;
    bool zmieniony_ = false;
    bool zgloszonyBladOdczytu_ = false;
    bool zgloszonyBladZapisu_ = false;
    bool porzucony_ = false;
    platform::FileStamp dataPliku_;
    std::chrono::steady_clock::time_point czasSprawdzenia_;
};

/// The absolute path of the file that a name given to TIniFile stands for.
QString SciezkaPlikuIni(const QString& nazwa);
