#pragma once

class TWidokFormularza;

/// Whether the view's document may be changed now. Never while it is being printed; a form that is read-only,
/// approved or already printed is unlocked when the person says so.
bool ZapytajOZgodeNaEdycje(TWidokFormularza& widok);
