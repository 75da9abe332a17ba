#pragma once

#include "contract/dostep_danych.h"
#include "formdoc/dane/nazwy_pol.h"
#include "formdoc/dane/stronica.h"
#include "platform/global_memory.h"

#include <QHash>
#include <QObject>

#include <optional>
#include <vector>

class THakiZestawu;
class tDaneFormul;

enum class tTrybBloku : quint8 { ZTekstamiDodatkowymi = 0, SameWartosci = 1 };

/// In place of a formula: the field keeps the one it has.
inline constexpr char zachowajWzor[] = "!";

/// The one owner of a document's values. An empty text is no value, and a key whose sheet does not exist
/// has none and takes none.
class tDaneFormul : public QObject {
    Q_OBJECT

public:
    tDaneFormul();
    Q_DISABLE_COPY_MOVE(tDaneFormul)

    /// Leaves one empty sheet, and no listeners and attributes.
    void Wyczysc();

    int IloscStronic() const { return static_cast<int>(stronice_.size()); }
    /// Fewer sheets than before mean Wyczysc first. There is always at least one.
    void UstawIloscStronic(int ilosc);
    /// Null when there is no such sheet.
    const TStronica* DajStronice(int stronica) const;

    /// The sheet that DajBlokDanych describes.
    quint16 BiezacaStronica() const { return stronica_; }
    void UstawBiezacaStronice(int stronica);

    QString DajWartosc(TNrPola klucz) const;
    /// The second text where there is one, else the value.
    QString DajTekstPokazywany(TNrPola klucz) const;
    QString DajWzor(TNrPola klucz) const;
    /// The key of a sheet's n-th value; field 0 when there is none.
    TNrPola IdPolaWg(int indeks, int stronica) const;

    /// Sets this field and all others of its name. Answers whether a value changed.
    bool UstawWartosc(TNrPola klucz, const QString& tekst, const QString& wzor = {});
    void UstawWzor(TNrPola klucz, const QString& wzor);
    /// No text, or one equal to the value, removes the second text. Answers whether it changed.
    bool UstawTekstDodatkowy(TNrPola klucz, const std::optional<QString>& tekst);

    /// The access descriptor, or for an older module a copy of the current sheet; 0 when that is too large.
    /// The block stays the store's. Ask for it anew before every call of the module.
    platform::Handle DajBlokDanych(tTrybBloku tryb = tTrybBloku::ZTekstamiDodatkowymi);

    /// Answers a module's command.
    std::intptr_t DostepDanych(const tPytanieDostepu& pytanie);
    /// Grows with every value that a module looks for in another member of the set.
    quint64 OdczytyZInnych() const { return odczytyZInnych_; }

    QString NazwaPola(TNrPola klucz) const { return Nazwy.NazwaPola(klucz); }
    TNrPola IdPolaZNazwy(const QString& nazwa, bool takzeNumer) const { return Nazwy.IdPolaZNazwy(nazwa, takzeNumer); }

    TNazwyPol Nazwy;
    int NumerInterfejsu = 0;

    THakiZestawu* Zestaw = nullptr;
    QString Alias; ///< the document's name within its set

    /// The fields whose value a person typed over the module's result, each with the result that it replaced.
    /// The calculation keeps this record; a saved document keeps it too.
    QHash<TNrPola, QString> Nadpisane;

    bool Zmieniony = false; ///< since the last save or read
    /// Sets Zmieniony for a change of what the person keeps in the document.
    void ZaznaczZmiane() {
        Zmieniony = true;
        ++zmiany_;
    }
    /// Grows with every such change.
    quint64 Zmiany() const { return zmiany_; }
    bool Wygaszony = false; ///< the store seems empty

    // Modules see whether these are above 0. Raise them with TPodniesienie.
    int Wczytywanie = 0;             ///< values are being imported
    int Odczyt = 0;                  ///< the document is being read from its base
    static inline int Tworzenie = 0; ///< some document is being made

signals:
    /// A field got a new text. A zero that appears in an empty field is not announced.
    void ZmianaWartosci(const tDaneFormul& dane, TNrPola klucz, const QString& tekst);

private:
    quint64 zmiany_ = 0;
    const tRekordWartosci* Rekord(TNrPola klucz) const;
    bool UstawJednaWartosc(TNrPola klucz, const QString& tekst, const QString& wzor);
    /// Drops the copy of the values, which the next DajBlokDanych builds anew.
    void ZwolnijBlok();
    std::intptr_t OdpowiedzOStronicy(const tPytanieDostepu& pytanie) const;
    tStanyDokumentu StanDokumentu() const;

    std::vector<TStronica> stronice_;
    quint16 stronica_ = 0;

    quint32 numer_;
    platform::GlobalBlock deskryptor_;
    platform::GlobalBlock kopiaWartosci_;
    tTrybBloku trybBloku_ = tTrybBloku::ZTekstamiDodatkowymi;
    QString tekstPozycji_;
    quint64 odczytyZInnych_ = 0;
};

/// Keeps a counter raised for its own lifetime.
class TPodniesienie {
public:
    explicit TPodniesienie(int& licznik) : licznik_(licznik) { ++licznik_; }
    ~TPodniesienie() { --licznik_; }
    Q_DISABLE_COPY_MOVE(TPodniesienie)

private:
    int& licznik_;
};
