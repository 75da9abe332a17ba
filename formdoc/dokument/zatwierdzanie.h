#pragma once

#include "contract/pole.h"

#include <QString>

#include <functional>

class TCustomFormul;

// How what a person types or ticks becomes a stored value, with all that depends on it recalculated.

enum class tWynikZatwierdzenia {
    BezZmian,
    Zapisane,
    DoPoprawy, ///< nothing was stored, and the editor should stay on the field
};

struct tTrybZatwierdzenia {
    /// No question is asked: a wrong date is DoPoprawy, and a wrong formula, an amount too large or a text that the
    /// field never holds is never stored.
    bool Cichy = false;
    /// Makes those three BezZmian, not DoPoprawy, when nothing is asked.
    bool PominBlednyWzor = true;
    /// Runs before "Czy poprawisz ?", so that the window can show the field.
    std::function<void()> PrzedPytaniem;
};

/// False for a number too large for the field to hold exactly; any other text fits, or is the module's to judge.
bool MiesciSieWPolu(const TCustomFormul& formularz, TNrPola klucz, const QString& tekst);

/// False when the module says that the text stored in the field is of a kind that the field never holds, such as
/// letters in a NIP. The document's messages are then this field's alone, until it is checked again.
bool PrzyjmujeZapis(TCustomFormul& formularz, TNrPola klucz);

/// The text that the field's editor starts with: its formula, or its value as the page shows it.
QString TekstDoEdycji(const TCustomFormul& formularz, TNrPola klucz);

/// A text equal to TekstDoEdycji changes nothing. The question goes through platform::ShowMessage.
tWynikZatwierdzenia ZatwierdzTekst(TCustomFormul& formularz, TNrPola klucz, const QString& tekst,
                                   const tTrybZatwierdzenia& tryb = {});

/// Ticking a box clears the field's others, unless they are independent.
tWynikZatwierdzenia ZatwierdzKratke(TCustomFormul& formularz, TNrPola klucz, int kratka, bool zaznaczona);
