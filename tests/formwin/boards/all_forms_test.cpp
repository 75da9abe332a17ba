/*
 * Opens the boards of each form in a table and checks their tabs, their controls, the way Tab
 * walks through them and the layout at two window sizes. The table serves both as the expected
 * result and as the list of test parameters, so a new entry brings both parameterized tests with
 * it. The fixture opens the boards in SetUp(), and the tests then read the live widgets through
 * its helpers. The last test compares the table with the F_*.F_I modules in the program's folder,
 * so a module added there fails it until the table lists it.
 */
#include "boards_fixture.h"
#include "formdoc/program/dane_globalne.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <gmock/gmock.h>

#include <map>

namespace {

// The key is the module's base name, which is handed to OpenForm(). The titles are compared as a
// whole list, so their order, commas and full stops all count.
const std::map<QString, QStringList> expectedTabs{
    {"F_PIT36", {"A, B.", "C.", "D.", "E.", "F1.", "F2.", "F3, G.", "H.", "I.", "J.", "K.", "L.", "M, N."}},
    {"F_PIT37", {"A, B.", "C.", "D, E.", "F1.", "F2.", "G.", "H, I.", "J, K, L."}},
    {"F_PITD", {"A.", "B.1.", "B.2-3.", "B.4-6.", "B.7-8.", "C.", "D.1.", "D.2-3.", "D.4-5.", "D.6.", "D.7-9.", "E."}},
    {"F_PIT28", {"A, B", "C.", "D.", "E, F.", "G.", "H.", "I, J,", "K, L, M, N."}},
    {"F_PITO", {"A, B", "B1, B2.", "C, C.1.", "C.2, C.3."}},
    {"F_NIP1", {"A, B, B.1", "B.2, B.3", "B.4, B.5", "C, C.1, C.2, C.3, C.4", "C.5", "C.6", "C.7, C.8", "C.9", "D, E"}},
    {"F_PIT28B", {"A, B", "C.1.", "C.1.1.", "C.2.", "C.2.1.", "C.3."}},
    {"F_NIP3", {"A, B, B.1", "B.2, B.3, B.4", "B.5, B.4, B.6", "C, D, E"}},
    {"F_PITM", {"A", "B.1.", "B.2."}},
    {"F_PIT28A", {"A, B."}},
    {"F_PITC", {"A", "B"}},
};

// The upper bound of the field numbers tried on each form. It may exceed what a form has, since
// ExpectControls() asks nothing of a number without a page, a description or boxes; a field above
// it would go unchecked.
constexpr int highestField = 500;

class EveryForm : public BoardsFixture, public testing::WithParamInterface<std::pair<const QString, QStringList>> {
protected:
    void SetUp() override { OpenBoards(OpenForm(GetParam().first, "boards")); }

    /// A field that a page shows or describes, and each of its boxes.
    void ExpectControls(quint16 field) const {
        const TCustomFormul& document = Form.Document();
        const tPolozeniePola place = document.DajPolozeniePola(IdPola(field));
        // Box 1 is expected of each such field, and NastepnaKratka() then leads from box to box
        // until it returns 0.
        if (place.Rodzaj == tRodzajPola::Przelacznik) {
            for (int box = 1; box != 0; box = document.NastepnaKratka(IdPola(field), box))
                EXPECT_TRUE(Control(field, box)) << "field " << field << ", box " << box;
        } else if (place.Strona != 0 || !document.DajOpisPola(field).isEmpty()) {
            EXPECT_TRUE(Control(field)) << "field " << field;
        }
    }

    // Compares siblings only, because geometry() is relative to the parent, and then descends into
    // the children that have a layout. A control without one counts as a leaf, so its inner
    // widgets are not looked at.
    static void ExpectTidy(const QWidget& parent) {
        QList<QWidget*> controls = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Grounds and lines lie under the others.
        controls.removeIf([](QWidget* w) { return w->metaObject() == &QFrame::staticMetaObject && !w->layout(); });
        for (const QWidget* control : controls) {
            const std::string name = control->property("text").toString().toStdString();
            EXPECT_TRUE(parent.rect().contains(control->geometry())) << name;
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
            // heightForWidth() is -1 for a widget whose height does not depend on its width, and
            // the check then holds by itself. For a wrapped text it shows that all the lines fit.
            EXPECT_GE(control->height(), control->heightForWidth(control->width())) << name;
            // The pattern finds "Za?" and any ellipsis, but not "Za ?" or a question mark that
            // opens the text.
            EXPECT_THAT(name, testing::Not(testing::ContainsRegex("[^ ]\\?|…"))) << "a text that the stream spoilt";
            for (const QWidget* other : controls)
                EXPECT_TRUE(other == control || !other->geometry().intersects(control->geometry())) << name;
            if (control->layout())
                ExpectTidy(*control);
        }
    }
};

TEST_P(EveryForm, HasItsTabsAndAControlForEveryFieldThatTabReaches) {
    QStringList tabs;
    for (int tab = 0; tab < Tabs().count(); ++tab)
        tabs << Tabs().tabText(tab);
    EXPECT_EQ(tabs, GetParam().second);
    for (quint16 field = 1; field <= highestField; ++field)
        ExpectControls(field);

    DaneGlobalne().PomijaniePolWPl = false;
    QSet<const QWidget*> reached;
    Boards().IdzDoPola(Form.Document().NastepnePole({}, false));
    // One press for each control is enough for a full round. Where Tab makes fewer stops, the set
    // absorbs the repeats.
    for (size_t presses = 0; presses < Controls().size(); ++presses) {
        reached << QApplication::focusWidget();
        PressKey(Qt::Key_Tab);
    }
    for (const TKontrolkaPola* control : Controls()) {
        const QList<TNrPola> parts = Form.Document().DajKopiePola(control->Klucz());
        // A field whose list of parts leaves out the field itself must be passed over by Tab. The
        // comparison works both ways, so an extra stop fails as well as a missed one.
        const bool typed = parts.isEmpty() || parts.contains(control->Klucz());
        EXPECT_EQ(reached.contains(&control->Kontrolka()), typed) << "field " << control->Klucz().Pole;
    }
}

/// Leaves a picture of each tab in the build folder's boards/.
TEST_P(EveryForm, HasNothingClippedOrOverlapping) {
    QDir().mkpath(BuildPath("boards"));
    const auto* notebook = Boards().findChild<QStackedWidget*>();
    // Taken before the first resize, or the loop would have no usual size to come back to.
    const QSize usualSize = Boards().size();
    for (const QSize size : {Boards().minimumSize(), usualSize}) {
        Boards().resize(size);
        for (int tab = 0; tab < Tabs().count(); ++tab) {
            SCOPED_TRACE(Tabs().tabText(tab).toStdString());
            Tabs().setCurrentIndex(tab);
            Settle();
            const auto* page = notebook->widget(tab)->findChild<QScrollArea*>();
            ExpectTidy(*page->widget());
            // A maximum of 0 means that nothing is left to scroll sideways. Scrolling down is
            // allowed.
            EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
            if (size == usualSize)
                page->widget()->grab().save(
                    BuildPath(QString("boards/%1-%2.png").arg(GetParam().first).arg(tab + 1, 2, 10, QChar('0'))));
        }
    }
}

// The form's name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, EveryForm, testing::ValuesIn(expectedTabs),
                         [](const auto& form) { return form.param.first.toStdString(); });

using OtherForms = BoardsFixture;

TEST_F(OtherForms, OnlyTheSlipHasNoBoards) {
    QStringList others;
    for (const QFileInfo& module : QDir(Program.Path()).entryInfoList({"F_*.F_I"}))
        if (!expectedTabs.contains(module.baseName()))
            others << module.baseName();
    EXPECT_EQ(others, QStringList("F_BPW2"));

    const FormDriver slip = OpenForm("F_BPW2", "boards");
    PressKey(Qt::CTRL | Qt::Key_E);
    EXPECT_FALSE(PlanszeOkna(&slip.Window()));
    EXPECT_FALSE(slip.Window().findChild<QWidget*>("button_plansza"));
}

} // namespace
