#pragma once

#include "modules/runtime/opis/opis.h"

// The blocks that several forms share. Each numbers its fields upwards from `pierwsze`.
namespace opis {

/// The surname, the first name and the date of birth: 3 fields.
tBlok Osoba(int pierwsze, const tGrupaPol& grupa);

/// From the voivodeship to the post office: 9 fields. Without a group they have no dictionaries.
tBlok Adres(int pierwsze, const tGrupaPol& grupa = {});
/// The same after the country: 10 fields.
tBlok AdresZKrajem(int pierwsze, const tGrupaPol& grupa = {});

tKomorka UrzadSkarbowy(int numer, const QString& podpis = "Urząd skarbowy, do którego adresowane jest zeznanie");
tKomorka DataWypelnienia(int numer, const QString& podpis = "Data wypełnienia");

/// What a person declares by signing.
tBlok Oswiadczenie();

struct tZrodloDochodu {
    QString Nazwa; ///< gets the number of its row
    bool BezKosztow = false;
    QString Objasnienie;
    std::vector<tPodpole> PodpolaPrzychodu;
};

/// Revenue, costs, income, loss and advance for each source (3 fields without costs and loss), then 4 totals.
tBlok TabelaDochodow(int pierwsze, const QString& zaliczka, const std::vector<tZrodloDochodu>& zrodla);

/// The three dark positions that close a form. `litera` is the section's.
tSekcja AdnotacjeUrzedu(const QString& litera, int pierwsze);

} // namespace opis
