/*
 * Holds an INI file as its stored lines. Public calls turn plain names into the stored form before
 * looking anything up, and results other than those of Lines are turned back into plain text.
 * Sections sit in a hash under upper-cased names; each keeps numbered lines and an index from
 * folded key to number, which must change together. The hash has no useful order, so Sorted
 * supplies the one for output.
 */
#include "platform/ini_document.h"

#include "platform/code_page.h"
#include "platform/collation.h"

#include <QStringDecoder>

#include <algorithm>

namespace platform {
namespace {

// Two bytes to which the code page gives no character stand for what a key cannot hold.
constexpr QChar storedEquals{0x81};
constexpr QChar storedBracket{0x83};
/// Some editors close a file with this.
constexpr QChar endOfFile{0x1A};
constexpr QByteArrayView utf8Mark = "\xEF\xBB\xBF";

QString StoredText(QString text) {
    return text.replace('\r', storedCr).replace('\n', storedLf);
}

QString PlainText(QString text) {
    return text.replace(storedCr, '\r').replace(storedLf, '\n');
}

/// A name passes through the code page at once, so that it is still found when the file has been read again.
QString StoredName(const QString& name) {
    // Printable ASCII is the same in code page 1250 and skips the round trip; any other name takes
    // on now the changes that saving would make.
    const bool plain = std::ranges::all_of(name, [](QChar c) { return c >= ' ' && c <= '~'; });
    return plain ? name : FromCp1250(ToCp1250(StoredText(name)));
}

// The first "=" of a line ends its key and a leading "[" makes it a header, so a key "[a=b" is
// stored as mark, a, mark, b. A "[" further on does no harm and stays.
QString StoredKey(const QString& key) {
    QString stored = StoredName(key).replace('=', storedEquals);
    if (stored.startsWith('['))
        stored.front() = storedBracket;
    return stored;
}

QString PlainKey(const QString& line) {
    return PlainText(line.left(line.indexOf('='))).replace(storedEquals, '=').replace(storedBracket, '[');
}

QString IndexName(const QString& section) {
    return StoredName(section).toUpper();
}

QStringView NameInHeader(QStringView header) {
    return header.size() < 2 ? QStringView() : header.sliced(1).chopped(1);
}

/// An editor that saves in UTF-8 may put this mark first; the file is then UTF-8 unless its bytes say otherwise.
QString TextOfFile(QByteArrayView bytes) {
    if (!bytes.startsWith(utf8Mark))
        return FromCp1250(bytes);
    bytes = bytes.sliced(utf8Mark.size());
    // Stateless makes a sequence cut short at the end count as an error, where the decoder would
    // otherwise wait for more bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? FromCp1250(bytes) : text;
}

} // namespace

void IniDocument::Section::Append(const QString& line) {
    // One above the last number, so numbers rise in the order of the lines even after removals: 0
    // and 2 are followed by 3.
    const qsizetype number = Lines.isEmpty() ? 0 : Lines.lastKey() + 1;
    Lines.insert(Lines.cend(), number, line);
    Numbers.emplace(line.left(line.indexOf('=')).toCaseFolded(), number);
}

std::optional<qsizetype> IniDocument::Section::NumberOf(const QString& storedKey) const {
    // A multimap keeps equal keys in the order of insertion, so first is the earliest line.
    const auto [first, end] = Numbers.equal_range(storedKey.toCaseFolded());
    return first == end ? std::nullopt : std::optional(first->second);
}

void IniDocument::Section::Remove(const QString& storedKey) {
    const auto [first, end] = Numbers.equal_range(storedKey.toCaseFolded());
    if (first == end)
        return;
    // Only the first line with the key goes, from both containers. Of "a=1" and "a=2" the second
    // stays, and NumberOf finds it next.
    Lines.remove(first->second);
    Numbers.erase(first);
}

IniDocument IniDocument::FromLines(const QStringList& lines) {
    IniDocument document;
    Section* current = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith('[')) {
            const QString name = NameInHeader(line).toString().toUpper();
            // Must be asked before operator[] adds the section; a repeated header keeps the first
            // spelling. Adding may move the other sections in memory, so current is taken anew at
            // each header.
            const bool repeated = document.sections_.contains(name);
            current = &document.sections_[name];
            if (!repeated)
                current->Header = line;
        } else if (!line.isEmpty()) {
            if (!current)
                current = &document.sections_[{}];
            current->Append(line);
        }
    }
    return document;
}

IniDocument IniDocument::FromBytes(QByteArrayView bytes) {
    QString text = TextOfFile(bytes);
    if (text.endsWith(endOfFile))
        text.chop(1);
    // Either character ends a line, so CR LF leaves an empty part between the two, which is
    // skipped like any empty line.
    return FromLines(text.replace('\r', '\n').split('\n', Qt::SkipEmptyParts));
}

QByteArray IniDocument::ToBytes() const {
    QString text;
    const auto addLine = [&](const QString& line) { text.append(line).append(u"\r\n"); };
    for (const Section* section : Sorted()) {
        addLine(section->Header);
        std::ranges::for_each(section->Lines, addLine);
        addLine({});
    }
    return ToCp1250(text);
}

QStringList IniDocument::SectionNames() const {
    QStringList names;
    for (const Section* section : Sorted())
        names << PlainText(NameInHeader(section->Header).toString());
    return names;
}

bool IniDocument::HasSection(const QString& section) const {
    return sections_.contains(IndexName(section));
}

QStringList IniDocument::Lines(const QString& section) const {
    const Section* found = Find(section);
    return found ? found->Lines.values() : QStringList();
}

QStringList IniDocument::Keys(const QString& section) const {
    QStringList keys = Lines(section);
    std::ranges::transform(keys, keys.begin(), PlainKey);
    return keys;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const Section* found = Find(section);
    const std::optional<qsizetype> number = found ? found->NumberOf(StoredKey(key)) : std::nullopt;
    if (!number)
        return std::nullopt;
    const QString line = found->Lines[*number];
    // Only the first "=" divides, so "a=b=c" gives "b=c"; with none, -1 + 1 = 0 keeps the whole
    // line.
    return PlainText(line.sliced(line.indexOf('=') + 1));
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    Section& found = FindOrAdd(section);
    const QString storedKey = StoredKey(key);
    const QString line = storedKey + '=' + StoredText(value);
    // The new line takes over the old number and so its place; the index entry still fits, as both
    // keys fold alike.
    if (const std::optional<qsizetype> number = found.NumberOf(storedKey))
        found.Lines[*number] = line;
    else
        found.Append(line);
}

void IniDocument::RemoveKey(const QString& section, const QString& key) {
    // FindOrAdd alone would create a missing section.
    if (HasSection(section))
        FindOrAdd(section).Remove(StoredKey(key));
}

void IniDocument::RemoveSection(const QString& section) {
    sections_.remove(IndexName(section));
}

void IniDocument::ClearSection(const QString& section) {
    RemoveSection(section);
    FindOrAdd(section);
}

const IniDocument::Section* IniDocument::Find(const QString& section) const {
    const auto found = sections_.find(IndexName(section));
    return found != sections_.end() ? &*found : nullptr;
}

IniDocument::Section& IniDocument::FindOrAdd(const QString& section) {
    const QString name = IndexName(section);
    const auto found = sections_.find(name);
    // Reading strips just the outer brackets, so a name such as "a]b" survives as "[a]b]".
    return found != sections_.end() ? *found : *sections_.insert(name, {'[' + StoredName(section) + ']'});
}

// The pointers lead into sections_ and hold only until it is changed.
QList<const IniDocument::Section*> IniDocument::Sorted() const {
    QList<const Section*> sorted;
    for (const Section& section : sections_)
        sorted << &section;
    std::ranges::sort(sorted, [](const Section* left, const Section* right) {
        return CompareTexts(NameInHeader(left->Header), NameInHeader(right->Header)) < 0;
    });
    return sorted;
}

} // namespace platform
