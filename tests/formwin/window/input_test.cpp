/*
 * Types into one form by key and mouse and checks that each value ends in the field it was meant
 * for. The shorter tests settle where the keyboard resumes after Escape or a turned page, and what
 * is accepted as a NIP. The last one takes up to 300 pseudo-random steps and keeps a map of
 * expected values beside the document; an entry is pending while its field is open and moves to
 * the map when the field is left.
 */
#include "arvlib/controls/edytor_pola.h"
#include "arvlib/core/liczby.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// It has letters outside ASCII and a hyphen, all of which must come through the keyboard
// unchanged.
constexpr char surname[] = "Żółkiewski-Ścibór";

class Input : public FormWindowTest {
protected:
    FormDriver Form = OpenForm("F_PIT36", "PIT362000_z1");
};

TEST_F(Input, AfterEscapeTheKeyboardTakesUpBesideTheFieldThatWasClosed) {
    // The keys of a person who went back to correct the surname.
    Form.Click(12);
    TypeText(surname);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Escape);
    // Two Tabs led from 12 to 14, where Escape closed the editor. The way back therefore goes to
    // 13 and not to the end of the page.
    PressKey(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(Form.CurrentField(), 13);
    PressKey(Qt::CTRL | Qt::Key_A);
    TypeText("Jan");
    PressKey(Qt::Key_Escape);
    // Had the keyboard started again from the top of the page, the text would have landed in a
    // field such as this one.
    EXPECT_EQ(Form.Value(1), "");
    EXPECT_EQ(Form.Value(12), surname);
    EXPECT_EQ(Form.Value(13), "Jan");

    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.CurrentField(), 14);
    EXPECT_THAT(Messages.Texts, IsEmpty());
}

TEST_F(Input, WithNoFieldLeftOnThePageTabBeginsAtItsTopAndShiftTabAtItsEnd) {
    PressKey(Qt::SHIFT | Qt::Key_Backtab);
    const TNrPola last = Form.Editing().Pole().Klucz;
    // The field is on page 1 and the one after it on page 2, which makes it the last of its page
    // whatever its number is.
    EXPECT_EQ(Form.Document().DajPolozeniePola(last).Strona, 1);
    EXPECT_EQ(Form.Document().DajPolozeniePola(Form.Document().NastepnePole(last, DaneGlobalne().PomijaniePolW)).Strona,
              2);

    PressKey(Qt::Key_Escape);
    // The field that Escape closed is on the page left behind, so Tab has nothing to resume from
    // and takes the first field here. The one before it is on page 1.
    ClickOn(Form.Part("button_strNast"));
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Form.Document().DajPolozeniePola(Form.Editing().Pole().Klucz).Strona, 2);
    EXPECT_EQ(
        Form.Document().DajPolozeniePola(Form.Document().PoprzedniePole(Form.Editing().Pole().Klucz, false)).Strona, 1);
}

TEST_F(Input, ANipTakesOnlyTenDigits) {
    // The second ends in the letter O, not a zero, and so has nine digits, like the third. The
    // last has ten, but a dash is accepted between digits and not in front.
    for (const QString& wrong :
         {QString(surname), QString("123-456-78-9O"), QString("123456789"), QString("-1234567890")}) {
        Messages.Texts.clear();
        Messages.WillAnswer(Answer::Yes);
        Form.Fill(1, wrong);
        ASSERT_EQ(Messages.Texts.size(), 1) << wrong.toStdString();
        EXPECT_THAT(Messages.Texts[0].toStdString(), testing::StartsWith(("Błędny zapis: \n" + wrong).toStdString()));
        EXPECT_TRUE(Messages.Texts[0].contains("NIP to 10 cyfr"));
        EXPECT_EQ(Form.CurrentField(), 1);
        EXPECT_EQ(Form.Value(1), "");

        // Not even at the person's word.
        Messages.WillAnswer(Answer::No);
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(Form.CurrentField(), 2);
        EXPECT_EQ(Form.Value(1), "");
    }
    Messages.Texts.clear();
    // Dashes may group the ten digits in different ways, and the text is stored as typed, dashes
    // included.
    for (const QString right : {"1234567890", "123-456-78-90", "123-45-67-890"}) {
        Form.Fill(1, right);
        EXPECT_EQ(Form.Value(1), right);
    }
    EXPECT_THAT(Messages.Texts, IsEmpty());
}

TEST_F(Input, ANipReadFromDiskThatIsNoNipIsNamedByTheCheck) {
    // Written through Dane(), past the editor and its question, as a value from a file would be.
    // The check of the whole form then has to report it.
    Form.Document().Dane().UstawWartosc(IdPola(1), surname);
    Form.Document().UstawFlageDokumentu(true);
    Form.Document().SprawdzCaly();
    std::vector<std::string> texts;
    for (const TRBledu& message : Form.Document().Komunikaty)
        texts.push_back(message.Tekst.toStdString());
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("Błędny NIP w poz.1")));
}

/// Walks the editor from field to field by every way a person has, typing into fields of every kind, and checks
/// after each step that each field holds what was typed into it and nothing typed into another.
TEST_F(Input, EveryValueLandsInItsOwnField) {
    enum class Kind { Text, Nip, Date, Amount, Box };
    const std::map<int, Kind> fields{{1, Kind::Nip},     {2, Kind::Nip},     {8, Kind::Box},   {12, Kind::Text},
                                     {13, Kind::Text},   {14, Kind::Date},   {18, Kind::Text}, {22, Kind::Text},
                                     {50, Kind::Amount}, {256, Kind::Amount}};
    std::map<int, QString> expected;
    for (const auto& [field, kind] : fields)
        expected[field] = Form.Value(field);
    // The text that stands in the open editor and is not committed yet; empty when nothing is
    // pending.
    std::optional<std::pair<int, QString>> typed;

    // The step number goes into the text so that a stray value can be traced: step 7 gives the NIP
    // 1000000007, the date 08-03-1965 and the amount 107. Days stay within 1 to 28, and no text
    // raises a question, which the end of the test relies on.
    const auto token = [](Kind kind, int step) {
        switch (kind) {
        case Kind::Nip: return QString::number(1000000000 + step);
        case Kind::Date: return QString("%1-03-1965").arg(1 + step % 28, 2, 10, QChar('0'));
        case Kind::Amount: return QString::number(100 + step);
        case Kind::Box: return QString("x");
        case Kind::Text: break;
        }
        return QString(surname) + QString::number(step);
    };
    // Amounts are compared with two decimals, as the document may write them otherwise than they
    // were typed; other kinds must match exactly.
    const auto stored = [](Kind kind, const QString& text) {
        return kind == Kind::Amount ? FormatujKwote(KwotaZTekstu(text), 2) : text;
    };

    // The fixed seed repeats the same walk on every run with the same standard library, so a
    // failing step can be found again.
    std::mt19937 random(2000);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (int step = 0; step < 300; ++step) {
        // Typing, in every third step, else a switch: Tab, Shift+Tab, Escape, Ctrl+A or a click.
        const int action = pick(3) == 0 ? 0 : 1 + pick(5);
        const int current = Form.CurrentField();
        std::string done;
        if (action == 0 && fields.contains(current) && fields.at(current) != Kind::Box) {
            const QString text = token(fields.at(current), step);
            // Selecting first makes a second entry in the same field replace the first, so one
            // pending text is enough.
            PressKey(Qt::CTRL | Qt::Key_A);
            TypeText(text);
            // Checking waits until a later step, since the document need not hold the text while
            // the editor is open.
            typed = {current, text};
            done = "type " + text.toStdString();
            continue;
        }
        if (action == 0) {
            if (current != 0 && !Form.Editing().Pole().JestKratka())
                continue;  // a field that the walk does not watch
            TypeText("x"); // into a box, or where nothing takes it
            done = "type x";
        } else if (action <= 4) {
            const std::pair<QKeyCombination, const char*> switches[] = {{Qt::Key_Tab, "tab"},
                                                                        {Qt::SHIFT | Qt::Key_Backtab, "shift+tab"},
                                                                        {Qt::Key_Escape, "escape"},
                                                                        {Qt::CTRL | Qt::Key_A, "ctrl+a"}};
            // The table follows the numbers of the actions from 1, so action 3 takes entry 2,
            // Escape.
            const auto& [key, name] = switches[action - 1];
            PressKey(key);
            if (action == 4)
                continue; // it only selects
            done = name;
        } else {
            auto field = fields.begin();
            std::advance(field, pick(static_cast<int>(fields.size())));
            const int box = field->second == Kind::Box ? 1 + pick(2) : 0;
            Form.Click(field->first, box);
            // A click ticks a box, or clears it, and clears the others.
            if (box != 0)
                expected[field->first] = UstawFlagePola({}, box, !FlagaPola(expected[field->first], box));
            done = "click " + std::to_string(field->first) + "." + std::to_string(box);
        }
        // A click on the editor itself only moves its caret.
        if (typed && (action == 3 || Form.CurrentField() != typed->first)) {
            // The field has been left, which commits it, so from here on the document must hold
            // the entry. Until then its former value is expected.
            expected[typed->first] = stored(fields.at(typed->first), typed->second);
            typed.reset();
        }

        const std::string where = "step " + std::to_string(step) + ", " + done;
        // All watched fields are compared, not just the one that was left, since a stray value
        // would turn up in another.
        for (const auto& [field, kind] : fields) {
            const QString value = Form.Value(field);
            if (kind == Kind::Box) {
                for (const int box : {1, 2})
                    EXPECT_EQ(FlagaPola(value, box), FlagaPola(expected[field], box))
                        << "box " << box << " after " << where;
            } else {
                // An empty amount is compared as it is; formatting would turn it into a number
                // that nobody typed.
                EXPECT_EQ(kind == Kind::Amount && !value.isEmpty() ? stored(kind, value) : value, expected[field])
                    << "field " << field << " after " << where;
            }
        }
        if (!typed && Form.CurrentField() != 0 && !Form.Editing().Pole().JestKratka()) {
            // With nothing pending, the open editor must show the text of its own field; one
            // carried over from the field before would differ here.
            EXPECT_EQ(Form.EditorText(), TekstDoEdycji(Form.Document(), Form.Editing().Pole().Klucz)) << where;
        }
        // A misplaced value would fail again in every later step, so the walk ends at the first.
        if (HasFailure())
            break;
    }
    EXPECT_THAT(Messages.Texts, IsEmpty());
}

} // namespace
