/*
 * Registers five buttons with the window's field editor. Each entry pairs a test, CzyJest, that
 * decides whether the button applies to a field with an action, Wykonaj, that runs on use. The
 * callbacks hold references to the window and its editor, so they must not be called after either
 * is gone.
 */
#include "formwin/polecenia/przyciski_pola.h"

#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/data_pola.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/panel_pola.h"
#include "formwin/edycja/pomoc_pola.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/polecenia_pol.h"
#include "formwin/widok/widok_formularza.h"

namespace {

// Only asks whether the field has a procedure; running it is left to WykonajProcedurePola.
bool MaProcedure(const TOknoFormularza& okno, const tBiezacePole& pole) {
    return static_cast<bool>(okno.Dokument()->DajProcedurePola(pole.Klucz.Pole));
}

bool MaKalendarz(const TOknoFormularza& okno, const tBiezacePole& pole) {
    // Choosing a date writes to the field, so besides a date field that permits a calendar the
    // view has to be interactive.
    return pole.Typ == tTypPola::Data && !pole.SkladnikiDaty.testFlag(tSkladnikDaty::BezKalendarza) &&
           okno.Widok().Interaktywny();
}

bool MaPomoc(const TOknoFormularza& okno, const tBiezacePole& pole) {
    // A form can have help while a single field has no topic, so both are checked. The checkbox is
    // part of the question, as it may have a topic of its own.
    return okno.Dokument()->MaPomoc() && !okno.Dokument()->TematPomocyPola(pole.Klucz.Pole, pole.Kratka).isEmpty();
}

} // namespace

void DodajPrzyciskiPola(TOknoFormularza& okno) {
    TEdycjaPol& edycja = okno.Edycja();
    // Added first, so it stands furthest to the right. F2 is also listed by the next button, while
    // F6 belongs to this one alone.
    edycja.DodajPrzycisk({.Nazwa = "button_funkcje",
                          .Ikona = "funkcje",
                          .Podpowiedz = "Różne pomocne funkcje (F2 lub F6)",
                          .Klawisze = {Qt::Key_F2, Qt::Key_F6},
                          .TakzePrzyKratce = true,
                          .CzyJest = std::bind_front(MaProcedure, std::cref(okno)),
                          .Wykonaj = [&okno] { okno.WykonajProcedurePola(); }});
    edycja.DodajPrzycisk({.Nazwa = "button_wybor",
                          .Ikona = "wybor",
                          .Podpowiedz = "Wybór tekstu (F2)",
                          .Klawisze = {Qt::Key_F2},
                          .CzyJest = [&edycja](const tBiezacePole&) { return MaWyborTekstu(edycja); },
                          .Wykonaj = [&edycja] { WybierzTekstPola(edycja); }});
    // Shown only for a field that already has a note. The first note is written through the menu
    // command, which has no such condition.
    edycja.DodajPrzycisk({.Nazwa = "button_nota",
                          .Ikona = "nota",
                          .Podpowiedz = "Notatka do tego pola",
                          .TakzePrzyKratce = true,
                          .CzyJest = [&edycja](const tBiezacePole&) { return MaNotatke(edycja); },
                          .Wykonaj = [&edycja] { PokazNotatke(edycja); }});
    edycja.DodajPrzycisk({.Nazwa = "button_data",
                          .Ikona = "data",
                          .Podpowiedz = "Wybór daty z kalendarza (Ctrl+D)",
                          .CzyJest = std::bind_front(MaKalendarz, std::cref(okno)),
                          .Wykonaj = [&edycja] { WybierzDatePola(edycja); }});
    edycja.DodajPrzycisk({.Nazwa = "button_pomoc",
                          .Ikona = "pomoc",
                          .Podpowiedz = "Pomoc dla pola (F1)",
                          .TakzePrzyKratce = true,
                          .CzyJest = std::bind_front(MaPomoc, std::cref(okno)),
                          .Wykonaj = [&edycja] { PokazPomocPola(edycja); }});
}
