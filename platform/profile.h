#pragma once

#include "platform/export.h"

#include <QString>

// WIN.INI: the few settings that belong to the person, not to one program directory.
// Every call goes straight to the file.
namespace platform {

/// WIN.INI in the folder "vexa2000" of the person's configuration.
PLATFORM_API QString ProfilePath();

PLATFORM_API QString ReadProfile(const QString& section, const QString& key, const QString& fallback = {});

/// False when the file could not be read or replaced.
PLATFORM_API bool WriteProfile(const QString& section, const QString& key, const QString& value);

struct Separators {
    QChar Decimal = u',';
    QChar Thousands = u' ';
};

/// "sDecimal" and "sThousand" of the section "Intl"; the Polish ones where these say nothing.
PLATFORM_API Separators ProfileSeparators();

} // namespace platform
