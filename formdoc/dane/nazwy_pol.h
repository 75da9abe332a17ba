#pragma once

#include "contract/pole.h"

#include <QHash>
#include <QList>
#include <QStringList>

struct tNazwaPola {
    quint16 Pole = 0;
    QString Nazwa;
};

/// What a module says about its fields: their names, and the titles, descriptions and copies of some.
/// A copy is a sub-field that is edited in the box of its main field, such as 55a in that of 55.
class TNazwyPol {
public:
    /// Lines of field=name.
    void WczytajNazwy(const QStringList& linie);
    /// Lines of t<field>=title, o<field>=description and <main field>=<copy>.
    void WczytajAtrybuty(const QStringList& linie);

    /// Upper-cased, in natural order: 1, 2, 2A, 10.
    const QList<tNazwaPola>& NazwyPol() const { return nazwy_; }
    bool MaNazwe(quint16 pole) const;

    /// The title, else the name, else the number; on later sheets behind "[sheet]".
    QString NazwaPola(TNrPola klucz) const;
    /// Field 0 for an unknown name. With `takzeNumer` such a name is read as a field's number.
    TNrPola IdPolaZNazwy(const QString& nazwa, bool takzeNumer) const;
    /// The other fields that bear this field's name, and so always hold its value.
    QList<quint16> PolaTejSamejNazwy(quint16 pole) const { return imiennicy_.value(pole); }

    QString Opis(quint16 pole) const { return opisy_.value(pole); }
    /// A field may be among its own copies.
    QList<quint16> Kopie(quint16 pole) const { return kopie_.value(pole); }
    /// 0 for a field that is no copy.
    quint16 PoleGlowne(quint16 kopia) const { return polaGlowne_.value(kopia); }

private:
    void ZnajdzImiennikow();

    QList<tNazwaPola> nazwy_;
    QHash<quint16, QString> nazwyWgPola_;
    QHash<QString, quint16> polaWgNazwy_;
    QHash<quint16, QList<quint16>> imiennicy_;

    QHash<quint16, QString> tytuly_;
    QHash<QString, quint16> polaWgTytulu_;
    QHash<quint16, QString> opisy_;
    QHash<quint16, QList<quint16>> kopie_;
    QHash<quint16, quint16> polaGlowne_;
};
