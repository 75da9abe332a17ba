#pragma once

#include <QHash>
#include <QRect>
#include <QVariant>

#include <stdexcept>
#include <utility>
#include <vector>

/// A stream that is damaged or holds what no board can.
struct EBladPlanszy : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A component as the stream gives it. Asking for a property of another type, or for a number out of its range,
/// throws EBladPlanszy; a missing one is empty or has the default.
struct tOpisKomponentu {
    QString Klasa;
    QString Nazwa;
    QHash<QString, QVariant> Cechy; ///< by their names in lower case
    std::vector<tOpisKomponentu> Dzieci;

    template <class T = qint16>
    T Liczba(const QString& cecha, T domyslna = 0) const {
        const int liczba = Cecha<int>(cecha, domyslna);
        if (!std::in_range<T>(liczba))
            throw EBladPlanszy("a number out of range");
        return static_cast<T>(liczba);
    }
    /// Also an identifier.
    QString Tekst(const QString& cecha) const { return Cecha<QString>(cecha, {}); }
    /// A list or a set.
    QStringList Teksty(const QString& cecha) const { return Cecha<QStringList>(cecha, {}); }
    bool Flaga(const QString& cecha, bool domyslna) const { return Cecha<bool>(cecha, domyslna); }
    QRect Miejsce() const { return {Liczba("Left"), Liczba("Top"), Liczba("Width"), Liczba("Height")}; }

    /// Invalid when it is missing.
    QVariant Wartosc(const QString& cecha) const { return Cechy.value(cecha.toLower()); }

private:
    template <class T>
    T Cecha(const QString& cecha, const T& domyslna) const {
        const QVariant wartosc = Wartosc(cecha);
        if (wartosc.isValid() && wartosc.metaType() != QMetaType::fromType<T>())
            throw EBladPlanszy("a property of a wrong type");
        return wartosc.isValid() ? wartosc.value<T>() : domyslna;
    }
};

/// Reads the format of contract/strumien_plansz.h; throws EBladPlanszy.
tOpisKomponentu CzytajStrumienPlansz(QByteArrayView bajty);
