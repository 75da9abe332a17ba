#pragma once

#include "arvlib/core/string_list_ex.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <stdexcept>

/// The largest help file that is read, page, picture or archive; those that ship are a hundred times smaller.
inline constexpr qint64 maxRozmiarPlikuPomocy = 8 * 1024 * 1024;

/// Its text is meant for the person.
class EBladArchiwum : public std::runtime_error {
public:
    explicit EBladArchiwum(const QString& tekst) : runtime_error(tekst.toStdString()) {}
};

/// The archive, or a file in it, does not exist.
class EBrakPliku : public EBladArchiwum {
public:
    explicit EBrakPliku(const QString& nazwa) : EBladArchiwum("Nie znalazłem pliku " + nazwa) {}
};

/// An archive of help pages: "HTA01", the files one after another, a directory of lines NAME=offset,size,
/// and the directory's length in six digits. Reading throws EBladArchiwum.
class tHTA {
public:
    explicit tHTA(const QString& plik);

    /// In upper case, with "\" between folders.
    QStringList Nazwy() const;

    /// A missing PAGE.HTM is served from its update PAGE_.HTM. Photographs (".JPG") are never kept in an archive
    /// and come back empty.
    QByteArray Czytaj(const QString& nazwa) const;

    /// The bytes of an archive of these files.
    static QByteArray Spakuj(const QMap<QString, QByteArray>& pliki);

private:
    QString plik_;
    QByteArray dane_; ///< all that stands before the directory
    tStringListEx spis_;
};

/// The page about the edition. It and its pictures are stored through FiltrStrony, which keeps them from casual
/// editing.
inline constexpr char stronaEdycji[] = "edycja.htm";

/// Its own inverse.
QByteArray FiltrStrony(QByteArray bajty);
