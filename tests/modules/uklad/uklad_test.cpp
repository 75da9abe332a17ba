/*
 * Tests how pages built from described blocks are laid out, searched and painted. A test builds a
 * page and then questions it: Run sends a context through MalujStrone in a chosen mode, and the
 * answer comes back in the object's own copy of that context. Place, At, Description and Collect
 * are such questions put into plain values, while Paint draws the page on a recorder and returns
 * what was drawn. The print state in StanDruku is shared by them all, so the fixture fills it
 * before each test and resets it afterwards.
 */
#include "formkit/rysowanie/wejscia.h"
#include "modules/runtime/druk/malarz.h"
#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/uklad/budowniczy.h"
#include "tests/support/page_recorder.h"
#include "tests/support/printers.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace {

using namespace opis;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Its blocks are on the second page, which has no heading.
class Layout : public testing::Test {
protected:
    Layout() {
        StanDruku().Wejscia = {
            RYSUJOBSZARY_A,       RYSUJKRESKI_A,          RYSUJRECTANGLE_A,        RYSUJTEKSTY_A,       RYSUJRAMKI_A,
            RYSUJTEKSTYWPOLACH_A, RYSUJTEKSTYWPOLACHEX_A, PRZEGLADAJTEKSTYDOPOL_A, PRZEGLADAJTYPYPOL_A, RYSUJRYSUNKI_A};
    }
    // The print state outlives the fixture. Without the reset, a font set by one test would still
    // be in force in the next.
    ~Layout() override { StanDruku() = {}; }

    void Build(std::vector<tBlok> blocks) {
        // The empty first page takes index 0, so the blocks are found at index 1.
        page = ZbudujStrony({.Symbol = "T-1", .Strony = {{}, Strona({Sekcja("A. PRÓBA", std::move(blocks))})}}).at(1);
    }

    tKontekstDruku Run(tTrybMalarza mode, const tKontekstDruku& question) {
        tDruk_Formularz object;
        object.Kontekst = question;
        MalujStrone(object, page, mode);
        return object.Kontekst;
    }

    // Searches by field and box number and returns the area that the search measured. No painter
    // is involved.
    QRect Place(quint16 field, quint8 box = 0) {
        const auto [x, y, width, height] =
            Run(tTrybMalarza::Rysowanie, {.Pomiar = true, .Szukanie = true, .Pole = field, .Kratka = box}).Zasieg;
        return {x, y, width, height};
    }

    // The same search turned round: from a point to a field and its box. A point that belongs to
    // no field gives 0 and 0.
    std::pair<int, int> At(QPoint point) {
        const tKontekstDruku found =
            Run(tTrybMalarza::Rysowanie, {.Pomiar = true, .Szukanie = true, .SzukaniePunktem = true, .Punkt = point});
        return {found.Pole, found.Kratka};
    }

    QString Description(quint16 field, quint8 box = 0) {
        // The answer is a handle to a block of memory. Adopt takes it over, so the block is freed
        // once its text has been read.
        return platform::GlobalBlock::Adopt(Run(tTrybMalarza::OpisPola, {.Pole = field, .Kratka = box}).OpisPola)
            .Text();
    }

    QStringList Collect(tTrybMalarza mode, const tKontekstDruku& question) {
        QStringList lines;
        for (const auto& [text, value] : Run(mode, question).Wyniki)
            lines << (value ? text + ':' + QString::number(value) : text);
        return lines;
    }

    const PageRecorder& Paint(tFlagiDruku flags = wszystkieWarstwy) {
        // A new recorder for each painting, so that nothing is left from the one before. The
        // reference returned by an earlier Paint is no longer valid after this.
        QPainter painter(&recorder_.emplace());
        tDruk_Formularz object;
        object.UstawKontekst(0, &painter, 0, flags | tFlagaDruku::BezObcinania);
        MalujStrone(object, page, tTrybMalarza::Rysowanie);
        return *recorder_;
    }

    // Paints all layers and returns the first text with this beginning. It is returned as a copy,
    // because the next Paint replaces the recorder that holds it.
    RecordedText Printed(const QString& start) {
        for (const RecordedText& text : Paint().Texts)
            if (text.Text.startsWith(start))
                return text;
        throw std::runtime_error("not printed: " + start.toStdString());
    }

    tUkladStrony page;

private:
    std::optional<PageRecorder> recorder_;
};

TEST_F(Layout, TheEditorSitsUnderTheCaptionAndAClickOnEitherFindsTheField) {
    Build({Wiersz({Tekst(1, "Ulica"), Tekst(2, "Uwagi").Linie(3)}), Wybor(3, "Cel", {"złożenie", "korekta"})});
    const QRect street = Place(1);
    EXPECT_GT(Place(2).height(), 2 * street.height());
    // Stands before the first Printed on purpose: up to here the page has been searched but not
    // painted.
    EXPECT_FALSE(page.KrojTekstow) << "a search must need no font";

    const QRectF caption = Printed("1. Ulica").Bounds;
    EXPECT_LT(caption.bottom(), street.top());
    EXPECT_EQ(At(caption.center().toPoint()), std::pair(1, 0));
    // Each choice has a box of its own, counted from 1, and its caption leads to that box. A
    // heading leads to no field.
    EXPECT_EQ(At(Printed("2. korekta").Bounds.center().toPoint()), std::pair(3, 2));
    EXPECT_EQ(At(Printed("A. PRÓBA").Bounds.center().toPoint()), std::pair(0, 0));
}

TEST_F(Layout, ATableNumbersItsCellsAroundTheDarkOnesAndDescribesThemByRowAndColumn) {
    Build({TabelaDochodow(10, "Zaliczka", {{"Praca"}, {"Renty", true}}), Kwota(30, "Podatek", "Od poz.20.")});
    // A dark cell takes no number. The second row is dark in the column of 11, so 16 stands under
    // 12, and a click where that column crosses the row of 15 finds nothing.
    EXPECT_EQ(Place(16).x(), Place(12).x());
    EXPECT_EQ(Place(21).x(), Place(14).x());
    EXPECT_EQ(At({Place(11).center().x(), Place(15).center().y()}), std::pair(0, 0));
    EXPECT_EQ(Description(16), "16. Dochód (b - c)\n2. Renty");
    EXPECT_EQ(Description(30), "30. Podatek\nOd poz.20.");
}

TEST_F(Layout, ACellSpansRowsOrColumns) {
    Build({Tabela("Cel", {{"Wydatki"}, {"Limit"}},
                  {{"Budowa", "", {1, 2}}, {"Zakup", "", {3, JakWyzej()}}, {"Razem", "", {4}}})});
    // Field 2 also takes the cell below it, so a click level with field 1 finds it, although its
    // editor stands lower, level with field 3.
    EXPECT_EQ(At({Place(2).center().x(), Place(1).center().y()}), std::pair(2, 0));
    EXPECT_EQ(Place(2).y(), Place(3).y());
    // Field 4 is alone in its row and stretches from the left edge of field 1 to the right edge of
    // field 2.
    EXPECT_EQ(Place(4).left(), Place(1).left());
    EXPECT_EQ(Place(4).right(), Place(2).right());
}

TEST_F(Layout, LongCaptionsWrapAndPushTheirValuesDown) {
    const QString words = QString("Wydatki poniesione w roku podatkowym ").repeated(7).trimmed();
    Build({Wiersz({Tekst(1, words), Tekst(2, "Kraj").Szer(3)})});
    QStringList lines;
    for (const RecordedText& text : Paint(tFlagaDruku::OpisyPol).Texts) {
        EXPECT_TRUE(text.HasNaturalWidth());
        EXPECT_LT(text.Bounds.bottom(), Place(1).top());
        lines << text.Text;
    }
    // The lines joined by spaces must give back both captions, so wrapping may neither lose a word
    // nor change their order.
    EXPECT_EQ(lines.join(' '), "1. " + words + " 2. Kraj");

    // The page is not built again after the change of font, so the captions must do with the room
    // they already have. Their natural width is no longer asked for.
    StanDruku().CzcionkaTekstow = "Courier New CE";
    for (const RecordedText& text : Paint(tFlagaDruku::OpisyPol).Texts)
        EXPECT_LT(text.Bounds.bottom(), Place(1).top()) << "a wider face keeps to the same room";
}

TEST_F(Layout, DescriptionsAreALayerOfTheirOwn) {
    Build({Tekst(1, "Ulica")});
    EXPECT_THAT(Paint(tFlagaDruku::Ramki).Strings(), testing::AllOf(Contains("A. PRÓBA"), Not(Contains("1. Ulica"))));
    // This reference stays valid to the end of the test only because no other Paint follows.
    const PageRecorder& descriptions = Paint(tFlagaDruku::OpisyPol | tFlagaDruku::BezTekstowStalych);
    EXPECT_THAT(descriptions.Strings(), ElementsAre("1. Ulica"));
    EXPECT_TRUE(descriptions.Fills.empty());
}

TEST_F(Layout, TypesAreFoundWhateverTheOrderOfTheFields) {
    // The numbers run 150, 350, 9, 4, 5, so a search that relied on rising order would miss some.
    // Sub-field 350 states no rounding of its own, yet answers with a step of 1.
    Build({Kwota(150, "Limit", "", doZlotych).ZPodpolami({{350, "150a", "Część."}}), Rok(9),
           Procent(4, "Udział", "", doPelnychProcentow), Tekst(5, "Opis")});
    const auto type = [&](quint16 field) { return Run(tTrybMalarza::TypyPol, {.Pole = field}); };
    EXPECT_EQ(type(350).KrokZaokraglenia, 1);
    EXPECT_EQ(type(150).Typ, tTypPola::Kwota);
    EXPECT_EQ(type(9).FormatDaty, tSkladnikDaty::Rok);
    EXPECT_TRUE(type(4).Obcinaj);
    // A plain text field has no type to report, so the search ends without a find.
    EXPECT_FALSE(type(5).Znaleziono);
}

TEST_F(Layout, CollectsGroupsKeysAndNames) {
    Build({Osoba(3, {"Osoba", 1, 2}), Tekst(311, "Źródła").Nazwana("140/141").Slownik("zrodlo", {"-"}),
           Tekst(8, "Adres").Zlozona({"Adres"}, {{404, "Kraj", "kraj"}})});
    using enum tTrybMalarza;
    // The two numbers of the group travel in one: 131073 is 2 * 65536 + 1, with the 1 in the low
    // half and the 2 in the high half.
    EXPECT_THAT(Collect(KluczePol, {.ZbierajGrupy = true}), ElementsAre("Osoba:131073", "Adres"));
    // Asked about sub-field 404, the search gives the group of the field it belongs to.
    EXPECT_THAT(Collect(KluczePol, {.Pole = 404, .ZbierajGrupy = true}), ElementsAre("Adres"));
    // The group is found regardless of case: "ADRES" stands for "Adres".
    EXPECT_THAT(Collect(KluczePol, {.ZbierajTekstyGrupy = true, .SzukanaGrupa = "ADRES"}),
                ElementsAre("8=-", "404=kraj"));
    // The fields come in the order of the page, not of their numbers, so 311 is before 8. One
    // without a name goes by its number. Sub-field 404 is not listed, and so the highest number is
    // 311.
    EXPECT_THAT(Collect(NazwyPol, {.ZbierajNazwy = true}), ElementsAre("3=3", "4=4", "5=5", "311=140/141", "8=8"));
    EXPECT_EQ(Run(NazwyPol, {.ZbierajNazwy = true}).NajwiekszePole, 311);
}

TEST_F(Layout, APageMayPlaceItsOwnShapesAndTurnedTexts) {
    const QRect edge(0, 100, 40, 600);
    const auto slip = [&](tUkladStrony& own) {
        own.Prostokaty.Dodaj({.KolorWypelnienia = kolorCiemny}, {50, 100, 900, 700});
        own.Napisy.push_back({edge, {{"odcinek dla odbiorcy", {30}}}, Qt::AlignCenter, {.Obrot = 90}});
        own.Grzebienie.Dodaj({.Pismo = {50}}, {1, 60, 870, 870, 120, 1, 27});
        WpiszPole(own, Tekst(1, "nazwa odbiorcy"));
    };
    page = ZbudujStrony({.Strony = {{.WlasnyUklad = slip}}}).at(0);
    // The comb runs from x 60 to 870, which makes it 870 - 60 = 810 wide.
    EXPECT_EQ(Place(1), QRect(60, 120, 810, 50));
    EXPECT_EQ(Description(1), "1. nazwa odbiorcy");
    const RecordedText name = Printed("odcinek");
    EXPECT_TRUE(name.HasNaturalWidth());
    // Only a text that is really turned fits here, as the strip is 40 wide and 600 high.
    EXPECT_TRUE(QRectF(edge).contains(name.Bounds));
    EXPECT_EQ(Paint().Fills.at(0).Colour, QColor(210, 210, 210));
}

} // namespace
