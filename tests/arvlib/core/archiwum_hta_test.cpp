/*
 * Checks the HTA archive format from both sides: the exact bytes that packing gives, and what
 * reading gives for good and damaged archives. An archive is the mark HTA01, the files' data, an
 * index of NAME=offset,length lines and six digits with the index's length. ReadFrom turns
 * contents and errors alike into one string, so a single table covers both.
 */
#include "arvlib/core/archiwum_hta.h"

#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

/// The file's bytes, or the error with the archive's path shortened to "A".
QString ReadFrom(const QByteArray& archive, const QString& name) {
    const TempFolder folder;
    // A null array means that no archive is written at all, which is the case of the missing file;
    // an empty one would still create it.
    if (!archive.isNull())
        folder.Write("A", archive);
    try {
        return tHTA(folder.Path("A")).Czytaj(name);
    } catch (const EBladArchiwum& error) {
        return QString(error.what()).remove(folder.Path());
    }
}

TEST(Archive, IsPackedByteForByte) {
    // Offsets count from the start of the archive: raz begins at 5, after HTA01, and dwa! at 5 + 3
    // = 8. The index lines take 11 and 15 bytes with their line ends, hence 000026.
    EXPECT_EQ(tHTA::Spakuj({{"a.htm", "raz"}, {"img/b.gif", "dwa!"}}),
              "HTA01razdwa!A.HTM=5,3\r\nIMG\\B.GIF=8,4\r\n000026");
}

TEST(Archive, ServesItsFilesAndTrustsNoNumberInIt) {
    // In the entry P.HTM=5,4 the data abc ends at 8 but the entry would end at 5 + 4 = 9, inside
    // the index, so it is refused.
    const std::vector<std::tuple<QByteArray, QString, QString>> cases{
        {"HTA01logoIMG\\LOGO.GIF=5,4000016", "img/logo.gif", "logo"},
        {"HTA01nowaPAGE_.HTM=5,4000013", "page.htm", "nowa"},
        {"HTA01fotoF.JPG=5,4000009", "f.jpg", ""},
        {"HTA01000000", "p.htm", "Nie znalazłem pliku p.htm"},
        {{}, "p.htm", "Nie znalazłem pliku A"},
        {"HTA02000000", "p.htm", "Plik A nie jest poprawnym plikiem archiwum HTML typu HTA."},
        {"HTA01000", "p.htm", "Błąd odczytu pliku A"},
        {"HTA0100000x", "p.htm", "Plik A zawiera błędne dane."},
        {"HTA01-00001", "p.htm", "Plik A zawiera błędne dane."},
        {"HTA01000001", "p.htm", "Plik A zawiera błędne dane."},
        {"HTA01abcP.HTM=5,4000009", "p.htm", "Błąd danych w pliku A"},
        {"HTA01abcP.HTM=-1,2000010", "p.htm", "Błąd danych w pliku A"},
        {"HTA01abcP.HTM=4294967295,2000018", "p.htm", "Błąd danych w pliku A"},
        {"HTA01abcP.HTM=5000007", "p.htm", "Błąd danych w pliku A"}};
    for (const auto& [archive, name, expected] : cases)
        EXPECT_EQ(ReadFrom(archive, name), expected) << archive.toStdString();
}

} // namespace
