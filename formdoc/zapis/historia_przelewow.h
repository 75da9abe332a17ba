#pragma once

/// Registers the named procedures with which a payment order keeps a line about itself in the document index, under
/// its form and a key such as its date. A saved document names the ones that it uses. What they remember between
/// reading and saving goes with the lists of procedures.
void InicjujHistoriePrzelewow();
