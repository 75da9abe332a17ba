/*
 * Shows help pages as rich text and keeps its own history of places instead of the browser's.
 * Przejdz opens a new place and Wroc returns to an old one; both load through Wczytaj, which does
 * nothing when the page is already in wczytana_, and both end with Przeszedl. The scroll position
 * of the place being left is stored before anything is loaded, as loading would lose it. Clicked
 * links come in through PodazZa, and pictures through loadResource.
 */
#include "dialogs/pomoc/widok_stron.h"

#include "dialogs/pomoc/granice_strony.h"
#include "platform/fonts.h"

#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype dlugoscHistorii = 20;
constexpr int najmniejszaCzcionka = 7;
constexpr int najwiekszaCzcionka = 40;
constexpr int marginesStrony = 14;

/// The look of all pages, so that they themselves stay plain.
constexpr char styl[] = R"(
    h1 { font-size: x-large; color: #1f4e86; margin-top: 4px; margin-bottom: 8px; }
    h2 { font-size: large; color: #1f4e86; margin-top: 22px; margin-bottom: 4px; }
    h3 { font-size: medium; color: #1f4e86; margin-top: 16px; margin-bottom: 2px; }
    p, ul, ol { margin-top: 5px; margin-bottom: 5px; }
    li { margin-bottom: 2px; }
    a { color: #1a5fb4; }
    table { border-collapse: collapse; margin-top: 6px; margin-bottom: 6px; }
    th, td { border: 1px solid #c3ccd6; padding: 3px 8px; }
    th { background-color: #e8eff7; text-align: left; }
    code { font-family: '%1'; }
)";

// Qt keeps anchor names and link targets in the character formats, so walking all fragments finds
// both. A link whose text changes its look midway spans several fragments and is reported once for
// each.
QList<QTextCharFormat> FormatyTekstu(const QTextDocument& dokument) {
    QList<QTextCharFormat> formaty;
    for (QTextBlock akapit = dokument.begin(); akapit.isValid(); akapit = akapit.next()) {
        // An empty paragraph has no text to carry its anchor.
        if (akapit.text().isEmpty())
            formaty << akapit.charFormat();
        for (auto fragment = akapit.begin(); !fragment.atEnd(); ++fragment)
            formaty << fragment.fragment().charFormat();
    }
    return formaty;
}

// The extension counts anywhere in the target, not only at its end, so "plik.zip?x" matches too.
bool JestDoPobrania(const QString& cel) {
    return std::ranges::any_of(QStringList{".ZIP", ".RAR", ".EXE"},
                               [&](const QString& rozszerzenie) { return cel.toUpper().contains(rozszerzenie); });
}

} // namespace

TWidokStron::TWidokStron(QWidget* rodzic) : QTextBrowser(rodzic) {
    // With this off a click only emits anchorClicked, and PodazZa decides; otherwise the browser
    // would load the target itself, past the history kept here.
    setOpenLinks(false);
    setFont(QFont(platform::FontFamily("Arial CE")));
    QPalette kolory = palette();
    kolory.setColor(QPalette::Base, Qt::white);
    kolory.setColor(QPalette::Text, Qt::black);
    // What the search finds stays marked while its dialog has the keyboard.
    for (const QPalette::ColorRole rola : {QPalette::Highlight, QPalette::HighlightedText})
        kolory.setColor(QPalette::Inactive, rola, kolory.color(QPalette::Active, rola));
    setPalette(kolory);
    document()->setDocumentMargin(marginesStrony);
    // A default style sheet affects only HTML that is set afterwards, so it has to be in place
    // before the first page.
    document()->setDefaultStyleSheet(QString(styl).arg(platform::FontFamily("Courier New CE")));
    connect(this, &QTextBrowser::anchorClicked, this, &TWidokStron::PodazZa);
}

void TWidokStron::UstawZrodlo(tZrodloStron zrodlo) {
    zrodlo_ = std::move(zrodlo);
    // Forgetting the page's name makes Wczytaj read it again even if the new source has a page of
    // the same name. The old text stays visible until Przejdz is called.
    wczytana_.clear();
    historia_.clear();
    biezace_ = -1;
}

void TWidokStron::Przejdz(const QString& adres) {
    // "a.htm#b" gives the page "A.HTM" and the anchor "B"; "#b" has no page part and takes the
    // loaded one.
    const QString strona = adres.section('#', 0, 0).toUpper();
    const Miejsce cel{strona.isEmpty() ? wczytana_ : strona, adres.section('#', 1).toUpper()};
    // Going to the place already shown adds no entry, but still scrolls to it again.
    if (biezace_ < 0 || cel.Strona != historia_[biezace_].Strona || cel.Kotwica != historia_[biezace_].Kotwica) {
        ZapamietajPrzewiniecie();
        // Drops the places ahead of the current one: with 5 entries and biezace_ at 2, three are
        // kept and the new place gets index 3. Before the first place biezace_ is -1, and the list
        // becomes empty.
        historia_.resize(biezace_ + 1);
        historia_ << cel;
        if (historia_.size() > dlugoscHistorii)
            historia_.removeFirst();
        biezace_ = historia_.size() - 1;
    }

    Wczytaj(cel.Strona);
    verticalScrollBar()->setValue(0);
    // scrollToAnchor needs the page's own spelling, so the anchor is looked up without regard to
    // case and passed on as the page writes it. With no match the page stays at its top.
    for (const QString& kotwica : Kotwice()) {
        if (kotwica.toUpper() == cel.Kotwica)
            scrollToAnchor(kotwica);
    }
    emit Przeszedl();
}

QString TWidokStron::Adres() const {
    // value() gives an empty place for index -1, so the address is empty before the first page.
    const Miejsce miejsce = historia_.value(biezace_);
    return miejsce.Kotwica.isEmpty() ? miejsce.Strona : miejsce.Strona + '#' + miejsce.Kotwica;
}

void TWidokStron::backward() {
    if (MoznaWstecz())
        Wroc(biezace_ - 1);
}

void TWidokStron::forward() {
    if (MoznaDalej())
        Wroc(biezace_ + 1);
}

void TWidokStron::UstawRozmiarCzcionki(int rozmiar) {
    // The text at the top stays there.
    const QTextCursor gora = cursorForPosition({marginesStrony, marginesStrony});
    const bool przewiniete = verticalScrollBar()->value() > 0;
    QFont czcionka = font();
    czcionka.setPointSize(std::clamp(rozmiar, najmniejszaCzcionka, najwiekszaCzcionka));
    setFont(czcionka);
    // The cursor taken before the change still marks the same text, and its rectangle is relative
    // to the visible area. If the view was at 500 and that line now lies at 120, the bar moves to
    // 620. The layout must be finished first, or the bar's range could be too short. A view at its
    // top simply stays there.
    if (przewiniete) {
        UlozCalaStrone();
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(gora).top());
    }
}

QStringList TWidokStron::Kotwice() const {
    QStringList kotwice;
    for (const QTextCharFormat& format : FormatyTekstu(*document()))
        kotwice << format.anchorNames();
    return kotwice;
}

QStringList TWidokStron::Odsylacze() const {
    QStringList cele;
    for (const QTextCharFormat& format : FormatyTekstu(*document())) {
        if (!format.anchorHref().isEmpty())
            cele << format.anchorHref();
    }
    return cele;
}

QVariant TWidokStron::loadResource(int rodzaj, const QUrl& nazwa) {
    // Given no answer, Qt would itself open whatever file the page names.
    if (rodzaj != QTextDocument::ImageResource)
        return QString(" ");
    // A picture that is missing or cannot be decoded becomes one transparent pixel, so Qt gets a
    // valid image in any case.
    QImage obraz = QImage::fromData(zrodlo_.Obraz(nazwa.toString()));
    if (obraz.isNull()) {
        obraz = QImage(1, 1, QImage::Format_ARGB32);
        obraz.fill(Qt::transparent);
    }
    return obraz;
}

// A link of the form "#x" has an empty path and so stays on the page. One without an anchor
// arrives as "PAGE.HTM#", which Przejdz reads as an empty anchor. Targets with other schemes, and
// those that JestDoPobrania recognizes, are ignored.
void TWidokStron::PodazZa(const QUrl& cel) {
    if (QStringList{"http", "https", "mailto"}.contains(cel.scheme()))
        QDesktopServices::openUrl(cel);
    else if (cel.isRelative() && !JestDoPobrania(cel.toString()))
        Przejdz(cel.path() + '#' + cel.fragment());
}

void TWidokStron::ZapamietajPrzewiniecie() {
    if (biezace_ >= 0)
        historia_[biezace_].Przewiniecie = verticalScrollBar()->value();
}

void TWidokStron::Wczytaj(const QString& strona) {
    // Stores the new name and compares the old one in a single step, so moving between anchors of
    // one page does not read it again.
    if (std::exchange(wczytana_, strona) == strona)
        return;
    // Qt would take a CR between paragraphs for a blank.
    const QString html = zrodlo_.Strona(strona).remove('\r');
    // A page that is refused is shown as bare text, with the reason set into the sentence above
    // it.
    if (const QString powod = PowodOdrzuceniaStrony(html); powod.isEmpty())
        setHtml(html);
    else
        setPlainText("Strona " + strona + ' ' + powod + ", aby pokazać ją z jej układem. Oto jej sam tekst:\n\n" +
                     TekstStrony(html));
    UlozCalaStrone();
}

void TWidokStron::UlozCalaStrone() {
    // Only the side effect is wanted: to count the pages Qt has to finish the layout.
    document()->pageCount();
}

void TWidokStron::Wroc(qsizetype pozycja) {
    // Must come before biezace_ changes, or the scroll position would be stored under the place
    // being opened. The anchor is not sought again, since the stored position is more exact. The
    // index must be valid, which backward and forward check.
    ZapamietajPrzewiniecie();
    biezace_ = pozycja;
    const Miejsce miejsce = historia_[pozycja];
    Wczytaj(miejsce.Strona);
    verticalScrollBar()->setValue(miejsce.Przewiniecie);
    emit Przeszedl();
}
