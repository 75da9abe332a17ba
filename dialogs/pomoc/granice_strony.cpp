/*
 * Judges from its tags whether a page is small and flat enough to lay out, and turns a page into
 * plain text. PowodOdrzuceniaStrony goes through the tags once, with a stack of open elements and
 * with sums of text and cells, each weighted by the tables open around it. It returns at the first
 * limit that is passed.
 */
#include "dialogs/pomoc/granice_strony.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The pages of the help are some ten times smaller and nest at most four elements, one table among them.
constexpr qsizetype najdluzszaStrona = 256 * 1024;
constexpr qsizetype najwiecejKomorek = 500;
constexpr qsizetype najglebszeTabele = 4;
constexpr qsizetype najglebszeZagniezdzenie = 32;

/// Elements that hold nothing, and those whose end the parser finds by itself; neither adds to the depth.
const QStringList bezZagniezdzenia{"area",  "base",  "br",    "col",  "colgroup", "dd",     "dt", "hr",
                                   "img",   "input", "li",    "link", "meta",     "option", "p",  "param",
                                   "tbody", "td",    "tfoot", "th",   "thead",    "tr",     "wbr"};

// Group 1 is the slash of a closing tag, 2 the name and 3 the slash of a tag that closes itself. A
// doctype does not match, so it counts as text.
const QRegularExpression& Znacznik() {
    static const QRegularExpression znacznik(R"(<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>)");
    return znacznik;
}

} // namespace

QString PowodOdrzuceniaStrony(QStringView html) {
    if (html.size() > najdluzszaStrona)
        return "jest za duża";
    // What lies in a nested table is laid out once more for every level, so it weighs twice as much.
    QStringList otwarte;
    qsizetype tabele = 0;
    qsizetype komorki = 0;
    qsizetype znaki = 0;
    qsizetype poprzedni = 0;
    for (const QRegularExpressionMatch& znacznik : Znacznik().globalMatch(html)) {
        // 1, 2, 4, 8 or 16: the loop returns once more than four tables are open, so the shift
        // cannot grow further. A cell of a plain table already weighs 2, hence the 251st passes
        // the limit of 500.
        const qsizetype waga = qsizetype{1} << tabele;
        znaki += (znacznik.capturedStart() - poprzedni) * waga;
        poprzedni = znacznik.capturedEnd();
        const QString nazwa = znacznik.captured(2).toLower();
        const bool zamkniecie = !znacznik.capturedView(1).isEmpty();
        if (!zamkniecie && (nazwa == "td" || nazwa == "th"))
            komorki += waga;
        if (znaki > najdluzszaStrona)
            return "jest za duża";
        if (komorki > najwiecejKomorek)
            return "ma za wiele komórek tabel";
        if (bezZagniezdzenia.contains(nazwa) || !znacznik.capturedView(3).isEmpty())
            continue;
        if (!zamkniecie) {
            otwarte << nazwa;
            tabele += nazwa == "table";
        } else if (const qsizetype otwarty = otwarte.lastIndexOf(nazwa); otwarty >= 0) {
            // Closes the match and all that was opened after it: of div, table, b, the tag
            // </table> leaves div. One closing tag may end several tables, so they are counted
            // again. A closing tag without a match changes nothing.
            otwarte.resize(otwarty);
            tabele = otwarte.count("table");
        }
        if (otwarte.size() > najglebszeZagniezdzenie)
            return "jest zbyt głęboko zagnieżdżona";
        if (tabele > najglebszeTabele)
            return "ma zbyt głęboko zagnieżdżone tabele";
    }
    // The text after the last tag, or the whole page if it has no tags.
    znaki += (html.size() - poprzedni) << tabele;
    return znaki > najdluzszaStrona ? "jest za duża" : QString();
}

QString TekstStrony(QStringView html) {
    static const QRegularExpression koniecAkapitu(R"(<\s*(br|/p|/div|/h\d|/li|/tr|/table|/title)\b[^>]*>)",
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression znacznik("<[^>]*>");
    static const QRegularExpression pusteLinie(R"(\n\s*\n\s*)");
    QString tekst = html.left(najdluzszaStrona).toString();
    // Line breaks of the source become blanks first, so that those left afterwards mark ends of
    // paragraphs.
    tekst.replace('\n', ' ').replace(koniecAkapitu, "\n").remove(znacznik);
    tekst.replace("&nbsp;", " ").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    // The ampersand comes last: "&amp;lt;" has to end as "&lt;", not as "<".
    return tekst.replace("&amp;", "&").replace(pusteLinie, "\n\n").trimmed();
}
