#pragma once

#include "platform/message_box.h"

#include <QString>

/// The program's error box.
inline void PokazBlad(const QString& tekst) {
    platform::ShowError(tekst, "UWAGA !");
}
