/*
 * Builds the boxes for a return's annexes and converts between their ticks and a list of aliases.
 * The constructor fills zalaczniki_ from the program's tables and then from the modules' sections
 * in the ini file; afterwards Ustaw and Aliasy walk that same list, one writing the boxes and the
 * other reading them. A spouse's annex is a separate entry with its own alias, while an annex with
 * a counter is one entry that stands for several numbered aliases. Both directions therefore have
 * to form aliases in the same way.
 */
#include "shell/otwieranie/wybor_zalacznikow.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/zestaw/formularze_programu.h"
#include "shell/napisy.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace {

// The second column also takes the counters, so an annex with both a counter and a spouse's box
// would put two widgets into one cell.
enum tKolumna { kolumnaPodatnika, kolumnaMalzonka };

constexpr char naglowekPodatnika[] = "załączniki podatnika";
constexpr char naglowekWspolnych[] = "załączniki podatnika lub wspólne";
constexpr int odstepWierszy = 2;
constexpr int odstepGrup = 6;
constexpr int odstepKolumn = 18;
constexpr int wciecieWspolnych = 8;

// std::size counts the closing zero of these arrays, hence the - 1 where they are cut off: "a_X"
// loses 2 characters and "opis_X" loses 5, leaving "X" both times.
constexpr char przedrostekModulu[] = "a_";
constexpr char przedrostekOpisu[] = "opis_";

/// By the table, also as the spouse's or as one of several copies.
bool Nazwany(QString alias) {
    // One ending is removed at most: "X_MAL" and "X_12" both become "X", but "X_2_MAL" becomes
    // "X_2".
    static const QRegularExpression kopia("(_MAL|_[0-9]+)$");
    alias.remove(kopia);
    const auto jest = [&](const tZalacznikProgramu& opis) {
        return alias.compare(opis.Alias, Qt::CaseInsensitive) == 0;
    };
    return std::ranges::any_of(zalacznikiWspolne, jest) || std::ranges::any_of(zalacznikiOsobne, jest) || jest(wplata);
}

// Ustaw and Aliasy share this form, and Nazwany strips it. Another separator would have to be
// changed there too, or numbered copies listed by a module would get boxes of their own.
QString AliasKopii(const QString& alias, int numer) {
    return alias + '_' + QString::number(numer);
}

QCheckBox* NowaKratka(const QString& nazwa, const QString& napis) {
    auto* kratka = new QCheckBox(napis);
    // WykluczNawzajem finds boxes by this name.
    kratka->setObjectName(nazwa);
    return kratka;
}

} // namespace

TWyborZalacznikow::TWyborZalacznikow(QWidget* rodzic)
    : QWidget(rodzic), siatka_(new QGridLayout(this)), wspolne_(new QVBoxLayout) {
    siatka_->setContentsMargins({});
    siatka_->setVerticalSpacing(odstepWierszy);
    siatka_->setHorizontalSpacing(odstepKolumn);
    siatka_->setColumnStretch(kolumnaMalzonka, 1);
    wspolne_->setSpacing(odstepWierszy);

    pierwszyNaglowek_ = DodajNaglowek(naglowekWspolnych, 0, kolumnaPodatnika);
    // rowCount() serves as the next free row from here on. The first header names row 0 itself,
    // because an empty grid already reports one row.
    siatka_->addLayout(wspolne_, siatka_->rowCount(), kolumnaPodatnika);
    for (const tZalacznikProgramu& opis : zalacznikiWspolne) {
        zalaczniki_.push_back({opis.Alias, opis.TylkoDla, NowaKratka(opis.Alias, opis.Napis)});
        wspolne_->addWidget(zalaczniki_.back().Kratka);
    }

    // Kept in a variable because adding the first header raises rowCount(), and both headers
    // belong in the same row.
    const int wiersz = siatka_->rowCount();
    tylkoZMalzonkiem_ << DodajNaglowek(naglowekPodatnika, wiersz, kolumnaPodatnika)
                      << DodajNaglowek("załączniki małżonka(i)", wiersz, kolumnaMalzonka);
    for (const tZalacznikProgramu& opis : zalacznikiOsobne)
        DodajWiersz(opis);
    // The boxes must exist by now, since they are looked up by name and used without a test for
    // null. The spouse's boxes are named with "m" at the end, unlike their aliases, which end in
    // "_MAL". Both annexes therefore need a spouse's box in the table.
    const auto [nip1, nip3] = zgloszeniaWykluczajaceSie;
    WykluczNawzajem(nip1, nip3);
    WykluczNawzajem(QString(nip1) + 'm', QString(nip3) + 'm');

    DodajZalacznikiZModulow();

    // Gives a height to a row that stays empty; this also enlarges the grid, so the next row lands
    // below the gap.
    siatka_->setRowMinimumHeight(siatka_->rowCount(), odstepGrup);
    DodajWiersz(wplata);
    QPalette czerwona;
    czerwona.setColor(QPalette::WindowText, Qt::red);
    // The last entry is this row's own box only while wplata has no spouse's box, which would be
    // added after it.
    zalaczniki_.back().Kratka->setPalette(czerwona);
    siatka_->setRowStretch(siatka_->rowCount(), 1);
}

QLabel* TWyborZalacznikow::DodajNaglowek(const QString& tekst, int wiersz, int kolumna) {
    auto* naglowek = new QLabel(tekst);
    naglowek->setFont(Pogrubiona());
    naglowek->setContentsMargins(0, odstepGrup, 0, 0);
    siatka_->addWidget(naglowek, wiersz, kolumna);
    return naglowek;
}

void TWyborZalacznikow::DodajWiersz(const tZalacznikProgramu& opis) {
    const int wiersz = siatka_->rowCount();
    const QString alias = opis.Alias;
    QCheckBox* kratka = NowaKratka(alias, opis.Napis);
    siatka_->addWidget(kratka, wiersz, kolumnaPodatnika);
    zalaczniki_.push_back(
        {alias, opis.TylkoDla, kratka, opis.NapisLicznika ? DodajLicznik(opis, kratka, wiersz) : nullptr});

    if (opis.TakzeMalzonka) {
        QCheckBox* malzonka = NowaKratka(alias + 'm', opis.Napis);
        siatka_->addWidget(malzonka, wiersz, kolumnaMalzonka);
        // No counter is given here, so a spouse's annex stands for exactly one alias.
        zalaczniki_.push_back({alias + "_MAL", opis.TylkoDla, malzonka});
        tylkoZMalzonkiem_ << malzonka;
    }
}

void TWyborZalacznikow::DodajZalacznikiZModulow() {
    // Collects the returns under each alias first, so an annex listed by several modules gets one
    // box. If the modules of PIT36 and PIT37 both list "a_X", X ends up with TylkoDla "PIT36
    // PIT37", which Ustaw splits at the space. The map also sorts the boxes by alias.
    QMap<QString, QStringList> zeznania;
    QHash<QString, QString> opisy;
    const TIniFile ini(PlikIniProgramu());
    for (const tZeznanieProgramu& zeznanie : zeznaniaProgramu) {
        for (const QString& linia : ini.ReadSectionValues(SekcjaAliasow(zeznanie.Modul))) {
            const QString klucz = NazwaLinii(linia);
            if (klucz.startsWith(przedrostekModulu) && !Nazwany(klucz.mid(std::size(przedrostekModulu) - 1)))
                zeznania[klucz.mid(std::size(przedrostekModulu) - 1)] << zeznanie.Nazwa;
            else if (klucz.startsWith(przedrostekOpisu))
                opisy.insert(klucz.mid(std::size(przedrostekOpisu) - 1), WartoscLinii(linia));
        }
    }
    for (const auto& [alias, dla] : zeznania.asKeyValueRange()) {
        // An annex without a description shows its alias. When several modules describe the same
        // alias, the last one read wins.
        QCheckBox* kratka = NowaKratka(alias, opisy.value(alias, alias));
        siatka_->addWidget(kratka, siatka_->rowCount(), kolumnaPodatnika);
        zalaczniki_.push_back({alias, dla.join(' '), kratka});
    }
}

QSpinBox* TWyborZalacznikow::DodajLicznik(const tZalacznikProgramu& opis, QCheckBox* kratka, int wiersz) {
    auto* licznik = new QSpinBox;
    licznik->setObjectName(QString("ile") + opis.Alias);
    // The lower limit of 1 means that a ticked annex yields at least one alias.
    licznik->setRange(1, opis.NajwiecejKopii);

    auto* panel = new QWidget;
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins({});
    uklad->addWidget(licznik);
    uklad->addWidget(new QLabel(opis.NapisLicznika), 1);
    // toggled fires only on a change, so the panel has to start out matching a box that is not
    // ticked.
    panel->setEnabled(false);
    connect(kratka, &QCheckBox::toggled, panel, &QWidget::setEnabled);
    siatka_->addWidget(panel, wiersz, kolumnaMalzonka);
    return licznik;
}

void TWyborZalacznikow::WykluczNawzajem(const QString& pierwszy, const QString& drugi) {
    // Connects the pair in both directions. Clearing the other box emits its own toggled with
    // false, which the condition ignores, so the two do not call each other endlessly. Both may be
    // left unticked.
    for (const auto& [ten, tamten] : {std::pair(pierwszy, drugi), std::pair(drugi, pierwszy)}) {
        connect(findChild<QCheckBox*>(ten), &QCheckBox::toggled, this,
                [inna = findChild<QCheckBox*>(tamten)](bool zaznaczona) {
                    if (zaznaczona)
                        inna->setChecked(false);
                });
    }
}

void TWyborZalacznikow::Ustaw(const QString& zeznanie, const QStringList& aliasy) {
    const bool zMalzonkiem = zeznanie != zeznanieBezMalzonka;
    pierwszyNaglowek_->setText(zMalzonkiem ? naglowekWspolnych : naglowekPodatnika);
    wspolne_->setContentsMargins(zMalzonkiem ? wciecieWspolnych : 0, 0, 0, 0);
    for (QWidget* kontrolka : tylkoZMalzonkiem_)
        kontrolka->setVisible(zMalzonkiem);

    const auto jest = [&](const QString& alias) { return aliasy.contains(alias, Qt::CaseInsensitive); };
    for (const tZalacznik& zalacznik : zalaczniki_) {
        // Counts the copies: "X_1" and "X_2" give 2, and a bare "X" counts as one. The counter
        // takes the number, not the individual endings, and raises 0 to its minimum of 1, so the
        // tick below has to use kopie and not the counter's value.
        int kopie = jest(zalacznik.Alias);
        if (zalacznik.Licznik) {
            for (int numer = 1; numer <= zalacznik.Licznik->maximum(); ++numer)
                kopie += jest(AliasKopii(zalacznik.Alias, numer));
            zalacznik.Licznik->setValue(kopie);
        }
        // An empty TylkoDla admits every return. Splitting compares whole names, where a plain
        // substring search would also accept part of a longer one.
        zalacznik.Kratka->setEnabled(zalacznik.TylkoDla.isEmpty() || zalacznik.TylkoDla.split(' ').contains(zeznanie));
        // Set for hidden and disabled boxes as well, which clears ticks left by the previous
        // return. If both annexes of an exclusive pair are listed, the later one in zalaczniki_
        // stays ticked.
        zalacznik.Kratka->setChecked(kopie > 0);
    }
}

QStringList TWyborZalacznikow::Aliasy() const {
    QStringList aliasy;
    for (const tZalacznik& zalacznik : zalaczniki_) {
        if (!zalacznik.Kratka->isChecked())
            continue;
        if (!zalacznik.Licznik)
            aliasy << zalacznik.Alias;
        // Copies are numbered from 1 without gaps: a counter at 3 gives "X_1", "X_2" and "X_3",
        // and no bare "X". Entries without a counter skip the loop.
        for (int numer = 1; zalacznik.Licznik && numer <= zalacznik.Licznik->value(); ++numer)
            aliasy << AliasKopii(zalacznik.Alias, numer);
    }
    return aliasy;
}
