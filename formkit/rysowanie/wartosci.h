#pragma once

#include "contract/kontekst_druku.h"

#include <optional>

/// What a page shows for a field; empty when the document has no value for it.
QString TekstWyswietlany(const tKontekstDruku& kontekst, quint16 pole);

/// Where the program wants a box or a value drawn, when the flags say to ask and it has an answer.
std::optional<QRect> PolozenieOdProgramu(const tKontekstDruku& kontekst, quint16 pole, quint8 kratka = 0);
