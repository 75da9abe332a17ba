/*
 * Converts between Unicode and code page 1250 through a pair of tables built at first use. Reading
 * indexes the 256 characters by byte; writing looks characters up in a hash, and IsStorable asks
 * that same hash, so the two agree on what is known.
 */
#include "platform/code_page.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

constexpr int byteCount = 256;
constexpr char16_t firstNonAscii = 0x80;

/// Qt's converter is asked once; opening it anew for every text would cost more than the text.
struct CodePage {
    CodePage() {
        QByteArray all(byteCount, Qt::Uninitialized);
        std::iota(all.begin(), all.end(), '\0');
        characters = QStringDecoder("windows-1250").decode(all);
        // FromCp1250 indexes with any byte value, so exactly 256 characters must be there.
        if (characters.size() != byteCount)
            qFatal("This build of Qt lacks code page 1250.");
        // ASCII is left out of the hash, which is why each lookup compares with firstNonAscii
        // first.
        for (int byte = firstNonAscii; byte < byteCount; ++byte)
            bytes.insert(characters[byte], static_cast<char>(byte));
    }

    QString characters;
    QHash<QChar, char> bytes;
};

const CodePage& Cp1250() {
    // Never destroyed: files are still written while the program's other globals go away.
    static const CodePage& codePage = *new CodePage;
    return codePage;
}

} // namespace

QString FromCp1250(QByteArrayView bytes) {
    const QString& characters = Cp1250().characters;
    QString text(bytes.size(), Qt::Uninitialized);
    // A plain char can be negative; without the cast, bytes from 0x80 up could index before the
    // string.
    std::ranges::transform(bytes, text.begin(), [&](char byte) { return characters[static_cast<uchar>(byte)]; });
    return text;
}

QByteArray ToCp1250(QStringView text) {
    const QHash<QChar, char>& known = Cp1250().bytes;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(),
                           [&](QChar c) { return c.unicode() < firstNonAscii ? c.toLatin1() : known.value(c, '?'); });
    return bytes;
}

bool IsStorable(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) {
        const bool known = c.unicode() < firstNonAscii || Cp1250().bytes.contains(c);
        // U+0163 is known, as byte 0xFE, and is still refused, since in a file that byte marks a
        // line feed.
        return known && !c.isNull() && c != storedCr && c != storedLf;
    });
}

} // namespace platform
