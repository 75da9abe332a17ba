/*
 * Decides whether a form may be changed, asking one yes-or-no question for each lock that it finds
 * and lifting that lock on a yes. A no ends the questions with false, but the locks lifted before
 * it stay lifted.
 */
#include "formwin/edycja/zgoda_na_edycje.h"

#include "formdoc/dokument/custom_formul.h"
#include "formwin/print/wydruk.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/message_box.h"

namespace {

bool CzyEdytowacPonownie(const QString& powod) {
    platform::Beep();
    return platform::AskYesNo(powod + "\n\nCzy ma być ponownie edytowany ?");
}

} // namespace

bool ZapytajOZgodeNaEdycje(TWidokFormularza& widok) {
    TCustomFormul& dokument = *widok.Dokument();
    // A running print is tested first, because no answer could unlock the form then.
    if (DrukarkaDrukuje() || MaWydruk(&dokument))
        return false;

    if (!widok.Interaktywny()) {
        if (!platform::AskYesNo("Ten formularz można tylko przeglądać. Czy odblokować edycję ?"))
            return false;
        widok.UstawEdycje(true);
    }
    if (dokument.Zatwierdzony) {
        if (!CzyEdytowacPonownie("Ten formularz jest już zatwierdzony !"))
            return false;
        dokument.Zatwierdzony = false;
    }
    if (dokument.BylWydruk()) {
        if (!CzyEdytowacPonownie("Ten formularz był już wydrukowany !"))
            return false;
        dokument.UstawBylWydruk(false);
    }
    return true;
}
