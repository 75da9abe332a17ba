#pragma once

#include "formdoc/dokument/formularz.h"

#include <QList>

#include <memory>

class TAktualizacjaZestawu;

/// A place in a set: the return, or an annex that it has or could have.
struct tCzlonekZestawu {
    QString Alias;     ///< "PITO", "NIP1_MAL"; the return's is its module's name
    QString Formularz; ///< the module's name
    QString Opis;
    TFormularz* Dokument = nullptr; ///< null while the annex is not attached
};

/// A return with its annexes. The modules of its members read each other's fields by alias, and a change in one
/// member recalculates what depends on it in the others. A set uses its documents but does not own them.
class TZestawFormul {
public:
    TZestawFormul();
    ~TZestawFormul();
    Q_DISABLE_COPY_MOVE(TZestawFormul)

    const QList<tCzlonekZestawu>& Czlonkowie() const { return czlonkowie_; }
    /// The return first, once its aliases are complete.
    QList<TFormularz*> DokumentyZestawu() const;
    QList<tCzlonekZestawu> NieotwarteFormularze() const;
    int IleOtwartych() const { return static_cast<int>(DokumentyZestawu().size()); }
    TFormularz* Glowny() const;
    bool CzyGlowny(const TCustomFormul* dokument) const { return dokument && dokument == Glowny(); }
    /// Null when no such member is attached.
    TFormularz* Dokument(const QString& alias) const;
    QString AliasFormularza(const TCustomFormul* dokument) const;
    /// With `zGlownym`, that of an annex ends in " [do <the return's description> ]".
    QString OpisFormularza(const QString& formularz, const QString& alias, bool zGlownym) const;
    /// Those that the last update recalculated through dependencies.
    QList<TFormularz*> PrzeliczoneFormularze() const;

    /// Adds a member, or gives the document to the member of that alias and form. Calculates nothing;
    /// BudujZaleznosci must follow.
    void DodajFormularz(const tCzlonekZestawu& czlonek, bool glowny = false);
    /// Calculates nothing; the member stays listed, without a document.
    void OdlaczFormularz(TCustomFormul* dokument);
    /// Lists every annex that the return can have, in its order, after the return itself.
    void UzupelnijAliasy(TFormularz& glowny);
    /// Throws std::runtime_error, with a text for the person, at a faulty dependency line.
    void BudujZaleznosci();

    /// Calculates each member as it is opened, the set kept in step once for all of them.
    void ObliczPrzyOtwarciu();
    /// Fills newly added annexes from the return and recalculates the return with them.
    void PrzeliczPoDolaczeniu(const QList<TFormularz*>& nowe);
    /// Detaches an annex and recalculates the return without it.
    void OdlaczOdZestawu(TFormularz& dokument);

    /// Reads the members from the set file and their documents from the bases; `klucz` may be any member's.
    /// Calculates nothing. False, after an error box, when a file cannot be read. A return of another form than
    /// `formularzGlownego`, when that is given, is left out with a message.
    bool Wczytaj(const QString& klucz, int podatnik, int rok, const QString& formularzGlownego = {});
    /// Only the members, without documents.
    void WczytajSklad(const QString& klucz, int podatnik, int rok);
    /// Writes the set file only, with the set's Wpisy. True when it is on the disk.
    bool Zapisz() const;
    /// A member of the set file whose module could not be loaded: it is not opened again, and keeps its lines, so
    /// that it comes back with its module.
    bool BezModulu(const tCzlonekZestawu& czlonek) const;

    /// Other keys of the set file that go with the set, such as what the open dialog chose for it: they reach the
    /// disk when the set is saved, not before.
    struct tWpis {
        QString Sekcja;
        QString Klucz;
        QString Wartosc;
    };
    QList<tWpis> Wpisy;

private:
    void Wyczysc();
    void PodlaczFormularz(TFormularz& dokument, const QString& alias);
    /// In the words of the return's module; there must be a return.
    void OpiszZalaczniki();
    /// Has all of an annex follow the set at the next update, whatever was typed over its results before.
    void PrzeniesStrony(TFormularz& zalacznik);

    struct tCzlonekBezModulu {
        QString Klucz;
        QString Formularz;
        QString Alias;
        int Rok = 0;
    };

    QList<tCzlonekZestawu> czlonkowie_;
    QList<tCzlonekBezModulu> bezModulu_;
    qsizetype indeksGlownego_ = -1;
    std::unique_ptr<TAktualizacjaZestawu> aktualizacja_;
};

// The live sets, owned by their list.

TZestawFormul* NowyZestaw();
/// Its documents stay live.
void ZwolnijZestaw(TZestawFormul* zestaw);
/// Frees the set and those of its documents that nobody else uses. Asks nothing and saves nothing.
void ZwolnijZestawZDokumentami(TZestawFormul* zestaw);
/// At the end of the program: frees every set and every document.
void ZwolnijZestawyIFormularze();

QList<TZestawFormul*> ListaZestawow();
bool CzyZestaw(const TZestawFormul* zestaw);
/// Null for a document that is in no set.
TZestawFormul* ZestawFormularza(const TCustomFormul* dokument);
