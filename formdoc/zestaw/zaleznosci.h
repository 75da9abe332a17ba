#pragma once

#include "formdoc/dane/klucze_pol.h"

#include <QHash>
#include <QList>
#include <QString>

class TCustomFormul;

struct tCelZaleznosci {
    TCustomFormul* Dokument = nullptr;
    tZakresPol Zakres;

    bool operator==(const tCelZaleznosci&) const = default;
};

/// Which fields of which members of a set are due when a field of another member changes.
class TZaleznosci {
public:
    /// Takes a line of the document's module, such as "10..12,P15=PITO.20..21": its own fields, then the alias
    /// and the fields that they depend on. Throws std::runtime_error at a faulty one.
    void Dodaj(TCustomFormul& dokument, const QString& linia);
    void Wyczysc() { cele_.clear(); }

    /// The alias is in upper case.
    QList<tCelZaleznosci> Cele(const QString& alias, quint16 pole) const { return cele_.value({alias, pole}); }

private:
    QHash<std::pair<QString, quint16>, QList<tCelZaleznosci>> cele_;
};
