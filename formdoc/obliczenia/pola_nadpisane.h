#pragma once

#include "contract/pole.h"

#include <QHash>
#include <QString>

class TCustomFormul;
struct tOdpowiedzModulu;

/// Keeps the record of the fields whose value a person put over the module's result (tDaneFormul::Nadpisane).
/// Such a value stays for as long as the module's result does; once that changes, the value is out of date.
class TPolaNadpisane {
public:
    explicit TPolaNadpisane(QHash<TNrPola, QString>& wyniki) : wyniki_(wyniki) {}

    /// Compares the field's value with what the module would store there now.
    void Odnotuj(const TCustomFormul& formularz, TNrPola klucz, const tOdpowiedzModulu& odpowiedz);

    /// Whether the field's value stays in the face of this answer.
    bool Zostaje(TNrPola klucz, const tOdpowiedzModulu& odpowiedz) const;

    /// Answers whether the field was among them.
    bool Zapomnij(TNrPola klucz) { return wyniki_.remove(klucz); }
    void ZapomnijWszystkie() { wyniki_.clear(); }

private:
    QHash<TNrPola, QString>& wyniki_;
};
