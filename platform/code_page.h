#pragma once

#include "platform/export.h"

#include <QByteArray>
#include <QString>

// Every file is kept in code page 1250; in memory all texts are Unicode.
namespace platform {

/// The bytes 0xFF and 0xFE, which stand for CR and LF inside a stored value.
inline constexpr QChar storedCr{0x02D9};
inline constexpr QChar storedLf{0x0163};

PLATFORM_API QString FromCp1250(QByteArrayView bytes);

/// A character that the code page lacks becomes "?"; ask IsStorable before accepting a text.
PLATFORM_API QByteArray ToCp1250(QStringView text);

/// Whether the text comes back from a file unchanged: it is all in the code page and holds
/// neither a zero nor the marks of a stored line break.
PLATFORM_API bool IsStorable(QStringView text);

} // namespace platform
