#pragma once

#include "platform/real.h"

#include <QFlags>
#include <QStringList>

class tListaIni;

enum class TrybIni {
    /// Whatever this library already holds of the file in memory is discarded.
    OdNowa = 2,
    ZachowajKolejnosc = 4,
    /// Changes stay in memory.
    BezZapisu = 8,
};
using TrybyIni = QFlags<TrybIni>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TrybyIni)

/// A file of sections and key=value lines, served from memory. Names are blind to letter case.
///
/// All objects that name one file share one copy, which is written back when the last of them goes. So to have
/// many writes, also those of other functions, reach the disk at once, hold an object across them; and to know
/// that they did, end with UpdateFile. Nothing here throws.
///
/// Any text may be a name or a value: a line break is stored as the bytes 0xFF and 0xFE and read back as it was.
/// "WIN.INI" names the person's profile (platform/profile.h), where every operation goes straight to the disk.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName, TrybyIni tryb = {});
    virtual ~TIniFile();
    Q_DISABLE_COPY_MOVE(TIniFile)

    const QString& FileName() const { return fileName_; }

    /// Writes the changes back now. False when they are not safely on the disk: the person has then been told
    /// ("Błąd zapisu pliku: …"), and the changes stay in memory for the next write-back.
    [[nodiscard]] bool UpdateFile();
    /// The same, but changes that miss the disk are dropped, and the file is `Nieczytelny` until it is opened anew.
    /// For a caller who still has them itself, and whose person may yet decide against saving.
    [[nodiscard]] bool ZapiszAlboPorzuc();

    /// There are changes that the disk does not have yet.
    bool Zmieniony() const;
    /// The last read found no such key, or no such section.
    bool BrakKlucza() const;
    bool BrakSekcji() const;
    /// The file is missing or `Nieczytelny`, and so reads as empty.
    bool BladOdczytu() const;
    /// The file exists but could not be read, or the person gave up waiting for its lock. Abandon the operation:
    /// such a file is never overwritten, and what is written to it is dropped with its last holder.
    bool Nieczytelny() const;
    /// The person gave up waiting for its lock, so that the operation ends without a message.
    bool Porzucony() const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Decimal, or hexadecimal after "0x"; anything else gives the fallback.
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    /// A missing key gives the fallback, a value that is no number gives 0.
    Real ReadFloat(const QString& section, const QString& key, Real fallback = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;

    /// An empty value keeps the key.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    /// Negative decimals choose scientific notation with 15 digits.
    void WriteFloat(const QString& section, const QString& key, Real value, int decimals);
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);

    /// Section names, in alphabetical order.
    QStringList ReadSections() const;
    QStringList ReadSectionsWithKey(const QString& key) const;
    bool SectionExists(const QString& section) const;
    /// The section's keys, in the file's order.
    QStringList ReadSection(const QString& section) const;
    /// The section's lines exactly as stored, so with the marks of line breaks (platform/code_page.h).
    QStringList ReadSectionValues(const QString& section) const;
    /// Writes each key=value line; the section's other keys stay.
    void WriteSectionValues(const QString& section, const QStringList& lines);
    void EraseSection(const QString& section);
    /// Leaves an empty section.
    void ClearSection(const QString& section);

private:
    QString fileName_;
    tListaIni& lista_;
};

/// While one lives, a failed write-back or read tells the person nothing at once: an operation that writes many files
/// gives one message for all of them at its end.
class tWstrzymaneBledyZapisu {
public:
    tWstrzymaneBledyZapisu();
    ~tWstrzymaneBledyZapisu();
    Q_DISABLE_COPY_MOVE(tWstrzymaneBledyZapisu)

    /// The first failure's message ("Błąd zapisu pliku: …" and the reason, or that of a read); empty when there was
    /// none.
    QString Pierwszy() const { return komunikaty_.value(0); }
    /// Those of all failures, each once, in their order.
    const QStringList& Wszystkie() const { return komunikaty_; }
    /// The person gave up waiting for a locked file, and so wants no message.
    bool Porzucony() const { return porzucony_; }
    void Zglos(const QString& komunikat);
    void Porzuc() { porzucony_ = true; }

private:
    tWstrzymaneBledyZapisu* poprzednie_;
    QStringList komunikaty_;
    bool porzucony_ = false;
};

enum class KopiowanieSekcji { Zastap = 0, ZachowajInneKlucze = 1 };

/// Copies every section of one file into another and writes that back.
/// True only when the source was read and the destination is safely on the disk.
[[nodiscard]] bool KopiujSekcjeIni(const QString& zrodlo, const QString& cel, KopiowanieSekcji opcje);

/// Writes back every changed file of this library or program; false when one failed. The program calls this
/// while it can still show a message; what is left at exit is written silently.
bool ZapiszPlikiIni();

/// Makes the next open of each closed, unchanged file read the disk. Call it after renaming or deleting such a file
/// by other means than UsunZbior; otherwise the disk is looked at only every five seconds.
void ZapomnijZamknietePlikiIni();

/// Deletes a file, waiting for its lock, and forgets its closed copy. True when the file is no longer there.
bool UsunZbior(const QString& nazwa);
