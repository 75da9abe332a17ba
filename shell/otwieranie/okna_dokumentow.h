#pragma once

struct tWyborZestawu;

/// Opens the chosen set in place of any other, with a window for each member.
void OtworzZestawWOknach(const tWyborZestawu& wybor);

/// Opens the payment slip that the program offers at its start.
void OfertaPrzelewu();
