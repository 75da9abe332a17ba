// pakuj_pomoc <source> <result>
// Turns one entry of data/help into the file that the program reads; data/help/README.md describes the entries.

#include "arvlib/core/archiwum_hta.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

[[noreturn]] void Przerwij(const QString& plik, const QString& powod) {
    throw std::runtime_error((plik + ": " + powod).toStdString());
}

// Names compare character by character, so "10.txt" comes before "2.txt"; this order decides how
// parts are joined.
QFileInfoList Zawartosc(const QFileInfo& katalog) {
    return QDir(katalog.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

bool JestTekstem(const QFileInfo& plik) {
    return plik.suffix() == "htm" || plik.suffix() == "txt";
}

// Checks every character before converting, so one that the code page lacks stops the run with its
// number: a Greek alpha is reported as &#945;. The text comes by value because replace changes it
// in place.
QByteArray WStronieKodowej(const QString& plik, QString tekst) {
    for (const QChar znak : tekst) {
        if (!platform::IsStorable({&znak, 1}))
            Przerwij(plik, QString("code page 1250 lacks \"%1\"; write &#%2;").arg(znak).arg(int{znak.unicode()}));
    }
    return platform::ToCp1250(tekst.replace('\n', "\r\n"));
}

/// A folder stands for its files joined in the order of their names.
QByteArray Przygotuj(const QFileInfo& plik) {
    if (plik.isDir()) {
        QByteArray calosc;
        for (const QFileInfo& czesc : Zawartosc(plik))
            calosc += Przygotuj(czesc);
        return calosc;
    }
    const platform::FileContents tresc = platform::ReadFile(plik.filePath(), maxRozmiarPlikuPomocy);
    if (tresc.Error != 0)
        Przerwij(plik.filePath(), "cannot be read");
    return JestTekstem(plik) ? WStronieKodowej(plik.filePath(), QString::fromUtf8(tresc.Bytes)) : tresc.Bytes;
}

// A file, or a folder whose own name ends in .htm or .txt, gives its joined bytes. Any other
// folder becomes an archive with one entry for each direct child, a subfolder being joined into a
// single entry.
QByteArray Zbuduj(const QFileInfo& zrodlo) {
    if (zrodlo.fileName() == stronaEdycji)
        return FiltrStrony(Przygotuj(zrodlo));
    if (!zrodlo.isDir() || JestTekstem(zrodlo))
        return Przygotuj(zrodlo);
    QMap<QString, QByteArray> pliki;
    for (const QFileInfo& plik : Zawartosc(zrodlo))
        pliki[plik.fileName()] = Przygotuj(plik);
    return tHTA::Spakuj(pliki);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3)
        Przerwij("usage", "pakuj_pomoc <source> <result>");
    // The bytes are complete before the result is opened, because opening it for writing empties
    // it; a bad source leaves an earlier result intact.
    const QByteArray bajty = Zbuduj(QFileInfo(QFile::decodeName(argv[1])));
    QFile wynik(QFile::decodeName(argv[2]));
    // The write may only fill a buffer, so flush brings out a failure such as a full disk while it
    // can still be reported.
    if (!wynik.open(QIODevice::WriteOnly) || wynik.write(bajty) != bajty.size() || !wynik.flush())
        Przerwij(wynik.fileName(), "cannot be written");
    return EXIT_SUCCESS;
} catch (const std::exception& blad) {
    std::cerr << blad.what() << '\n';
    return EXIT_FAILURE;
}
