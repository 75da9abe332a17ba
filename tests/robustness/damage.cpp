/*
 * Makes damaged copies of texts, binary files and libraries from the draws of a Dice. Functions
 * that alter bytes in place share the type Blow; Strike draws from a list of them and applies each
 * to its own copy, so the caller's bytes stay as they were. The public functions differ mainly in
 * the lists and counts they hand to Strike. It stops once nothing is left, which most blows rely
 * on, as they draw a position below the current size.
 */
#include "damage.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>

namespace {

using Blow = void (*)(QByteArray&, Dice&);

QByteArray AwkwardNumber(Dice& dice) {
    static const QByteArrayList numbers =
        QByteArray("0 -0 1 -1 2 7 99 127 128 255 256 999 1000 2000 9999 32767 32768 -32769 65535 65536 1000000 "
                   "2147483647 -2147483648 4294967295 9223372036854775807 99999999999999999999 0x7FFFFFFF $FFFFFFFF "
                   "0,005 0.0000000001 1e18 1e300 1e4932 -1e4932 1e-4950 1e99999 nan inf")
            .split(' ');
    return dice.OneOf(numbers);
}

QByteArray AwkwardMark(Dice& dice) {
    static const QByteArrayList marks =
        QByteArray(
            "\r\n|\r|\t| |=|[|]|(|)|,|.|;|:|/|\\|-|+|*|^|%|%1|%s|&|<|>|\"|#|!|_|\xFF\xFE|\xFF|\x81|\x1A|../|/0001")
            .split('|');
    return dice.OneOf(marks);
}

void FlipBit(QByteArray& bytes, Dice& dice) {
    const int bit = dice.Below(CHAR_BIT);
    bytes[dice.Below(bytes.size())] ^= static_cast<char>(1 << bit);
}

void SetByte(QByteArray& bytes, Dice& dice) {
    const char byte = dice.OneOf({'\0', '\1', '\2', '\3', '\6', '\x0B', '\x7F', '\x80', '\xFF'});
    bytes[dice.Below(bytes.size())] = byte;
}

void Truncate(QByteArray& bytes, Dice& dice) {
    bytes.truncate(dice.Below(bytes.size()));
}

constexpr int longestRun = 200;

// The length may reach past the end, where remove stops: 150 bytes drawn from position 80 of 100
// take only the last 20.
void RemoveRun(QByteArray& bytes, Dice& dice) {
    const int length = dice.Below(longestRun);
    bytes.remove(dice.Below(bytes.size()), length);
}

void CopyRun(QByteArray& bytes, Dice& dice) {
    const int length = dice.Below(longestRun);
    const QByteArray run = bytes.mid(dice.Below(bytes.size()), length);
    bytes.insert(dice.Below(bytes.size()), run);
}

void InsertValue(QByteArray& text, Dice& dice) {
    const QByteArray value = AwkwardValue(dice);
    text.insert(dice.Below(text.size() + 1), value);
}

// Replaces the first run of digits at or after a random position. Starting inside a number spares
// the digits before it: from the third byte of "1999" only "99" goes. With no digit ahead, both
// iterators meet at the end and the number is appended.
void ReplaceNumber(QByteArray& text, Dice& dice) {
    const auto isDigit = [](uchar byte) { return std::isdigit(byte) != 0; };
    const auto first = std::find_if(text.cbegin() + dice.Below(text.size()), text.cend(), isDigit);
    const auto end = std::find_if_not(first, text.cend(), isDigit);
    text.replace(first - text.cbegin(), end - first, AwkwardNumber(dice));
}

/// Turns a change of one line, which may borrow from another, into a blow.
template <QByteArray (*change)(const QByteArray& line, const QByteArray& other, Dice&)>
void OnLine(QByteArray& text, Dice& dice) {
    QByteArrayList lines = text.replace("\r\n", "\n").split('\n');
    // A copy, since the line changed next may be this very one.
    const QByteArray other = dice.OneOf(lines);
    QByteArray& line = lines[dice.Below(lines.size())];
    line = change(line, other, dice);
    text = lines.join("\r\n");
}

// Includes the equals sign. Without one, indexOf gives -1 and the name is empty, so callers treat
// the whole line as the value.
QByteArray NameOf(const QByteArray& line) {
    return line.left(line.indexOf('=') + 1);
}

QByteArray Dropped(const QByteArray&, const QByteArray&, Dice&) {
    return {};
}

QByteArray WithAwkwardValue(const QByteArray& line, const QByteArray&, Dice& dice) {
    return NameOf(line) + AwkwardValue(dice);
}

QByteArray WithOtherValue(const QByteArray& line, const QByteArray& other, Dice&) {
    return NameOf(line) + other.mid(NameOf(other).size());
}

QByteArray WithOtherLine(const QByteArray& line, const QByteArray& other, Dice&) {
    return line + "\r\n" + other;
}

QByteArray Strike(QByteArray bytes, std::span<const Blow> blows, int count, Dice& dice) {
    for (int i = 0; i < count && !bytes.isEmpty(); ++i)
        dice.OneOf(blows)(bytes, dice);
    // Each call overwrites the kept file, so it holds the latest input; after DamageText that is
    // the result of its second call.
    if (QFile kept(qEnvironmentVariable("VEXA_KEEP")); !kept.fileName().isEmpty() && kept.open(QIODevice::WriteOnly))
        kept.write(bytes);
    return bytes;
}

/// As many as a bad sector or a bad copy leaves in a library, and enough to break most.
constexpr int flippedBits = 30;

} // namespace

QByteArray FlipBits(const QByteArray& library, Dice& dice) {
    static constexpr Blow flip[] = {FlipBit};
    return Strike(library, flip, flippedBits, dice);
}

namespace {

/// Where the part of a 64-bit library that the loader maps ends: past it lie only symbols and debugging data, which an
/// unoptimised build makes the larger half of the file, and which no start reads.
qsizetype EndOfLoadedPart(const QByteArray& library) {
    // Gives zero for a field beyond the end of the file, so a header cut before its entry count
    // yields no entries. Shorter fields fill the low bytes of the value, which takes a
    // little-endian host.
    const auto read = [&](qsizetype at, qsizetype size) -> quint64 {
        quint64 value = 0;
        if (at >= 0 && at + size <= library.size())
            std::memcpy(&value, library.constData() + at, static_cast<size_t>(size));
        return value;
    };
    // The literal is in two pieces because the E would otherwise count as another hex digit of the
    // escape.
    if (!library.startsWith("\x7F"
                            "ELF") ||
        read(4, 1) != 2)
        return library.size();
    const quint64 table = read(32, 8);
    const quint64 entrySize = read(54, 2);
    const quint64 entries = read(56, 2);
    constexpr quint64 loadable = 1;
    qsizetype end = 0;
    for (quint64 i = 0; i < entries; ++i) {
        const auto entry = static_cast<qsizetype>(table + i * entrySize);
        // A segment ends in the file at its offset plus its size there; the furthest end wins,
        // whatever the order of the entries.
        if (read(entry, 4) == loadable)
            end = std::max(end, static_cast<qsizetype>(read(entry + 8, 8) + read(entry + 32, 8)));
    }
    return end > 0 ? std::min(end, library.size()) : library.size();
}

} // namespace

QByteArray ZeroSecondHalf(QByteArray library, Dice& dice) {
    // The second half of what is loaded, and all after it.
    const qsizetype half = EndOfLoadedPart(library) / 2;
    // If 600 of 1000 bytes are loaded, half is 300 and bytes 300 to 999 become zero.
    library.replace(half, library.size() - half, QByteArray(library.size() - half, '\0'));
    // With a count of zero nothing is drawn from the empty list; the call serves only to keep the
    // file.
    return Strike(library, {}, 0, dice);
}

QByteArray AwkwardValue(Dice& dice) {
    if (dice.OneIn(2))
        return AwkwardNumber(dice);
    const QByteArray piece =
        dice.OneIn(3) ? dice.OneOf<QByteArray>({"9", "W", "1+", "a b", "31-02-2000"}) : AwkwardMark(dice);
    return piece.repeated(dice.OneOf({0, 1, 1, 1, 2, 25, 256, 5000, 50'000}));
}

QByteArray DamageText(QByteArray text, Dice& dice) {
    static constexpr Blow values[] = {ReplaceNumber, OnLine<WithAwkwardValue>, OnLine<WithOtherValue>, InsertValue};
    static constexpr Blow structure[] = {FlipBit, SetByte,         Truncate,    RemoveRun,
                                         CopyRun, OnLine<Dropped>, InsertValue, OnLine<WithOtherLine>};
    // Many wrong values fit into one input, whereas many cuts would leave nothing of it to read.
    const int wrongValues = dice.Below(2 + text.count('\n') / 2);
    // With 40 line breaks up to 21 values are struck, with none at most one.
    text = Strike(text, values, wrongValues, dice);
    // Without a wrong value there are one to three blows here, otherwise none to two, so a text
    // that is not empty takes at least one in all.
    return Strike(text, structure, dice.Below(3) + (wrongValues == 0 ? 1 : 0), dice);
}

QByteArray DamageBytes(const QByteArray& bytes, Dice& dice) {
    static constexpr Blow inPlace[] = {FlipBit, SetByte};
    static constexpr Blow shifting[] = {Truncate, RemoveRun, CopyRun};
    const int count = 1 + dice.Below(3);
    return dice.OneIn(5) ? Strike(bytes, shifting, 1, dice) : Strike(bytes, inPlace, count, dice);
}
