#pragma once

#include <QString>

/// On: makes GlobalnySlownik with the forms' dictionaries and aliases and loads it from the folder.
/// Off: saves and frees it. Nothing happens when it already is so.
void UstawSlowniki(bool wlaczone, const QString& katalog = {});

/// Gives the editors their picker and the settings their dictionary keys, whose reading switches the dictionaries on.
/// Make it before the settings are read; it saves and frees the dictionaries when it goes.
class TSlownikiProgramu {
public:
    TSlownikiProgramu();
    ~TSlownikiProgramu();
    Q_DISABLE_COPY_MOVE(TSlownikiProgramu)
};
