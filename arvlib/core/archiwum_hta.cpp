/*
 * Packs help files into one block of bytes and reads them back by name. The constructor loads and
 * checks the whole archive once, then keeps the data and the directory apart in memory; Czytaj
 * looks a name up in the directory and cuts its bytes out of the data. Offsets count from the
 * first byte of the archive, so the data keeps its signature.
 */
#include "arvlib/core/archiwum_hta.h"

#include "arvlib/core/blokady.h"
#include "arvlib/core/teksty.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <algorithm>

namespace {

constexpr QByteArrayView sygnatura = "HTA01";
constexpr int cyfryDlugosciSpisu = 6;
constexpr char maskaFiltra = 0x5A;

// Packing and lookup both use this form, so they must change together: "img/a.gif" is stored and
// sought as "IMG\A.GIF".
QString NazwaWSpisie(const QString& nazwa) {
    return nazwa.toUpper().replace('/', '\\');
}

} // namespace

tHTA::tHTA(const QString& plik) : plik_(plik) {
    const platform::FileContents zawartosc = platform::ReadFile(plik, maxRozmiarPlikuPomocy);
    if (platform::IsMissing(zawartosc.Error))
        throw EBrakPliku(plik);
    if (platform::IsNotAFile(zawartosc.Error) || platform::IsTooLarge(zawartosc.Error))
        throw EBladArchiwum(OpisBleduOdczytu(plik, zawartosc.Error));
    const QByteArray& bajty = zawartosc.Bytes;
    if (bajty.size() >= sygnatura.size() && !bajty.startsWith(sygnatura))
        throw EBladArchiwum("Plik " + plik + " nie jest poprawnym plikiem archiwum HTML typu HTA.");
    const qsizetype koniecSpisu = bajty.size() - cyfryDlugosciSpisu;
    // This must precede the call of last(), which needs at least six bytes.
    if (koniecSpisu < sygnatura.size())
        throw EBladArchiwum("Błąd odczytu pliku " + plik);

    bool liczba = false;
    const qsizetype dlugoscSpisu = bajty.last(cyfryDlugosciSpisu).toUInt(&liczba);
    // The directory may not reach into the signature: in a file of 100 bytes koniecSpisu is 94, so
    // its length is 89 at most.
    if (!liczba || dlugoscSpisu > koniecSpisu - sygnatura.size())
        throw EBladArchiwum("Plik " + plik + " zawiera błędne dane.");
    dane_ = bajty.first(koniecSpisu - dlugoscSpisu);
    spis_ = platform::FromCp1250(bajty.sliced(dane_.size(), dlugoscSpisu))
                .replace('\r', '\n')
                .split('\n', Qt::SkipEmptyParts);
}

QStringList tHTA::Nazwy() const {
    QStringList nazwy = spis_;
    std::ranges::transform(nazwy, nazwy.begin(), NazwaLinii);
    return nazwy;
}

QByteArray tHTA::Czytaj(const QString& nazwa) const {
    QString szukana = NazwaWSpisie(nazwa);
    if (szukana.endsWith(".JPG"))
        return {};
    int wpis = spis_.IndexOfName(szukana);
    if (wpis < 0 && szukana.contains('.'))
        wpis = spis_.IndexOfName(szukana.insert(szukana.indexOf('.'), '_'));
    if (wpis < 0)
        throw EBrakPliku(nazwa);

    const QString polozenie = WartoscLinii(spis_[wpis]);
    bool jestPoczatek = false;
    bool jestRozmiar = false;
    const qsizetype poczatek = polozenie.section(',', 0, 0).toUInt(&jestPoczatek);
    // Takes all that follows the first comma, so an entry with a third field fails as a number.
    const qsizetype rozmiar = polozenie.section(',', 1).toUInt(&jestRozmiar);
    if (!jestPoczatek || !jestRozmiar || poczatek + rozmiar > dane_.size())
        throw EBladArchiwum("Błąd danych w pliku " + plik_);
    return dane_.sliced(poczatek, rozmiar);
}

QByteArray tHTA::Spakuj(const QMap<QString, QByteArray>& pliki) {
    QByteArray archiwum = sygnatura.toByteArray();
    QString spis;
    for (const auto& [nazwa, zawartosc] : pliki.asKeyValueRange()) {
        // The size before appending is the file's offset. A first file of 10 bytes gets "=5,10"
        // and the next one starts at 15.
        spis += NazwaWSpisie(nazwa) + QString("=%1,%2\r\n").arg(archiwum.size()).arg(zawartosc.size());
        archiwum += zawartosc;
    }
    // Counting characters gives the length in bytes, because code page 1250 stores one byte for
    // each.
    return archiwum + platform::ToCp1250(spis + UzupelnijZerami(QString::number(spis.size()), cyfryDlugosciSpisu));
}

QByteArray FiltrStrony(QByteArray bajty) {
    for (char& bajt : bajty)
        bajt ^= maskaFiltra;
    return bajty;
}
