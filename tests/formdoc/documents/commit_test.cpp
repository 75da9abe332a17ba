/*
 * Checks what happens when the text of a field's editor is committed to a PIT37 form: it is
 * stored, sent back for correction or dropped, and dependent fields are recalculated. The result
 * is one of Zapisane, BezZmian and DoPoprawy, and for input in doubt it depends on the answer to
 * the message box or, in a quiet commit, on the options. Most tests type into a field and then
 * compare its value, the text its editor would open with, the form's messages and the boxes shown.
 */
#include "arvlib/core/liczby.h"
#include "formdoc/schowek/schowek.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/running_program.h"

#include <gmock/gmock.h>

using enum tWynikZatwierdzenia;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Commit : public testing::Test {
protected:
    QString EditorText(int field) const { return TekstDoEdycji(form, IdPola(field)); }
    bool HasMessage(const QString& text) const { return !Messages(form).filter(text).isEmpty(); }

    // Declared before the program, so it is already listening when the form opens and is still
    // there when the program ends.
    MessageLog boxes;
    RunningProgram program;
    TFormularz& form = program.Open("PIT37");
};

TEST_F(Commit, TheEditorStartsWithTheFormulaOrTheAmountAsThePageShowsIt) {
    struct Case {
        QString Typed, Stored, Edited;
    };
    // The editor gets a formula back as typed, without outer spaces, and a plain number as the
    // formatted amount. "-5" comes back unformatted, as a formula does. Hard spaces and tabs
    // between digits are ignored.
    for (const auto& [typed, stored, edited] : {Case{"1234,5", "1234,50", "1234,50"},
                                                {" 2*3 ", "6,00", "2*3"},
                                                {"6", "6,00", "6,00"},
                                                {"-5", "-5,00", "-5"},
                                                {"1\u00A0234,5", "1234,50", "1234,50"},
                                                {"1\t234,5", "1234,50", "1234,50"},
                                                {" ", "", ""}}) {
        EXPECT_EQ(Type(form, 44, typed), Zapisane);
        EXPECT_EQ(Value(form, 44), stored);
        EXPECT_EQ(EditorText(44), edited);
    }
}

TEST_F(Commit, LeavingAFieldUntouchedChangesNothing) {
    const QString longText(1500, 'x');
    Type(form, 44, "1000+0,5");
    Type(form, 18, longText);
    const QStringList messages = Messages(form);
    ASSERT_THAT(messages, testing::Not(IsEmpty())); // no box of field 6 is ticked
    // The typing above has set the flag. It is cleared so that the check below shows whether
    // committing unchanged text sets it again.
    form.Dane().Zmieniony = false;

    for (const int field : {44, 46, 18, 12})
        EXPECT_EQ(Type(form, field, EditorText(field)), BezZmian);
    EXPECT_FALSE(form.Dane().Zmieniony);
    EXPECT_EQ(Messages(form), messages);
    EXPECT_EQ(Value(form, 18), longText);
}

TEST_F(Commit, AFormulaGoesWithTheValueThatItGave) {
    Type(form, 46, "2*3");
    // Field 46 follows from field 44, so the new 100 replaces the 6 that the formula gave. The
    // formula has to go too, or the editor would show "2*3" over a value of 100,00.
    Type(form, 44, "100");
    EXPECT_EQ(EditorText(46), "100,00");
}

TEST_F(Commit, AWrongFormulaIsStoredOnlyWhenThePersonInsists) {
    // A piece that is no number, and a missing operand.
    for (const auto& [wrong, error] :
         {std::pair<QString, QString>{"1+x", "Błędny zapis: "}, {"12+*3", "Wystąpił błąd w składni wzoru"}}) {
        Type(form, 44, "100");
        boxes.Texts.clear();
        EXPECT_EQ(ZatwierdzTekst(form, IdPola(44), wrong, {.Cichy = true}), BezZmian);
        EXPECT_THAT(boxes.Texts, IsEmpty());
        // The Yes is queued once. The first commit uses it, returns DoPoprawy and leaves 100,00 in
        // place; repeating the same text then stores it as it was typed.
        boxes.WillAnswer(platform::Answer::Yes);
        EXPECT_EQ(Type(form, 44, wrong), DoPoprawy);
        EXPECT_EQ(Value(form, 44), "100,00");

        EXPECT_EQ(Type(form, 44, wrong), Zapisane);
        EXPECT_THAT(boxes.Texts.last().toStdString(), testing::StartsWith(error.toStdString()));
        EXPECT_EQ(Value(form, 44), wrong);
        // The field calculated from the wrong text is emptied, so it does not go on showing a
        // total from the earlier 100,00.
        EXPECT_EQ(Value(form, 46), "");
        EXPECT_TRUE(HasMessage("Błędny zapis w polu: 44"));
    }
}

TEST_F(Commit, AnAmountTooLargeToHoldExactlyIsNeverStored) {
    // Fifteen digits of złoty are the most that a sum of grosze keeps exactly.
    Type(form, 44, "100");
    // The last text is a formula whose parts fit but whose result, 999999999999999 + 1, has
    // sixteen digits. The limit therefore applies to the result and not just to the digits typed.
    for (const QString tooLarge :
         {"99999999999999999999", "12345678901234567,89", "1e308", "1000000000000000", "999999999999999+1"}) {
        for (const auto answer : {platform::Answer::Yes, platform::Answer::No}) {
            boxes.Texts.clear();
            boxes.WillAnswer(answer);
            // Neither answer stores the number: Yes returns to the editor and No gives the text
            // up. This differs from a wrong formula, which can be stored by insisting.
            EXPECT_EQ(Type(form, 44, tooLarge), answer == platform::Answer::Yes ? DoPoprawy : BezZmian)
                << tooLarge.toStdString();
            ASSERT_EQ(boxes.Texts.size(), 1);
            EXPECT_TRUE(boxes.Texts[0].startsWith("Za duża liczba: " + tooLarge + "\n"));
            EXPECT_TRUE(boxes.Texts[0].contains("15 cyfr"));
            EXPECT_TRUE(boxes.Texts[0].endsWith("\n\nCzy poprawisz ?"));
            EXPECT_EQ(Value(form, 44), "100,00");
        }
        EXPECT_EQ(ZatwierdzTekst(form, IdPola(44), tooLarge, {.Cichy = true, .PominBlednyWzor = false}), DoPoprawy);
    }
    EXPECT_EQ(Type(form, 44, "999999999999999,99"), Zapisane);
    // The L matters: near 10^15 a 64-bit double moves in steps of 0.125, so .99 would round up to
    // the next whole złoty.
    EXPECT_EQ(KwotaZTekstu(Value(form, 44)), 999999999999999.99L);

    // A number field keeps what a 32-bit integer holds: 2^31 - 1.
    boxes.Texts.clear();
    boxes.WillAnswer(platform::Answer::Yes);
    EXPECT_EQ(Type(form, 36, "2147483648"), DoPoprawy);
    EXPECT_THAT(boxes.Texts, ElementsAre("Za duża liczba: 2147483648\nW tym polu liczba może wynosić najwyżej "
                                         "2 147 483 647.\n\nCzy poprawisz ?"));
}

TEST_F(Commit, AWrongDateLeavesNoTraceUnlessThePersonInsists) {
    Type(form, 14, "1.2.1970");
    form.Dane().Zmieniony = false;
    boxes.WillAnswer(platform::Answer::Yes);
    EXPECT_EQ(Type(form, 14, "31.2.1970"), DoPoprawy);
    // A quiet commit gives the same result without a box, which is why the list below holds the
    // message of the first attempt alone.
    EXPECT_EQ(ZatwierdzTekst(form, IdPola(14), "31.2.1970", {.Cichy = true}), DoPoprawy);
    EXPECT_THAT(boxes.Texts, ElementsAre("Błędny zapis: \n31.2.1970\nDatę należy wpisać jako dzień-miesiąc-rok, "
                                         "np. 12-03-1965 albo 12031965.\n\nCzy poprawisz ?"));
    EXPECT_EQ(Value(form, 14), "01-02-1970");
    EXPECT_FALSE(form.Dane().Zmieniony);
    EXPECT_FALSE(HasMessage("Błędna data"));

    // Committing the same text again stores the wrong date, and from then on the form's messages
    // name the field.
    EXPECT_EQ(Type(form, 14, "31.2.1970"), Zapisane);
    EXPECT_TRUE(HasMessage("Błędna data w polu: 14"));
}

TEST_F(Commit, ADateIsReadFromItsDigitsAsThePageDrawsIt) {
    EXPECT_EQ(Type(form, 14, "12031965"), Zapisane);
    EXPECT_EQ(Value(form, 14), "12-03-1965");
    EXPECT_EQ(Type(form, 14, " 01012000 "), Zapisane);
    EXPECT_EQ(Value(form, 14), "01-01-2000");
    EXPECT_THAT(boxes.Texts, IsEmpty());

    // Six digits would need a field with a two-digit year, and 31 February is none.
    for (const QString wrong : {"120365", "31021968", "1203196"}) {
        boxes.Texts.clear();
        boxes.WillAnswer(platform::Answer::Yes);
        EXPECT_EQ(Type(form, 14, wrong), DoPoprawy) << wrong.toStdString();
        EXPECT_THAT(boxes.Texts, ElementsAre("Błędny zapis: \n" + wrong +
                                             "\nDatę należy wpisać jako dzień-miesiąc-rok, np. 12-03-1965 albo "
                                             "12031965.\n\nCzy poprawisz ?"));
        EXPECT_EQ(Value(form, 14), "01-01-2000");
    }
}

TEST_F(Commit, ANipTakesTenDigitsTypedOrPasted) {
    boxes.WillAnswer(platform::Answer::No);
    EXPECT_EQ(Type(form, 1, "Kowalski"), BezZmian);
    EXPECT_EQ(ZatwierdzTekst(form, IdPola(1), "12-34", {.Cichy = true}), BezZmian);
    // Quietly, a wrong number is given up by default. With PominBlednyWzor off, the caller is told
    // that it needs correcting. Neither way changes the field.
    EXPECT_EQ(ZatwierdzTekst(form, IdPola(1), "12-34", {.Cichy = true, .PominBlednyWzor = false}), DoPoprawy);
    EXPECT_EQ(Value(form, 1), "");
    EXPECT_EQ(Type(form, 1, "1234567890"), Zapisane);

    boxes.Texts.clear();
    // The first answer is for the box that lists the refused fields, the second for the question
    // about recalculation.
    boxes.WillAnswer(platform::Answer::Ok);
    boxes.WillAnswer(platform::Answer::No);
    WklejPola(form, {IdPola(1), IdPola(2)}, {"p1=Kowalski", "p2=0987654321"});
    EXPECT_EQ(Value(form, 1), "1234567890");
    // One bad line does not spoil the paste: field 2 takes its number while field 1 keeps the old
    // one.
    EXPECT_EQ(Value(form, 2), "0987654321");
    ASSERT_FALSE(boxes.Texts.isEmpty());
    EXPECT_TRUE(boxes.Texts[0].endsWith("NIP to 10 cyfr, które można rozdzielić kreskami.\nNie wczytano pól: 1."));
}

TEST_F(Commit, ATextThatNoFileCouldKeepIsRefused) {
    EXPECT_EQ(Type(form, 12, "Иванов"), DoPoprawy);
    EXPECT_EQ(Value(form, 12), "");
}

TEST_F(Commit, OnlyIndependentBoxesKeepEachOther) {
    for (const int field : {8, 42}) {
        Tick(form, field, 1);
        Tick(form, field, 2);
    }
    // A value has one character for each box, counted from zero. In field 8 ticking box 2 clears
    // box 1 and gives "001", while the boxes of field 42 are independent and give "011".
    EXPECT_EQ(Value(form, 8), "001");
    EXPECT_EQ(Value(form, 42), "011");
    Tick(form, 42, 1, false);
    EXPECT_EQ(Value(form, 42), "001");
}

TEST_F(Commit, ALockedFieldKeepsWhatIsTyped) {
    form.PolaZablokowane << IdPola(46);
    Type(form, 46, "7");
    Type(form, 44, "100");
    // Without the lock, 100 in field 44 would replace the 7. Field 69 is still calculated, and
    // from the locked value.
    EXPECT_EQ(Value(form, 46), "7");
    EXPECT_EQ(Value(form, 69), "7,00");
}

TEST_F(Commit, AFieldProcedureIsFoundInTheModuleAndWhatItWritesIsCalculated) {
    EXPECT_FALSE(form.DajProcedurePola(44));
    Type(form, 44, "100");
    // The warning about costs asks for the field's help; this window answers by filling the field in.
    const auto window = [](void* document, quint16, const QString&) -> std::intptr_t {
        static_cast<TFormularz*>(document)->UstawWartosc(IdPola(45), "30");
        return 0;
    };
    form.WykonajProcedurePola(IdPola(45), {window, &form});
    EXPECT_EQ(boxes.Texts.size(), 1);
    // The value written by the procedure is calculated at once, with no commit from the editor:
    // 100 - 30 = 70,00.
    EXPECT_EQ(Value(form, 46), "70,00");
}

} // namespace
