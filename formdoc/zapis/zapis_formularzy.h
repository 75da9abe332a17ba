#pragma once

#include "arvlib/core/baza.h"
#include "platform/files.h"

#include <QDate>

#include <map>
#include <memory>
#include <vector>

class TFormularz;

/// One save of documents into one folder, in the order of these methods. Each file is written once, however many
/// of the documents it holds. A step that answers false tells the person nothing yet: Niezapisane does that once
/// for the whole save, naming what reached the disk and what did not, and why. What could not be written is then in
/// the documents alone: closing them unsaved really discards it.
class TZapisFormularzy {
public:
    TZapisFormularzy(const QString& katalog, int rok, int miesiac);

    /// Puts the document into its base, in memory. An empty section gives it a new one.
    bool Dodaj(TFormularz& formularz, const QString& opis, const QString& sekcja);

    /// Writes the bases of the documents added since the last call.
    bool UtrwalBazy();
    /// Lists the documents whose bases are on the disk in the folder's index, and writes that.
    bool UtrwalSpis();
    /// Writes the notes that those documents share with others.
    bool UtrwalNotatki();
    /// Another file that the save wrote, or failed to, such as the set's. Answers `zapisany`.
    bool Odnotuj(const QString& co, bool zapisany);
    /// Last: syncs each folder written to once, which only then holds the new files for sure.
    bool UtrwalFoldery();

    /// Marks the documents as saved, and has their other open instances read them again.
    void Zakoncz();
    /// After a step that failed: one message, unless the person gave up on a locked file.
    void Niezapisane() const;

private:
    struct tDokument {
        TFormularz* Formularz = nullptr;
        tBaza* Baza = nullptr;
        QString Opis;
    };

    /// First, so that they outlive the bases, which may still write when they go.
    platform::FileBatch pliki_;
    tWstrzymaneBledyZapisu bledy_;
    QString katalog_;
    QDate data_;
    std::map<QString, std::unique_ptr<tBaza>> bazy_; ///< by the module's file
    std::vector<tDokument> dodane_;
    std::vector<tDokument> utrwalone_;
    QStringList zapisane_; ///< what reached the disk, for the person
    QStringList niezapisane_;
};

/// One document alone, into the folder; an empty section saves it as a new one. True only when all of it is on the
/// disk, else the person has been told.
bool ZapiszDokument(TFormularz& formularz, int rok, int miesiac, const QString& opis, const QString& sekcja,
                    const QString& katalog);
