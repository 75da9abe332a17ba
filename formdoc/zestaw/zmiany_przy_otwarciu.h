#pragma once

#include "contract/pole.h"

#include <QHash>
#include <QList>
#include <QString>

class TFormularz;

/// The amounts that the bases of an opening set hold, so that those which the calculation at opening changes are
/// named: a person should not lose a typed amount, nor see a tax follow new tables, without a word.
class TZmianyPrzyOtwarciu {
public:
    /// Only a document read from its base and not yet calculated at opening counts.
    void Zapamietaj(const QList<TFormularz*>& dokumenty);

    /// Gives each document that is still open an information about every stored amount that is now different.
    void Zglos() const;

private:
    struct tZapisane {
        TFormularz* Dokument = nullptr;
        QString Klucz; ///< so that another document made where a detached one was freed is not taken for it
        QHash<TNrPola, QString> Kwoty;
    };

    QList<tZapisane> zapisane_;
};
