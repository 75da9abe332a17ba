#pragma once

#include <QByteArray>
#include <QRect>
#include <QStringList>

/// A control of a board on its way into the stream. Each setter adds one property.
class tKomponent {
public:
    explicit tKomponent(const QString& klasa, const QString& nazwa = {});

    tKomponent& Liczba(const QString& cecha, int wartosc);
    /// A text that is too long for the stream ends in an ellipsis.
    tKomponent& Tekst(const QString& cecha, const QString& wartosc);
    tKomponent& Teksty(const QString& cecha, const QStringList& wartosci);
    tKomponent& Identyfikator(const QString& cecha, const QString& wartosc);
    tKomponent& Zbior(const QString& cecha, const QStringList& elementy);
    tKomponent& Wlacz(const QString& cecha);
    tKomponent& Miejsce(const QRect& miejsce);

    tKomponent& Dodaj(const tKomponent& dziecko);

    /// The whole stream, with this component as its root.
    QByteArray Strumien() const;

private:
    QByteArray Bajty() const;

    QByteArray glowa_; ///< the class, the name and the properties
    QByteArray dzieci_;
};
