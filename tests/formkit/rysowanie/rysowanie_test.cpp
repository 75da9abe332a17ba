/*
 * Checks the drawing of a form page, one kind of element at a time and all together. The fixture
 * holds the values, the picture store and a context that the drawing functions share; a test sets
 * fields of that context, draws, and examines the outcome. Record keeps the drawn fills, strokes
 * and texts, and Render gives pixels. When the context asks for measuring, the same functions draw
 * nothing and extend Zasieg instead.
 */
#include "formkit/rysowanie/wejscia.h"
#include "tests/support/message_log.h"
#include "tests/support/page_recorder.h"
#include "tests/support/printers.h"
#include "tests/support/sample_form.h"
#include "tests/support/sandbox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gmock/gmock.h>

namespace {

using enum tFlagaDruku;
using testing::ElementsAre;

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr std::array colours{red, green};
constexpr tPismo type{40};
constexpr quint16 field = 7;

// Boxes are made from this width and not from fixed numbers, so the tests hold for whatever font
// stands in for Arial CE.
qreal NaturalWidth(const QString& text) {
    return QFontMetricsF(type.Czcionka("Arial CE")).horizontalAdvance(text);
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        // The context takes the access function and its method from the descriptor of the sample
        // values, so a text put into values.Texts is what the drawing finds.
        const auto* descriptor = platform::BlockRecord<tDeskryptorDostepu>(values.Handle());
        context.DostepDanych = descriptor->Wywolaj;
        context.Metoda = descriptor->Metoda;
        context.Flagi = wszystkieWarstwy;
        // Wide enough for what the tests draw; those about clipping set their own.
        context.Obcinanie = {0, 0, 2000, 2000};
        context.Kolory = colours;
        context.CzcionkaTekstow = context.CzcionkaPol = "Arial CE";
        context.GruboscLinii = context.GruboscGrzebienia = 1;
        context.SeparatorDziesietny = ',';
        context.ZnakPomijany = '-';
        context.Rysunki = &pictures;
    }

    void DrawOn(QPaintDevice& device, auto draw) {
        QPainter painter(&device);
        context.Painter = &painter;
        draw();
        // The painter dies with this function, so the context must not keep its address.
        context.Painter = nullptr;
    }

    const PageRecorder& Record(auto draw) {
        // The previous recorder is destroyed here. A reference from an earlier call, also one got
        // through Texts or Value, may not be used after the next one.
        page_.emplace();
        DrawOn(*page_, draw);
        return *page_;
    }

    QImage Render(auto draw) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(white);
        DrawOn(image, draw);
        return image;
    }

    const PageRecorder& Texts(std::vector<tTekstStaly> table) {
        return Record([&] { RYSUJTEKSTY_A(context, table, type); });
    }

    const PageRecorder& Value(const QString& text, quint8 lines = 1, tWyrownanieWartosci alignment = {}) {
        values.Texts[field] = text;
        // The box runs from 100 to 400 across and starts at 50; with type of 40 it is 40 high for
        // each line.
        tTekstWPolu entry{field, 100, 400, 400, 50, lines};
        return Record([&] { RYSUJTEKSTYWPOLACH_A(context, {&entry, 1}, type, alignment); });
    }

    /// The comb's cells as a text, with "_" for an empty one.
    QString Comb(const QString& text, tTekstWPolu entry, tWyrownanieWartosci order) {
        values.Texts[field] = text;
        entry.Pole = field;
        // The cells are 50 wide, so the middle of a character divided by 50 gives the index of its
        // cell.
        entry.X2 = entry.X3 = 50 * entry.IloscKratek;
        QString cells(entry.IloscKratek, '_');
        for (const RecordedText& drawn : Record([&] {
                                             RYSUJTEKSTYWPOLACHEX_A(context, {&entry, 1}, type, {order});
                                         }).Texts) {
            // A comb draws single characters. A longer string means that the value was written as
            // ordinary text instead, and the prefix makes that visible in the table.
            if (drawn.Text.size() > 1)
                return "plain " + drawn.Text;
            cells.replace(static_cast<int>(drawn.Bounds.center().x()) / 50, 1, drawn.Text);
        }
        return cells;
    }

    /// One of each: an area, a line, a rectangle, a ticked box, a static text and a value.
    void DrawAll() {
        // "01" ticks the box, which gives the two strokes counted in the tests.
        values.Texts = {{field, "wartość"}, {8, "01"}};
        tObszar area{10, 10, 20, 20};
        tKreska line{10, 30, 90, 30, 2};
        tProstokat rectangle{10, 40, 30, 60};
        tRamka box{.Pole = 8, .X = 50, .Y = 40, .Grubosc = 2};
        tTekstStaly text{.X1 = 100, .Y = 100, .X2 = 200, .Tekst = "napis"};
        tTekstWPolu value{field, 100, 400, 400, 200};
        RYSUJOBSZARY_A(context, {&area, 1}, 1);
        RYSUJKRESKI_A(context, {&line, 1});
        RYSUJRECTANGLE_A(context, {&rectangle, 1});
        RYSUJRAMKI_A(context, {&box, 1}, {30, 30});
        RYSUJTEKSTY_A(context, {&text, 1}, type);
        RYSUJTEKSTYWPOLACH_A(context, {&value, 1}, type, {});
    }

    SampleValues values;
    tPamiecRysunkow pictures;
    tKontekstDruku context;

private:
    std::optional<PageRecorder> page_;
};

TEST_F(Drawing, EachLayerDrawsOnlyItsOwn) {
    // All layers together give 7 fills: the area and the six frames. The static text goes with the
    // frames, and the value and the tick with the fillings. The flags that hold texts back leave
    // fills and strokes as they are.
    const struct {
        tFlagiDruku flags;
        size_t fills; // the line, the rectangle and the box's four sides are frames
        size_t strokes;
        QStringList texts;
    } cases[] = {
        {Cieniowanie, 1, 0, {}},
        {Ramki, 6, 0, {"napis"}},
        {Wypelnienia, 0, 2, {"wartość"}},
        {Wypelnienia | DuzeLitery, 0, 2, {"WARTOŚĆ"}},
        {wszystkieWarstwy | BezTekstowStalych, 7, 2, {"wartość"}},
        {wszystkieWarstwy | BezTekstow, 7, 2, {}},
        {wszystkieWarstwy | TekstyBezRysowania, 7, 2, {}},
    };
    for (const auto& [flags, fills, strokes, texts] : cases) {
        SCOPED_TRACE(flags.toInt());
        context.Flagi = flags;
        const PageRecorder& page = Record([&] { DrawAll(); });
        EXPECT_EQ(page.Fills.size(), fills);
        EXPECT_EQ(page.Strokes.size(), strokes);
        EXPECT_EQ(page.Strings(), texts);
    }
}

TEST_F(Drawing, ColoursComeFromTheRecordUnlessOneIsForced) {
    const auto pixels = [&] {
        const QImage image = Render([&] { DrawAll(); });
        // One point each in the area, on the line, in the rectangle and on the upper side of the
        // box.
        return std::array{image.pixel(15, 15), image.pixel(50, 30), image.pixel(20, 50), image.pixel(65, 40)};
    };
    EXPECT_THAT(pixels(), ElementsAre(green, black, black, black));
    // These count from 1, where 1 is red and 2 is green. The colour given with the area counts
    // from 0, so its 1 is green.
    context.KolorLinii = 1;
    context.KolorRamek = 2;
    EXPECT_THAT(pixels(), ElementsAre(green, red, red, green));
    // A forced colour also wins over the two set just before and over that of the area.
    context.KolorWymuszony = kolorBialy;
    EXPECT_THAT(pixels(), testing::Each(white));
}

TEST_F(Drawing, LinesAreSharpAndOfOneWidthAtAnyZoom) {
    // Seven lines, at 10, 23 and so on to 88. A width of 2 becomes 0.378, 0.756 and 1.512 pixels
    // at the three scales, and must be drawn as 1, 1 and 2.
    std::vector<tKreska> lines;
    for (int x = 10; x < 100; x += 13)
        lines.push_back({x, 0, x, 100, 2});
    for (const auto& [scale, width] : {std::pair{0.189, 1}, {0.378, 1}, {0.756, 2}}) {
        const QImage image = Render([&, zoom = scale] {
            context.Painter->scale(zoom, zoom);
            RYSUJKRESKI_A(context, lines);
        });
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(5)), image.width());
        EXPECT_EQ(std::ranges::count(row, black), 7 * width) << scale;
        // Black and white together make up all 100 pixels, so no grey is left from smoothed edges.
        EXPECT_EQ(std::ranges::count(row, white), 100 - 7 * width) << scale;
    }
}

TEST_F(Drawing, DottedLinesAndOvals) {
    tKreska line{0, 10, 80, 10, 2, true};
    tProstokat oval{20, 20, 80, 80, 0, true};
    const QImage image = Render([&] {
        RYSUJKRESKI_A(context, {&line, 1});
        RYSUJRECTANGLE_A(context, {&oval, 1});
    });
    // The points at 9 and 17 lie on dots and 13 in a gap between them.
    EXPECT_THAT((std::array{image.pixel(9, 10), image.pixel(13, 10), image.pixel(17, 10)}),
                ElementsAre(black, white, black));
    // The corner of the oval's box stays white: 22,22 is some 40 from the centre and the radius is
    // 30.
    EXPECT_THAT((std::array{image.pixel(50, 50), image.pixel(22, 22)}), ElementsAre(black, white));
}

TEST_F(Drawing, ClipsShiftsAndTurnsThePage) {
    context.Obcinanie = {0, 0, 15, 15};
    const PageRecorder& clipped = Record([&] { DrawAll(); });
    ASSERT_EQ(clipped.Fills.size(), 1U);
    // The area from 10 to 20 is cut at 15. The other elements start at 30 or lower and are left
    // out altogether.
    EXPECT_EQ(clipped.Fills[0].Bounds, QRectF(10, 10, 5, 5));
    EXPECT_TRUE(clipped.Texts.empty());

    // Without this flag the shifted area, now at 110, would lie outside the clip of 15.
    context.Flagi |= BezObcinania;
    context.PrzesuniecieX = 100;
    EXPECT_EQ(Record([&] { DrawAll(); }).Fills[0].Bounds, QRectF(110, 10, 10, 10));

    context.PrzesuniecieX = 0;
    context.Flagi |= Obrot180;
    // The page is turned within this extent: the area's far edges at 20 become its near ones, at
    // 500 - 20 = 480 and 300 - 20 = 280.
    context.Zasieg = {0, 0, 500, 300};
    const PageRecorder& turned = Record([&] { DrawAll(); });
    EXPECT_EQ(turned.Fills[0].Bounds, QRectF(480, 280, 10, 10));
    // The value is the second text drawn. Its left edge at 100 is now its right edge, at 500 -
    // 100.
    EXPECT_NEAR(turned.Texts.at(1).Bounds.right(), 400, 0.1);
    EXPECT_LT(turned.Texts.at(1).Transform.m22(), 0) << "the values are turned with their page";
}

TEST_F(Drawing, MeasuresWithoutDrawingAndStopsWhenAborted) {
    context.Pomiar = true;
    EXPECT_TRUE(Record([&] { DrawAll(); }).Fills.empty());
    // The value reaches furthest: its box ends at 400, and from 200 one line of 40 goes down to
    // 240.
    EXPECT_EQ(context.Zasieg, (tObszar{0, 0, 400, 240}));

    // Measuring extends what is already there, so the extent is emptied first. An aborted run must
    // leave it so.
    context.Zasieg = {};
    context.Przerwano = 1;
    DrawAll();
    EXPECT_EQ(context.Zasieg, tObszar{});
    context.Pomiar = false;
    const PageRecorder& page = Record([&] { DrawAll(); });
    EXPECT_TRUE(page.Fills.empty() && page.Texts.empty() && page.Strokes.empty());

    tObszar area{1, 2, 3, 4};
    // The whole context is replaced, with no painter or values left. Scaling multiplies the
    // coordinates by ten in the table itself, not in a copy.
    context = {.Pomiar = true, .Skalowanie = true};
    RYSUJOBSZARY_A(context, {&area, 1}, 0);
    EXPECT_EQ(area, (tObszar{10, 20, 30, 40}));
}

TEST_F(Drawing, TicksTheBoxesThatTheValueNames) {
    std::vector<tRamka> boxes;
    for (quint8 box = 1; box <= 5; ++box)
        boxes.push_back({.Pole = field, .Kratka = box, .X = 100 * box});
    // Longer texts have one character for each box, counted from 0. A single character is a set of
    // bits: "\x06" has bits 1 and 2. "5" has the code 53, which is 32 + 16 + 4 + 1, so bits 5, 4,
    // 2 and 0; there is no box 0.
    const std::pair<const char*, std::vector<int>> cases[] = {{"01", {1}}, {"0101", {1, 3}}, {"00", {}},
                                                              {"", {}},    {"\x06", {1, 2}}, {"5", {2, 4, 5}}};
    for (const auto& [value, expected] : cases) {
        values.Texts[field] = value;
        std::vector<int> ticked;
        for (const QLineF& stroke : Record([&] { RYSUJRAMKI_A(context, boxes, {30, 30}); }).Strokes)
            if (stroke.dy() > 0)
                ticked.push_back(static_cast<int>(stroke.x1()) / 100);
        EXPECT_EQ(ticked, expected) << value;
    }
}

TEST_F(Drawing, ARoundBoxIsCircledOnlyWhenTicked) {
    tRamka box{.Pole = field, .X = 20, .Y = 20, .Grubosc = 4, .Ksztalt = tKsztaltRamki::Kolo};
    const auto edgeMiddleAndCorner = [&](const char* value) {
        values.Texts[field] = value;
        const QImage image = Render([&] { RYSUJRAMKI_A(context, {&box, 1}, {60, 60}); });
        // The box spans 20 to 80. When ticked, its left edge is black; a white corner shows that
        // the shape is round, and a white centre that it is a ring and not filled.
        return std::array{image.pixel(22, 50), image.pixel(50, 50), image.pixel(22, 22)};
    };
    EXPECT_THAT(edgeMiddleAndCorner("00"), testing::Each(white));
    EXPECT_THAT(edgeMiddleAndCorner("01"), ElementsAre(black, white, white));
}

TEST_F(Drawing, TheProgramMayMoveABoxWhenItIsAsked) {
    context.DostepDanych = [](tMetodaDostepu, const tPytanieDostepu& question) noexcept -> std::intptr_t {
        // Static, because the answer is an address that is read after the function has returned.
        static constexpr tProstokatPola place{500, 600, 30, 30};
        // Zero means no answer, so box 1 stays where the table puts it and the questions about
        // values find nothing.
        return question.Polecenie == tPolecenieDostepu::PolozeniePola && question.Kratka == 2 ? ZAdresu(&place) : 0;
    };
    std::vector<tRamka> boxes{{.Pole = field, .Kratka = 1, .X = 10}, {.Pole = field, .Kratka = 2, .X = 50}};
    const auto lefts = [&] {
        const PageRecorder& page = Record([&] { RYSUJRAMKI_A(context, boxes, {30, 30}); });
        // A box has four sides and so four fills; the fifth is the first side of the second box.
        return std::array{page.Fills.at(0).Bounds.left(), page.Fills.at(4).Bounds.left()};
    };
    EXPECT_THAT(lefts(), ElementsAre(10, 50));
    context.Flagi |= PytajOPolozenie;
    EXPECT_THAT(lefts(), ElementsAre(10, 500));
}

TEST_F(Drawing, AMarkedValueIsNeitherDrawnNorFoundWhereThePageSaysSo) {
    values.Texts[field] = "wartość";
    tTekstWPolu entry{.Pole = field, .X2 = 300, .X3 = 300, .Cechy = tCechaWpisu::Oznaczony};
    const auto run = [&] { RYSUJTEKSTYWPOLACH_A(context, {&entry, 1}, type, {}); };
    // The mark alone does not hide the value; the page has to ask for it.
    EXPECT_EQ(Record(run).Texts.size(), 1U);
    context.PomijajOznaczone = true;
    EXPECT_TRUE(Record(run).Texts.empty());
    // Searching runs as a measurement, so no painter is needed. A value that is not drawn must not
    // be found either.
    context.Pomiar = context.Szukanie = true;
    context.Pole = field;
    run();
    EXPECT_FALSE(context.Znaleziono);
}

TEST_F(Drawing, TextsTakeTheForcedFaceAndALighterWeight) {
    context.CzcionkaWymuszona = "Courier New CE";
    context.Flagi |= LzejszeCzcionki;
    const QFont font = Texts({{.X2 = 100, .Tekst = "Rok"}}).Texts.at(0).Font;
    // The forced name is not installed under that spelling, and the font drawn is the one that
    // stands in for it.
    EXPECT_EQ(font.family(), "Liberation Mono");
    EXPECT_EQ(font.weight(), 200);
}

TEST_F(Drawing, StretchesAPictureAndReportsAMissingOneOnce) {
    const TempFolder folder;
    QImage file(2, 2, QImage::Format_RGB32);
    // Two pixels by two, to be stretched over 50 by 50, and asked for below under a name in
    // capitals.
    file.fill(red);
    ASSERT_TRUE(file.save(folder.Path("herb.bmp")));
    std::vector<tRysunek> table{{10, 10, 60, 60, true, folder.Path("HERB.BMP")}, {70, 70, 90, 90, true, "brak.bmp"}};
    const auto draw = [&] { RYSUJRYSUNKI_A(context, table, tWarstwaRysunku::Cieniowanie); };
    MessageLog log;

    EXPECT_EQ(Render(draw).pixel(55, 55), red);
    EXPECT_EQ(Render(draw).pixel(80, 80), white);
    // The missing picture was asked for twice and reported once.
    EXPECT_THAT(log.Texts, ElementsAre("Nie znaleziono pliku z rysunkiem: brak.bmp"));
    // The table is drawn for the shading layer, which is now switched off.
    context.Flagi = Ramki;
    EXPECT_EQ(Render(draw).pixel(55, 55), white);
}

TEST_F(Drawing, StaticTextsShareTheFontOfTheLongestAndFillTheirBoxes) {
    const QString longer = "Podstawa prawna";
    // A box exactly as wide as its text leaves nothing to stretch.
    EXPECT_TRUE(Texts({{.X2 = NaturalWidth(longer), .Tekst = longer}}).Texts.at(0).HasNaturalWidth());

    const PageRecorder& page =
        Texts({{.X2 = 120, .Tekst = "Rok"}, {.X2 = 1.2 * NaturalWidth(longer), .Tekst = longer}});
    for (const RecordedText& text : page.Texts)
        EXPECT_NEAR(text.Transform.m11(), 1.2, 0.001);
    // The short text takes the stretch of the longest, 1.2, and fills the rest of its box by
    // spacing. Three letters have two gaps, so the natural width and two spacings, times 1.2, make
    // 120.
    EXPECT_NEAR(1.2 * (NaturalWidth("Rok") + 2 * page.Texts.at(0).Font.letterSpacing()), 120, 0.1);

    context.Flagi |= TekstySzybkie;
    const RecordedText& fast = Texts({{0, 0, 500, tWyrownanieTekstu::DoPrawej, 0, "Rok"}}).Texts.at(0);
    // Fast texts are not fitted to their box: the width stays natural, and the alignment alone
    // places them.
    EXPECT_TRUE(fast.HasNaturalWidth());
    EXPECT_NEAR(fast.Bounds.right(), 500, 0.1);
}

TEST_F(Drawing, TurnedTextsRunAlongTheirBox) {
    const qreal length = NaturalWidth("odcinek");
    context.Obrot = 90;
    // For a turned text X2 is where it ends on the vertical axis: it climbs from 500 by its own
    // length.
    const tTekstStaly upwards{.X1 = 100, .Y = 500, .X2 = 500 - length, .Tekst = "odcinek"};
    EXPECT_TRUE(QRectF(100, 499 - length, 40, length + 2).contains(Texts({upwards}).Texts.at(0).Bounds));

    context.Flagi |= ZnakPoZnaku;
    const PageRecorder& letters = Texts({upwards});
    EXPECT_EQ(letters.Strings().join('|'), "o|d|c|i|n|e|k");
    // Placed one by one, the letters must still end where the whole text did, to within a pixel.
    EXPECT_NEAR(letters.Texts.back().Bounds.top(), 500 - length, 1);
}

TEST_F(Drawing, ATextTooSmallToReadBecomesALine) {
    context.Flagi |= MaleTekstyKreska;
    tTekstStaly text{.X2 = 300, .Tekst = "drobny druk"};
    const PageRecorder& page = Record([&] {
        // Type of 40 shrinks to 2 pixels, too little to be read.
        context.Painter->scale(0.05, 0.05);
        RYSUJTEKSTY_A(context, {&text, 1}, type);
    });
    EXPECT_TRUE(page.Texts.empty());
    EXPECT_EQ(page.Strokes.size(), 1U);
}

TEST_F(Drawing, TheContextsFooterReplacesTheBuiltInOne) {
    const QString footer = "Biuro rachunkowe";
    context.TekstStopki = &footer;
    context.SzerokoscStopki = 400;
    context.Zasieg.X2 = 1900;
    const PageRecorder& page =
        Texts({{.X1 = 600, .X2 = 1200, .Tekst = stopkaProgramu}, {.X2 = 300, .Tekst = adresWStopce}});
    // The built-in footer is exchanged for this text and the address beside it is dropped, so one
    // string is left.
    EXPECT_THAT(page.Strings(), ElementsAre(footer));
    // The new footer ends at the right edge of the page's extent, not at that of the old text's
    // box, 1200.
    EXPECT_NEAR(page.Texts.at(0).Bounds.right(), 1900, 0.1);
}

TEST_F(Drawing, AValueOfAnyLengthStaysWholeInsideItsBox) {
    const QString sentence = "Urząd Skarbowy Łódź ";
    for (const quint8 lines : {1, 3}) {
        for (const QString& text : {sentence, sentence.repeated(12), QString(60, 'W'), QString("raz\r\ndwa")}) {
            SCOPED_TRACE(text.toStdString());
            const PageRecorder& page = Value(text, lines);
            // Breaking into lines loses spaces and line ends, so the texts are compared without
            // them; no other character may be missing.
            EXPECT_EQ(page.Strings().join("").remove(' '), text.simplified().remove(' '));
            for (const RecordedText& line : page.Texts)
                EXPECT_TRUE(QRectF(99, 49, 302, 40 * lines + 2).contains(line.Bounds));
        }
    }
}

TEST_F(Drawing, AValueFarTooLongForItsBoxShowsItsBeginningInTheLeastType) {
    // 10 000 times 20 characters: 200 000, more than the box holds in any type.
    const QString text = QString("Urząd Skarbowy Łódź ").repeated(10'000);
    for (const quint8 lines : {1, 3}) {
        SCOPED_TRACE(lines);
        const PageRecorder& page = Value(text, lines);
        // Lines of 4 pixels, the least that is written, fill a box of 40 pixels a line with 10 each.
        ASSERT_EQ(page.Texts.size(), 10 * lines);
        const QString shown = page.Strings().join("").remove(' ');
        // What is shown must be an unbroken beginning: a word lost between two lines would spoil
        // the match.
        EXPECT_TRUE(text.simplified().remove(' ').startsWith(shown)) << shown.toStdString();
        for (const RecordedText& line : page.Texts)
            EXPECT_TRUE(QRectF(99, 49, 302, 40 * lines + 2).contains(line.Bounds));
    }
}

TEST_F(Drawing, ValuesAreAlignedAndStyled) {
    EXPECT_NEAR(Value("12,50").Texts.at(0).Bounds.left(), 100, 0.1);
    EXPECT_NEAR(Value("12,50", 1, tWyrownanieWartosci::DoPrawej).Texts.at(0).Bounds.right(), 400, 0.1);
    EXPECT_NEAR(Value("12,50", 1, tWyrownanieWartosci::Srodek).Texts.at(0).Bounds.center().x(), 250, 0.1);

    context.Flagi |= PochyleWartosci | WiekszeWartosci;
    context.OdstepPrzedSeparatorem = true;
    const RecordedText& styled = Value("12,50").Texts.at(0);
    // The space goes before the decimal separator set in the context, so the digits are not parted
    // anywhere else.
    EXPECT_EQ(styled.Text, "12 ,50");
    EXPECT_TRUE(styled.Font.italic());
    EXPECT_GT(styled.Font.pixelSize(), type.Stopien());
}

TEST_F(Drawing, CrossesOut) {
    EXPECT_TRUE(Value("").Strokes.empty());
    // An "x" alone is a sign to cross the field out. The strokes keep 4 away from the box, which
    // spans 100 to 400 and 50 to 90.
    EXPECT_THAT(Value("x").Strokes, ElementsAre(QLineF(104, 54, 396, 86), QLineF(104, 86, 396, 54)));
    // Now an empty field is crossed out too, by a line through the middle of the box, 250 and 70.
    context.Flagi |= PrzekreslajPuste | PrzekreslajLinia;
    EXPECT_EQ(Value("").Fills.at(0).Bounds.center(), QPointF(250, 70));
    EXPECT_TRUE(Value("12").Fills.empty());
}

TEST_F(Drawing, WithATagOnlyThatValueIsWhitenedAndDrawn) {
    context.Flagi |= BialePola;
    // A tag for another field keeps this value off the page altogether.
    context.Tag = field + 1;
    EXPECT_TRUE(Value("12").Texts.empty());
    context.Tag = field;
    const PageRecorder& page = Value("12");
    EXPECT_THAT(page.Strings(), ElementsAre("12"));
    EXPECT_EQ(page.Fills.at(0).Colour, Qt::white);
}

TEST_F(Drawing, CombsPutEachCharacterInItsCell) {
    using enum tWyrownanieWartosci;
    const tTekstWPolu plain{.IloscKratek = 6};
    // The lowest bit stands for the first cell. The third bit is 0, so that cell stays free and
    // parts groups of two and three.
    const tTekstWPolu postCode{.IloscKratek = 6, .Maska = 0b111011, .Cechy = tCechaWpisu::Grupy};
    // A value too long for the comb loses the end its alignment does not hold. A value that does
    // not go into the groups, such as "9-17", is written plain and not spread wrongly. "X" crosses
    // out a comb of two cells, which leaves no text, but in a single cell it is a letter like
    // others.
    const struct {
        const char* value;
        tTekstWPolu entry;
        tWyrownanieWartosci order;
        const char* cells;
    } cases[] = {
        {"a b", plain, DoLewej, "a b___"},
        {"12", plain, Srodek, "__12__"},
        {"12345678", plain, DoLewej, "123456"},
        {"12345678", plain, DoPrawej, "345678"},
        {"12,50", {.IloscKratek = 6, .Cechy = tCechaWpisu::BezSeparatora}, DoPrawej, "__1250"},
        {"1-2-3", {.IloscKratek = 6, .Cechy = tCechaWpisu::BezZnakuPomijanego}, DoLewej, "123___"},
        {"91-735", {.IloscKratek = 6, .Maska = 0b111011}, DoLewej, "91_735"},
        {"91-735", postCode, DoLewej, "91_735"},
        {"91735", postCode, DoLewej, "91_735"},
        {"917 35", postCode, DoLewej, "91_735"},
        {"917", postCode, DoLewej, "91_7__"},
        {"9-17", postCode, DoLewej, "plain 9-17"},
        {"SW1A 1AA", postCode, DoLewej, "plain SW1A 1AA"},
        {"1,5", {.IloscKratek = 2, .Cechy = tCechaWpisu::Grupy}, DoPrawej, "plain 1,5"},
        {"X", {.IloscKratek = 1}, DoLewej, "X"},
        {"X", {.IloscKratek = 2}, DoLewej, "__"},
    };
    for (const auto& [value, entry, order, cells] : cases)
        EXPECT_EQ(Comb(value, entry, order), cells) << value;
}

TEST_F(Drawing, CombLinesBelongToTheFrames) {
    tTekstWPolu entry{.Pole = field, .X2 = 150, .X3 = 150, .IloscKratek = 3};
    const auto draw = [&] { RYSUJTEKSTYWPOLACHEX_A(context, {&entry, 1}, type, {.Przegroda = 2}); };
    const PageRecorder& page = Record(draw);
    // Three cells have two partitions between them, at 50 and 100; the outer edges are not drawn
    // here.
    ASSERT_EQ(page.Fills.size(), 2U);
    EXPECT_EQ(page.Fills[1].Bounds.center(), QPointF(100, 20));
    // Without the frames layer the partitions go, though they are drawn by the function that
    // writes the values.
    context.Flagi = Wypelnienia;
    EXPECT_TRUE(Record(draw).Fills.empty());
}

TEST_F(Drawing, ReadsTheValuesOfAValueBlock) {
    // The head must come first, with the entries right behind it, as the context gets just its
    // address. It counts two entries; the third is empty. Offsets run from the start of the block,
    // and the struct is named so that offsetof can refer to it.
    const struct Block {
        tBlokWartosci head{2};
        tWpisWartosci entries[3]{{3, offsetof(Block, first)}, {field, offsetof(Block, second)}, {}};
        char16_t first[4] = u"raz";
        char16_t second[4] = u"dwa";
    } block;
    context.BlokWartosci = &block.head;
    // The same field also has a text in the sample values, and the block takes precedence over it.
    EXPECT_THAT(Value("ignored").Strings(), ElementsAre("dwa"));
}

TEST_F(Drawing, GathersTheDescriptionOfAFieldOrOneBox) {
    // Box 0 marks the heading of a field. It comes first and is parted from the box texts by an
    // empty line.
    const std::vector<tTekstDoPola> table{{5, 0, 0, "inne"}, {6, 0, 0, "Cel"}, {6, 1, 1, "raz"}, {6, 2, 1, "dwa"}};
    const auto describe = [&](quint16 number, quint8 box) {
        context.Pole = number;
        context.Kratka = box;
        PRZEGLADAJTEKSTYDOPOL_A(context, table);
        return platform::GlobalBlock::Adopt(context.OpisPola).Text();
    };
    // With box 0 the texts of all the boxes follow the heading, with 2 just that one. A number
    // missing from the table gives an empty text.
    EXPECT_EQ(describe(6, 0), "Cel\n\nraz\ndwa");
    EXPECT_EQ(describe(6, 2), "Cel\n\ndwa");
    EXPECT_EQ(describe(9, 0), "");
}

} // namespace
