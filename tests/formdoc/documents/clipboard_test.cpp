/*
 * Checks copying, clearing and pasting form fields as text, where a line is either
 * "p<field>=value" or a bare value. KopiujPola turns a range into such text, UsunPola clears the
 * range, and WklejPola puts the lines back and asks whether to recalculate. The tests compare the
 * form's values before and after, and the boxes shown on the way. Answers are queued in the order
 * in which the boxes will appear, so one for an earlier warning has to be queued before Paste is
 * called.
 */
#include "fixture_program.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/schowek/schowek.h"

using platform::Answer;
using testing::ElementsAre;

namespace {

constexpr char question[] = "Czy przeliczyć formularz ?";

tZakresSchowka Fields(int from, int to) {
    return {IdPola(from), IdPola(to)};
}

class Clipboard : public FixtureProgram {
protected:
    // Queues the answer to the recalculation question before pasting, since WklejPola asks it
    // during the call.
    void Paste(TCustomFormul& form, tZakresSchowka range, const QString& text, Answer recalculate = Answer::Yes) {
        boxes.WillAnswer(recalculate);
        WklejPola(form, range, LinieSchowka(text));
    }
};

TEST_F(Clipboard, CopiesEachFieldOnceWithItsCopiesAfterIt) {
    TFormularz& form = Open();
    Type(form, 4, "1");
    Type(form, 20, "20");
    Type(form, 21, "300");
    // Field 5 is the sum of its copies, 20 + 300 = 320. They are fields 20 and 21, but are written
    // as p5a and p5b right after it.
    EXPECT_EQ(KopiujPola(form, Fields(4, 6), true), "p4=1\r\np5=320\r\np5a=20\r\np5b=300\r\np6=");
    EXPECT_EQ(KopiujPola(form, Fields(4, 7), false), "1\r\n320\r\n20\r\n300\r\n\r\n321");
    // The range is wide enough to take in field 20 itself as well as field 5, to which it belongs,
    // and it must still be written once.
    EXPECT_EQ(KopiujPola(form, Fields(4, 60000), true).count("p5a="), 1);
}

TEST_F(Clipboard, CutAndPasteLoseNothing) {
    TFormularz& form = Open();
    // Long text with line breaks and a line that is just "=", which would be split or taken for a
    // name if the copy did not protect it.
    Type(form, 1, QString(400, u'ż') + "\r\n = \r\n");
    Type(form, 12, "shared by two fields");
    Type(form, 20, "20");
    Type(form, 8, "99"); // over the calculated 20
    const QStringList before = DajTekstWartosci(form);
    const tZakresSchowka whole = ZakresCalegoFormularza(form);

    const QString text = KopiujPola(form, whole, true);
    UsunPola(form, Fields(8, 8));
    // Clearing a typed value brings the calculated one back, so 99 gives way to 20.
    EXPECT_EQ(Value(form, 8), "20");
    UsunPola(form, whole);
    for (const int field : {1, 8, 12, 13, 20})
        EXPECT_EQ(Value(form, field), "") << field;

    // Without recalculation the typed 99 in field 8 returns with the rest. The second paste
    // answers Yes, and the calculated 20 replaces it.
    Paste(form, whole, text, Answer::No);
    EXPECT_EQ(DajTekstWartosci(form), before);
    Paste(form, whole, text, Answer::Yes);
    EXPECT_EQ(Value(form, 8), "20");
}

TEST_F(Clipboard, PastesLinesIntoTheirFields) {
    struct Case {
        const char* Text;
        tZakresSchowka Range;
        const char* Expected; // fields 1, 2, 4, 12 and 20
    };
    // Bare lines fill the range in order, and an unknown name such as "procZ=x" counts as a bare
    // line. Once lines are named, a value starts after the first '=', so "p1=a=b" stores "a=b",
    // while stray lines, names outside the range and malformed numbers are dropped. A copy belongs
    // to its field: p5a is accepted for the range of field 5 and lands in field 20.
    for (const auto& [text, range, expected] : {
             Case{"a\n2\r\n3\r\n4\n", Fields(1, 2), "a|2|||"},
             Case{"a\n", Fields(12, 13), "|||a|"},
             Case{"procZ=x\n7", Fields(1, 2), "procZ=x|7|||"},
             Case{"p1=a=b\nnoise\nP2=1\np4=4\nptwin=t", Fields(1, 4), "a=b||4||"},
             Case{"p5a=6\np4=4", Fields(5, 5), "||||6"},
             Case{"pnone=x\np0=x\np=x\np15=x\np[3]1=x\np[x]1=x\np2=2", {IdPola(0), IdPola(99, 9)}, "|2|||"},
         }) {
        Restart();
        TFormularz& form = Open();
        const QString mark = Value(form, 0);
        Paste(form, range, text);
        EXPECT_EQ(
            (QStringList{Value(form, 1), Value(form, 2), Value(form, 4), Value(form, 12), Value(form, 20)}).join('|'),
            expected)
            << text;
        EXPECT_EQ(Value(form, 0), mark);
        EXPECT_EQ(Value(form, 15), "");
        // The loading counter has to be back at zero after a paste, even one in which most lines
        // were dropped.
        EXPECT_EQ(form.Dane().Wczytywanie, 0);
    }
}

TEST_F(Clipboard, CarriesEverySheet) {
    TFormularz& form = Open();
    form.Dane().UstawIloscStronic(3);
    // The sheet number counts from zero, so 2 is the third sheet and appears as "[2]" in the
    // copied name. The first sheet has no prefix.
    form.UstawWartosc(IdPola(1, 2), "third");
    const tZakresSchowka range{IdPola(1), IdPola(1, 2)};
    const QString text = KopiujPola(form, range, true);
    EXPECT_EQ(text, "p1=\r\np[1]1=\r\np[2]1=third");
    UsunPola(form, range);
    EXPECT_EQ(form.DajWartosc(IdPola(1, 2)), "");
    Paste(form, range, text);
    EXPECT_EQ(form.DajWartosc(IdPola(1, 2)), "third");
}

TEST_F(Clipboard, NamesTheFieldsWhoseTextCannotBeStored) {
    TFormularz& form = Open();
    Type(form, 1, "old");
    boxes.WillAnswer(Answer::Ok);
    Paste(form, Fields(1, 13), "p1=Иван\nptwin=Piteşti, Constanţa\np4=4");
    EXPECT_THAT(boxes.Texts,
                ElementsAre("Tekst zawiera znak, którego nie można zapisać w formularzu.\nNie wczytano pól: 1, TWIN.",
                            question));
    EXPECT_EQ(Value(form, 1), "old");
    EXPECT_EQ(Value(form, 12), "");
    // The refused fields do not stop the rest: p4=4 is stored, and the recalculation carries it to
    // field 7.
    EXPECT_EQ(Value(form, 7), "4");
}

TEST_F(Clipboard, NamesTheFieldsWhoseAmountIsTooLargeToKeep) {
    TFormularz& form = Open();
    Type(form, 2, "2");
    Type(form, 4, "4");
    boxes.WillAnswer(Answer::Ok);
    // Fields 2 and 4 hold amounts and keep their old values. The same "1e308" is accepted in field
    // 1, which holds text.
    Paste(form, Fields(1, 13), "p2=99999999999999999999\np4=1e308\np1=1e308");
    ASSERT_EQ(boxes.Texts.size(), 2);
    EXPECT_TRUE(boxes.Texts[0].endsWith("15 cyfr przed przecinkiem.\nNie wczytano pól: 2, 4."));
    EXPECT_EQ(Value(form, 2), "2");
    EXPECT_EQ(Value(form, 4), "4");
    EXPECT_EQ(Value(form, 1), "1e308"); // a text
}

} // namespace
