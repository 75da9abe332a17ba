#include "modules/runtime/definicja.h"

// A test edition that offers a list of texts, as none of the shipped forms does.

tDefinicjaFormularza DefinicjaFormularza() {
    using namespace opis;
    return {
        .Nazwa = "F_TRIAL",
        .PelnaNazwa = "Próbny",
        .Wersja = -10,
        .Opis = {.Symbol = "TRIAL", .Strony = {Strona({Sekcja("A. TRIAL", {Tekst(1, "Code"), Tekst(2, "Name")})})}},
        .Papier = {.Polozenia = {{0, 0}}, .PolozeniaNaArkuszu = {{0, 0}}},
        .SprawdzIOblicz = [](const tPytanieOPole&) {},
        .ListaWyboru =
            [](const tOdczyt&, int field) {
                return field == 1 ? QStringList{"Jabłko=J", "Żyto=Z"} : QStringList();
            },
    };
}
