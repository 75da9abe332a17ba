/*
 * Tests what form modules share, whatever the form: loading and unloading, painting, field lookup,
 * formatting, checks and messages. Most tests go through LoadedForm, with the real PIT-37 or a
 * small sample form, and a FakeDocument that answers the module's questions about values and
 * annexes. OnQuestion lets a test step in while the module is still at work, which is how nested
 * calls are made. Where a test removes or replaces FORMKIT4.DLL, it must do so before the form is
 * loaded.
 */
#include "contract/pole.h"
#include "tests/support/loaded_form.h"
#include "tests/support/message_log.h"
#include "tests/support/page_recorder.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using enum tKodModulu;
using platform::GlobalBlock;

// Does not fit into 32 bits, so a handle cut short on its way would no longer be equal to it.
constexpr tIdOkna window = 0x7F0012345678;

/// Paints page 2 and answers the abort byte.
int Paint(const LoadedForm& form, FakeDocument& document) {
    QImage image(190, 280, QImage::Format_RGB32);
    QPainter painter(&image);
    // The page measures 1900 by 2800 units, and a tenth of that fills the image of 190 by 280
    // pixels.
    painter.scale(0.1, 0.1);
    qint32 right = 0;
    qint32 bottom = 0;
    const int aborted = form.Library.Find<tMalujSF>("MalujSF")(window, &painter, {0, 0, 1900, 2800}, 2,
                                                               document.Handle(), 0, right, bottom, {}, 0, 0);
    EXPECT_EQ(QSize(right, bottom), QSize(1900, 2800));
    return aborted;
}

class Runtime : public testing::Test {
protected:
    LoadedForm Pit37() const { return LoadedForm(program.Path("F_PIT37.F_I")); }

    LoadedForm Sample() const {
        // QFile::copy does not overwrite, so a second call within one test loads the copy that is
        // already there.
        QFile::copy(BuildPath("tests/modules/runtime/sample_form/F_SAMPLE.F_I"), program.Path("F_SAMPLE.F_I"));
        return LoadedForm(program.Path("F_SAMPLE.F_I"));
    }

    const InstalledProgram program;
};

} // namespace

TEST_F(Runtime, AModuleThatCalculatedAndPaintedLeavesNothingBehind) {
    {
        // The form lives in a block of its own, because the checks after the block hold only once
        // its destructor has unloaded the module.
        const LoadedForm form = Pit37();
        FakeDocument document{{44, "100"}};
        EXPECT_EQ(form.Calculate(document, 46), "100,00");
        EXPECT_EQ(form.Calculate(document, 5), "2000");
        form.Request(SprawdzStronice, document, 0);

        EXPECT_EQ(Paint(form, document), 0);
        // Shows that the library really was loaded; without this the check for its absence below
        // would prove nothing.
        EXPECT_TRUE(platform::IsLibraryLoaded(program.Path("FORMKIT4.DLL")));
    }
    EXPECT_FALSE(platform::IsLibraryLoaded(program.Path("F_PIT37.F_I")));
    EXPECT_FALSE(platform::IsLibraryLoaded(program.Path("FORMKIT4.DLL")));
    EXPECT_EQ(platform::LiveBlockCount(), 0);
}

TEST_F(Runtime, ARunningPaintIsFoundAndAbortedByItsWindow) {
    const LoadedForm form = Pit37();
    FakeDocument document;
    tIdOkna abortedWindow = window + 1;
    // Called from inside Paint, whenever the module asks the document something. The variable is
    // captured by reference, so the second painting aborts the window set after the first.
    document.OnQuestion = [&](const tPytanieDostepu&) {
        EXPECT_EQ(form.Ask(RysowanieTrwa, window), 1);
        form.Ask(PrzerwijRysowanie, abortedWindow);
    };
    // The request named the neighbouring window, so this painting runs to its end.
    EXPECT_EQ(Paint(form, document), 0);
    abortedWindow = window;
    EXPECT_NE(Paint(form, document), 0);
    // An aborted painting must also give its window back.
    EXPECT_EQ(form.Ask(OknoWolne, window), 1);
}

TEST_F(Runtime, WithoutFormkitAModuleStillSaysWhoItIsButCalculatesNothing) {
    QFile::remove(program.Path("FORMKIT4.DLL"));
    const LoadedForm form = Pit37();
    FakeDocument document{{44, "100"}};
    EXPECT_EQ(form.Text(Skrot), "PIT37");
    EXPECT_EQ(form.Calculate(document, 46), std::nullopt);
}

TEST_F(Runtime, AnOlderFormkitIsUsedAfterOneWarningUnlessItIsTooOld) {
    QFile::remove(program.Path("FORMKIT4.DLL"));
    QFile::copy(BuildPath("tests/modules/runtime/old_formkit/old_formkit.DLL"), program.Path("FORMKIT4.DLL"));
    const QString warning = "Moduł wymaga nowszej wersji programu !";
    const std::pair<const char*, QStringList> cases[] = {
        {"30", {"bound"}}, {"22", {warning, "bound"}}, {"21", {warning}}};
    for (const auto& [version, messages] : cases) {
        qputenv("VEXA_TEST_FORMKIT_VERSION", version);
        const MessageLog log;
        // The form is a temporary, gone at the end of this statement, so whatever is shown on
        // unloading is in the log before it is compared.
        EXPECT_EQ(Pit37().Text(Skrot), "PIT37");
        EXPECT_EQ(log.Texts, messages) << version;
    }
}

TEST_F(Runtime, APageIsWhitenedAndDrawnAtItsPlaceOnADoubleSheet) {
    const LoadedForm form = Sample();
    const auto fills = [&](tFlagiDruku flags) {
        PageRecorder page;
        QPainter painter(&page);
        qint32 edge = 0;
        // No document is given, and both edges go into one variable because nobody reads them.
        form.Library.Find<tMalujSF>("MalujSF")(window, &painter, {0, 0, 4200, 2800}, 1, 0, 0, edge, edge,
                                               flags | tFlagaDruku::Cieniowanie, 0, 0);
        return page.Fills;
    };
    const std::vector<RecordedFill> alone = fills(tFlagaDruku::BezTla);
    const std::vector<RecordedFill> onSheet = fills(tFlagaDruku::PrzesuniecieNaArkuszu);
    // The one fill more is the white ground, which the first call leaves out. This must be an
    // ASSERT, since front() below needs an element.
    ASSERT_EQ(onSheet.size(), alone.size() + 1);
    EXPECT_EQ(onSheet.front().Bounds, QRectF(2100, 0, 1900, 2800));
    // The sheet is 4200 wide and its right half begins at 2100, so the same drawing must appear
    // moved by exactly that much.
    EXPECT_EQ(onSheet.back().Bounds, alone.back().Bounds.translated(2100, 0));
}

TEST_F(Runtime, AFormWhoseTablesDisagreeIsNoForm) {
    // The sample form reads this variable and then offers tables that do not match. The variable
    // belongs to the whole process, so it is removed at the end, or later sample forms would fail
    // as well.
    qputenv("VEXA_TEST_MISSING_PAGE", "1");
    const MessageLog log;
    EXPECT_EQ(Sample().Ask(NumerInterfejsu), 0);
    EXPECT_EQ(log.Texts, QStringList("Błąd nr 1002 w module F_SAMPLE !"));
    qunsetenv("VEXA_TEST_MISSING_PAGE");
}

TEST_F(Runtime, PacksPagesSheetsAndColoursAndAnswersZeroOutOfRange) {
    const LoadedForm form = Pit37();
    const auto bySheets = [](int sheet, int half) { return ZeSlow(sheet, ZBajtow(half, 1)); };
    // Each row holds a code, its parameter and the expected answer. The code 256 + 2 answers as 2
    // does, so the higher byte does not matter there. Code 42 counts four colours: number 4 still
    // has one, packed with 213 in the lowest byte, and number 5 answers 0.
    const std::tuple<int, std::intptr_t, std::intptr_t> cases[] = {
        {0, 0, 0x11110002},
        {2, 0, 3},
        {256 + 2, 0, 3},
        {2, 9, 2},
        {1, 2, ZeSlow(80, 50)},
        {1, ZeSlow(3, 1), ZeSlow(0, 2090)},
        {1, 4, 0},
        {7, ZeSlow(2, 2), 2},
        {7, bySheets(2, 2), 3},
        {7, bySheets(1, 1), 0},
        {7, bySheets(5, 1), 5},
        {8, 2, ZeSlow(2, 3)},
        {8, -1, 0},
        {42, 0, 4},
        {45, ZeSlow(4, 0), 1},
        {43, 4, 213 | 176 << 8 | 170 << 16},
        {43, 5, 0},
        {45, 0, 0},
        {45, 200, 0},
        {109, 0, 0x202C},
        {85, 0, 0},
        {89, 0, 1},
        {22, 4321, 0}, // no such block
        {30, 4321, 0},
        {27, 9999, 0},
        {31, ZeSlow(44, ZBajtow(0, 9)), 0},
        {9, 0, 0},
    };
    for (const auto& [code, parameter, answer] : cases)
        EXPECT_EQ(form.Ask(tKodModulu(code), parameter), answer) << code << ' ' << parameter;
    // The -1 is a mark: if it is still in x2 afterwards, the call has written nothing there.
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    EXPECT_EQ(form.Library.Find<tDajMinMaxSF>("DajMinMaxSF")(4, x1, y1, x2, y2), 4);
    EXPECT_EQ(x2, -1);
}

TEST_F(Runtime, FindsFieldsTheirTypesAndTheirKeys) {
    const LoadedForm form = Pit37();
    FakeDocument document;
    EXPECT_EQ(form.Request(TypPola, document, 5), ZeSlow(4, 1)) << "a date, of which the year";
    form.Ask(KoniecObliczen);
    EXPECT_EQ(MlodszeSlowo(form.Request(TypPola, document, 305)), 1) << "a sub-field is of its position's type";
    EXPECT_EQ(form.Request(TypPola, document, 12), 0);

    // Field 43 has more than one box, and this names the second.
    const std::intptr_t box = ZeSlow(43, 2);
    EXPECT_EQ(form.Ask(PolozeniePola, box), ZeSlow(2, ZBajtow(6, 2)));
    const std::intptr_t corner = form.Ask(PoczatekPola, box);
    // Goes the way back: a point 5 units inside the corner, on page 2, must lead to the same field
    // and box. The point travels in a memory block, whose handle is the parameter.
    const auto point = GlobalBlock::OfRecord(tPunktStrony{MlodszeSlowo(corner) + 5, StarszeSlowo(corner) + 5, 2});
    EXPECT_EQ(form.Ask(PoleWPunkcie, point.Get()), ZeSlow(43, ZBajtow(2, 2)));
    // The first box begins elsewhere, which shows that the box number is heeded.
    EXPECT_NE(form.Ask(PoczatekPola, ZeSlow(43, 1)), corner);

    EXPECT_EQ(form.Lines(GrupaPola, 12), QStringList("C.1. DANE PODATNIKA"));
    // Two 16-bit numbers in one, 1 in the low half and 2 in the high half: 131073.
    EXPECT_EQ(form.Lines(WartosciGrupTekstow).first(), "1=" + QString::number(1 + 2 * 65536));
    const QString group = "k. adres zamieszkania";
    EXPECT_TRUE(form.Lines(TekstyGrupy, ZAdresu(&group)).contains("406=kod_p"));
    EXPECT_TRUE(form.Lines(NazwyPol).contains("127=127"));
}

TEST_F(Runtime, FormatsATypedValueAndChecksStoredOnes) {
    const LoadedForm form = Pit37();
    form.Ask(UstawOpcjeWyswietlania, ZeSlow(ZBajtow(1, 0), ZBajtow(1, 1)));
    FakeDocument document{{14, "1.2.1970"}, {26, "31.02"}, {44, "x"}, {108, "1234.500000000"}, {305, "0.005"}};
    // With these options 1234.5 is rounded to whole units, 1 235,-, while 0.005 in field 305
    // becomes 0,01. Field 45 has no value and gives an empty text.
    const std::pair<int, const char*> cases[] = {{14, "01-02-1970"}, {108, "1 235,-"}, {305, "0,01"}, {45, ""}};
    for (const auto& [field, text] : cases)
        EXPECT_EQ(GlobalBlock::Adopt(StarszeSlowo(form.Request(Formatuj, document, field))).Text(), text);
    EXPECT_EQ(form.Request(Formatuj, document, 44), 0) << "what cannot be read stays as typed";

    form.Request(SprawdzPole, document, 26);
    EXPECT_EQ(form.Messages(), QStringList("2 26 Błędna data w polu: 26 ."));
    form.Request(SprawdzStronice, document, 0);
    // The taxpayer's part of the housing expenses is above their whole, which is 0.
    EXPECT_EQ(form.Messages(), QStringList({"2 26 Błędna data w polu: 26 .", "2 44 Błędny zapis w polu: 44 .",
                                            "1 108 Wartość w poz.: 108 niezgodna z obliczoną o 1 235,- .",
                                            "1 305 Kwota z poz.305 jest większa od kwoty z poz.105 o 0,01zł !"}));
}

TEST_F(Runtime, AThirdGenerationFormAnswersOnlyWhatItKnows) {
    const LoadedForm form = Sample();
    FakeDocument document;
    EXPECT_EQ(form.Ask(ProceduraPola), 0);
    EXPECT_EQ(form.Ask(KopiePol), 0);
    EXPECT_EQ(form.Request(PoZmianiePola, document, 1), 128);
    EXPECT_EQ(form.Ask(Rok), 2000);
    EXPECT_EQ(form.Ask(IloscKolorow), 6);
    EXPECT_EQ(form.Lines(Informacja23), QStringList("symbol=E_SAMPLE"));
    EXPECT_EQ(form.Lines(KolejnoscPol), QStringList({"5", "4", "3", "1"}));
    EXPECT_EQ(form.Lines(Zaleznosci), QStringList({"1=F_PIT36.12,24", "1=F_PIT37.12,24"}));
    EXPECT_EQ(form.Lines(RekordyPol, ZeSlow(0, 4)),
              QStringList({"ile=1", "sf001=E_PITD", "nrPZ001=24", "rok001=1999", "mies001=0", "def001=1"}));

    const auto boards = GlobalBlock::Adopt(NaAdres<tInstancjaModulu>(form.Ask(Instancja))->DajZasob(zasobPlansz));
    // TPF0 is the signature at the start of a Delphi form stored in binary.
    EXPECT_TRUE(QByteArrayView(platform::BlockBytes(boards.Get())).startsWith("TPF0"));
}

TEST_F(Runtime, HandsOverMessagesByGravityAndThenFollowUps) {
    const LoadedForm form = Sample();
    FakeDocument document{{5, "2"}};
    EXPECT_EQ(form.Request(Oblicz, document, 3), 2);
    // The follow-up is handed out once: the first question answers 1, its range can then be read,
    // and the next question answers 0.
    EXPECT_EQ(form.Ask(NastepneDzialanie), 1);
    EXPECT_EQ(form.Ask(ZakresDzialania), ZeSlow(1, 2));
    EXPECT_EQ(form.Ask(NastepneDzialanie), 0);
    EXPECT_EQ(form.Request(SprawdzObliczone, document, 5), 1);
    // The order is 2, 1, 0 and then 3, so mere information comes last although its number is the
    // highest.
    EXPECT_EQ(form.Messages(),
              QStringList({"2 3 error", "1 5 must be 1", "0 1 plain", "0 3 plain again", "3 3 information"}));
    EXPECT_EQ(form.Request(SprawdzObliczone, document, 4), 128 + 1);

    const MessageLog log;
    // The failure of rule 6 does not leave the module: the caller gets 0 and the text goes to a
    // message box.
    EXPECT_EQ(form.Request(Oblicz, document, 6), 0);
    EXPECT_EQ(log.Texts, QStringList("Błąd w module formularza: rule 6"));
}

TEST_F(Runtime, SurveysASetAgainOnlyForAnotherDocumentOrANewRun) {
    const LoadedForm form = Sample();
    FakeDocument taxReturn{{12, "Nowak"}, {24, "Nowakowa"}};
    FakeDocument own;
    FakeDocument spouses;
    spouses.OwnAlias = "SAMPLE_MAL";
    spouses.Members["F_PIT37"] = &taxReturn;
    int asked = 0;
    // The comparison adds 1 for a question about an attached form and 0 for any other.
    own.OnQuestion = [&](const auto& question) { asked += question.Polecenie == tPolecenieDostepu::JestZalacznik; };

    EXPECT_EQ(form.Calculate(own, 1), std::nullopt);
    EXPECT_EQ(form.Calculate(own, 1), std::nullopt);
    // The second calculation asked nothing, for two questions are already spent on F_PIT36 and
    // F_PIT37 in the first.
    EXPECT_EQ(asked, 2) << "once for each of the two returns";
    // Under the alias SAMPLE_MAL the form takes the name from field 24 of the return; the
    // taxpayer's own form below takes field 12.
    EXPECT_EQ(form.Calculate(spouses, 1), "Nowakowa");
    EXPECT_EQ(form.Calculate(own, 1), std::nullopt);

    own.Members["F_PIT36"] = &taxReturn;
    // Starts a new run. Without it the earlier finding, that no return is attached, would still
    // hold.
    form.Calculate(own, 0);
    EXPECT_EQ(form.Calculate(own, 1), "Nowak");
}

TEST_F(Runtime, ARunInTheMiddleOfAnotherDocumentsRequestSharesNothingWithIt) {
    const LoadedForm form = Sample();
    FakeDocument taxReturn{{44, "7"}};
    FakeDocument inSet;
    FakeDocument alone;
    inSet.Members["F_PIT37"] = &taxReturn;
    // Leaves one message waiting, so that the nested run below has something it could wrongly take
    // or clear.
    form.Calculate(inSet, 4);

    QStringList messagesOfAlone;
    inSet.OnQuestion = [&](const tPytanieDostepu& question) {
        // Steps in at the moment when the rule is reading field 44 of the return, in the middle of
        // its calculation, and runs the same rule for a document outside the set.
        if (question.Polecenie == tPolecenieDostepu::SzukajPola && question.Klucz.Pole == 44) {
            form.Calculate(alone, 4);
            messagesOfAlone = form.Messages();
        }
    };
    EXPECT_EQ(form.Calculate(inSet, 4), "7,00");
    EXPECT_EQ(messagesOfAlone, QStringList("0 4 alone"));
    // One message comes from the run before the callback was set and one from the interrupted run;
    // the message of the other document is not among them.
    EXPECT_EQ(form.Messages(), QStringList({"0 4 in a set", "0 4 in a set"}));
}
