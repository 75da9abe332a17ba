#pragma once

class TCustomFormul;
struct tWyborZestawu;

/// It belongs to a set and is not its return.
bool JestZalacznikiem(const TCustomFormul* dokument);

/// Opens the chosen set in place of any other, with a window for each member.
void OtworzZestawWOknach(const tWyborZestawu& wybor);

/// Opens the payment slip that the program offers at its start.
void OfertaPrzelewu();
