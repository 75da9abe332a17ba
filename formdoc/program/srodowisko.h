#pragma once

#include "formdoc/program/plik_aktualizacji.h"

#include <QString>

/// Sets the program directory, the dates and the version, makes the shared folders and copies help and dictionaries
/// into them. When a folder cannot be made it says so and answers false.
bool StartDanegl(const QString& katalogProgramu);

/// Saves the settings and forgets the options, the module registry and all cached INI files, so that
/// the next start finds only what is on the disk. Sets and documents still open are freed unsaved.
void ZakonczDanegl();

/// All of the program that needs no window, started on a program directory for the life of this object:
/// StartDanegl, WczytajUstawienia and SkanujModuly. Only one exists at a time.
class TSrodowisko {
public:
    explicit TSrodowisko(const QString& katalogProgramu);
    ~TSrodowisko();
    Q_DISABLE_COPY_MOVE(TSrodowisko)

    /// False when the program cannot run in that directory.
    explicit operator bool() const { return uruchomione_; }
    /// What WczytajUstawienia replaced.
    const QList<tZastapionaWartosc>& Zastapione() const { return zastapione_; }

private:
    bool uruchomione_ = false;
    QList<tZastapionaWartosc> zastapione_;
};
