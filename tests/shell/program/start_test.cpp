/*
 * Follows the program from launch to exit: the lock against a second copy, exit codes, the desktop
 * entry, the pages shown at the start, window placement, and data saved by an earlier release.
 * Most tests go through the fixture's Start and compare the logged texts with those expected.
 * Where that would hide the point, they create the application or call the start-up functions
 * directly.
 */
#include "dialogs/pomoc/okno_html.h"
#include "dialogs/pomoc/pomoc.h"
#include "formdoc/program/katalogi.h"
#include "formwin/okno_formularza.h"
#include "platform/profile.h"
#include "shell/okienka/okno_edycji.h"
#include "shell/strony_startowe.h"
#include "shell/wpis_pulpitu.h"
#include "tests/shell/support/desktop.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

MATCHER_P(Says, text, "") {
    return arg.contains(text);
}

QString DataHome(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + name;
}

// A missing file and an empty one both give an empty array, which lets a test state that no entry
// was written by comparing with "".
QByteArray DesktopEntry() {
    QFile file(DataHome("applications/vexa2000.desktop"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(Desktop, ASecondCopyEndsSilentlyAndACrashLeavesNoLock) {
    QProcess first;
    first.start(folder.Path("VEXA2000"));
    // The first copy is a separate process, so its progress can be seen only from outside: this
    // profile entry is taken as the sign that it is up.
    ASSERT_TRUE(QTest::qWaitFor([] { return !platform::ReadProfile("Formularze", "iVexa2000").isEmpty(); }, 60'000));

    EXPECT_FALSE(Start({"/I"}));
    EXPECT_EQ(program->KodWyjscia(), 0);
    EXPECT_THAT(log.Texts, ElementsAre("Czy utworzyć ikonę programu Vexa'2000 w grupie FORMULARZE ARV ?"));
    EXPECT_EQ(DesktopEntry(), "");

    // kill() leaves the process no chance to tidy up, which is the crash meant here. Waiting for
    // its end matters, or the next start could still meet a living copy.
    first.kill();
    first.waitForFinished();
    EXPECT_TRUE(Start());
}

TEST_F(Desktop, EndsWith255WhenItsFoldersCannotBeMade) {
    // A plain file under the name of a needed folder makes creating that folder fail.
    folder.Write("danewsp.obs", "a file in the way");
    EXPECT_FALSE(Start());
    EXPECT_EQ(program->KodWyjscia(), 255);
    EXPECT_THAT(log.Texts, SizeIs(1));
}

TEST_F(Desktop, WritesADesktopEntryWithAnIconAndAQuotedCommand) {
    log.WillAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Start({"/I"}));
    const QString icon = DataHome("icons/hicolor/128x128/apps/vexa2000.png");
    // The closing quote is passed as part of the file name, so the expected line is Exec= with the
    // whole path in quotes.
    EXPECT_THAT(
        QString(DesktopEntry()).split('\n'),
        testing::IsSupersetOf<QString>({"Name=Vexa'2000", "Exec=\"" + folder.Path("VEXA2000\""), "Icon=" + icon}));
    EXPECT_EQ(QImage(icon).width(), 128);

    log.WillAnswer(platform::Answer::Yes);
    // The path holds what the format treats specially. The dollar and the quote get two
    // backslashes, as the value is unescaped once as a string and once as a quoted argument; the
    // percent sign is doubled, or %f would be a field code; the line break becomes a written \n,
    // so no second Icon line arises.
    ZaproponujWpisPulpitu("/a b/$c\"%f\nIcon=x");
    EXPECT_THAT(QString(DesktopEntry()).split('\n'), testing::Contains(R"(Exec="/a b/\\$c\\"%%f\nIcon=x")"));
}

TEST_F(Desktop, WarnsOfALongDirectoryUnlessItIsTheUsualOne) {
    const auto warns = [this](const QString& directory) {
        log.Texts.clear();
        const TAplikacja elsewhere(directory, {"/SERWER"});
        return log.Texts.filter("jest zbyt długa").size() == 1;
    };
    // The path is well over the limit, as its last part alone has 45 characters, yet it draws no
    // warning because it begins like the usual directory.
    EXPECT_FALSE(warns(DataHome(QString("vexa2000").leftJustified(45, '_'))));
    // leftJustified() pads but does not shorten, so from a longer folder the two lengths at the
    // limit could not be built: 43 characters before the slash pass, 44 warn.
    if (folder.Path().size() >= 43)
        GTEST_SKIP() << "the temporary folder is too long itself";
    EXPECT_FALSE(warns(folder.Path().leftJustified(43, 'x') + '/'));
    EXPECT_TRUE(warns(folder.Path().leftJustified(44, 'x') + '/'));
}

TEST_F(Desktop, ShowsTheNewestLetterOnceAndTheAuthorsPageFourTimes) {
    // LIST3.TXT has the highest number but the wrong extension, so list2.htm is the newest letter,
    // found despite its lower case and reported in capitals.
    for (const char* page : {"list2.htm", "LIST1.HTM", "LIST3.TXT", "oda_vexa.htm"})
        folder.Write(QString("html/") + page, "<p>");
    UstawKatalogProgramu(folder.Path());
    // Each round stands for one start. The letter is new in the first alone, and the fifth is the
    // first to answer false for the author's page.
    for (int start = 1; start <= 5; ++start) {
        const tStronyStartowe pages = ZnajdzStronyStartowe();
        EXPECT_EQ(pages.List, "LIST2.HTM");
        EXPECT_EQ(pages.NowyList, start == 1);
        EXPECT_EQ(OdnotujStart(), start <= 4);
    }
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Item("Listy1").isVisible());
    EXPECT_TRUE(Item("Odautora1").isVisible());
}

TEST_F(Desktop, TheFirstStartHasAWindowWithinTheScreenAndAFormWindowComesBackAsItWasLeft) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Window().isMaximized());
    EXPECT_TRUE(Window().screen()->availableGeometry().contains(Window().frameGeometry()));
    const QRect dragged(30, 20, 500, 300);
    Open(1).Window().setGeometry(dragged);
    Choose("FileCloseItem");
    EXPECT_EQ(Open(1).Window().geometry(), dragged);

    // The form is left maximized and the main window normal, so a state shared between the two
    // would fail one of the checks after the restart.
    Open(1).Window().showMaximized();
    Window().showNormal();
    Choose("FileExitItem");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Window().isMaximized());
    EXPECT_TRUE(Open(1).Window().isMaximized());
    EXPECT_THAT(log.Texts, ElementsAre());
}

TEST_F(Desktop, AtTheFirstStartTheWindowWithTheKeyboardIsTheOneInSight) {
    // The fixture's Start would close the two greeting windows that this test is about.
    program.emplace(folder.Path(), QStringList{});
    Settle();
    Settle();
    QWidget* edition = OknoEdycji();
    ASSERT_TRUE(edition && OknoPomocy() && OknoPomocy()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), edition);
    // Being active is not enough: the help window could still cover the edition window, so the
    // screen is asked what lies at its centre.
    EXPECT_EQ(QApplication::topLevelAt(edition->geometry().center()), edition);
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(OknoEdycji());
    EXPECT_TRUE(OknoPomocy()->isVisible());
}

TEST_F(Desktop, OverAnEarlierReleaseTheLawsScaleArrivesWithAWordAndSoDoesEachTaxItChanges) {
    for (const char* file : {"vexa2000.ini", "DANE0001.OBS/rok2000/F_PIT37.fri", "DANE0001.OBS/rok2000/ZestForm.dta",
                             "DANE0001.OBS/rok2000/daneform.fri"}) {
        QFile earlier(SourcePath(QString("tests/formdoc/program/earlier-release/") + file));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly)) << file;
        folder.Write(file, earlier.readAll());
    }
    ASSERT_TRUE(Start());
    ASSERT_THAT(log.Texts, ElementsAre(Says("2000 r., próg 1, do kwoty: 37 024,00 zamieniono na 32 736,00")));
    FormDriver form = Open(1);
    // 2 x (5726,52 + 30% of (40 000 - 32 736)) by the law, where 15 000 was saved over the earlier 14 982,32
    EXPECT_EQ(form.Value(109), "15811,44");
    // Amounts are written with ordinary spaces in the test and turned into the no-break spaces
    // that the program prints, as in 15 811,44.
    const auto changed = [](int field, const char* now) {
        return QString("Przy otwarciu przeliczono poz.%1: zapisana kwota 15\u00a0000,00\u00a0zł, obecnie %2\u00a0zł.")
            .arg(field)
            .arg(QString(now).replace(' ', QChar(0xA0)));
    };
    // 120 and 122 are rounded to ten grosz.
    EXPECT_THAT(Messages(), ElementsAre(changed(109, "15 811,44"), changed(111, "15 811,44"), changed(116, "15 811,44"),
                                        changed(120, "15 811,40"), changed(122, "15 811,40")));

    // Saved so, the return opens as it was stored.
    Choose("FileSaveItem");
    Choose("FileExitItem");
    // Clears the notice of the first run, so that the empty log below speaks for the second run
    // alone.
    log.Texts.clear();
    ASSERT_TRUE(Start());
    EXPECT_THAT(log.Texts, ElementsAre());
    EXPECT_EQ(Open(1).Value(109), "15811,44");
    EXPECT_THAT(Messages(), testing::Not(Contains(Says("Przy otwarciu"))));
}
