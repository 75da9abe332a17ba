/*
 * Drives the help window as a reader would, through its buttons, keys and links, and checks the
 * page shown, the messages and the window's lifetime. OknoPomocy() gives the one window that the
 * tests share with the program, and it may be null, so PokazPomoc or a context call has to come
 * before View, Press or Follow. Pages come from the installed archives or from loose files that a
 * test writes to the html folder. Where a command opens a modal dialog, the reaction is registered
 * with WhenOpened first, because the command does not return until the dialog ends.
 */
#include "dialogs/pomoc/okno_html.h"
#include "dialogs/pomoc/pomoc.h"
#include "dialogs/pomoc/widok_stron.h"

#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/core/ini_file.h"
#include "dialogs/strony_informacyjne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/srodowisko.h"
#include "tests/support/input.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

class HelpWindow : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the window goes while its environment and
    // folder still exist. Deleting null is harmless when a test left no window.
    ~HelpWindow() override { delete OknoPomocy(); }

    static TWidokStron& View() { return OknoPomocy()->Widok(); }
    // Looks the action up by object name. The result is not checked, so renaming a button in the
    // window makes this dereference null.
    static void Press(const char* button) { OknoPomocy()->findChild<QAction*>(button)->trigger(); }
    static void Follow(const QString& link) { emit View().anchorClicked(QUrl(link)); }
    // Text of the paragraph drawn near the top left corner of the view, which shows whether the
    // page was scrolled to the topic and not merely loaded.
    static QString TextAtTop() { return View().cursorForPosition({20, 8}).block().text(); }

    InstalledProgram program;
    TSrodowisko environment{program.Path()};
    MessageLog messages;
};

/// Stands in for the desktop. It borrows a slot that takes a URL.
class Desktop : public QTextBrowser {
public:
    // Qt calls the handler by slot name with the URL as argument. QTextBrowser's setSource has
    // that signature and ends in the virtual doSetSource, which is overridden below to record the
    // address instead of loading it.
    Desktop() {
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "setSource");
    }
    // The handlers are registered for the whole process and point at this object, so they have to
    // go before it does.
    ~Desktop() override {
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList Opened;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { Opened << url.toString(); }

private:
    // Also lists schemes that the help should hold back, so that a link let through by mistake is
    // recorded here and fails the test instead of reaching the real desktop.
    static constexpr const char* schemes[] = {"http", "https", "mailto", "file", "ftp"};
};

TEST_F(HelpWindow, ShowsATopicAtTheTopAndKeepsAHistory) {
    PokazPomoc("pit2000.hta", "inp2000.htm", "PIT2000.HTM#SUSPO");
    QApplication::processEvents();
    EXPECT_EQ(TextAtTop(), "Składki na ubezpieczenia społeczne");

    const TformHTML* first = OknoPomocy();
    PokazPomoc("pit2000.hta", "inp2000.htm", "PIT2000.HTM#CA");
    // The second request reuses the open window. Its history now holds the contents page, SUSPO
    // and CA, so two steps back reach the contents page, where the button for going back is
    // disabled.
    EXPECT_EQ(OknoPomocy(), first);
    EXPECT_EQ(TextAtTop(), "Urząd skarbowy i cel złożenia");

    Press("buttonPrev");
    EXPECT_EQ(TextAtTop(), "Składki na ubezpieczenia społeczne");
    Press("buttonPrev");
    EXPECT_TRUE(OknoPomocy()->windowTitle().endsWith("spis tematów"));
    EXPECT_FALSE(OknoPomocy()->findChild<QAction*>("buttonPrev")->isEnabled());
    Press("buttonNext");
    EXPECT_EQ(TextAtTop(), "Składki na ubezpieczenia społeczne");

    Press("RxSpeedButton2");
    QApplication::processEvents();
    // The topic has to stay at the top after the button has changed the page's look. The setting
    // is read from the ini file after the window has been deleted.
    EXPECT_EQ(TextAtTop(), "Składki na ubezpieczenia społeczne");
    delete OknoPomocy();
    EXPECT_EQ(TIniFile(PlikIniProgramu()).ReadInteger("html2", "defFontSize"), 13);
}

TEST_F(HelpWindow, HidesOnEscapeAndClosesWithItsLastOwner) {
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    PokazPomoc("vexa2000.hta", "jakiform.htm", {}, first.get());
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(OknoPomocy()->isVisible());

    PokazPomoc("vexa2000.hta", "jakiform.htm", {}, second.get());
    // Both objects have asked for the help, so the loss of the first leaves it open and the loss
    // of the second hides it.
    first.reset();
    EXPECT_TRUE(OknoPomocy()->isVisible());
    second.reset();
    EXPECT_FALSE(OknoPomocy()->isVisible());

    PokazPomoc("vexa2000.hta", "jakiform.htm");
    // Delivers any deletion still pending from the earlier hiding. It must not take away the
    // window that has just been shown again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(OknoPomocy() && OknoPomocy()->isVisible());
}

TEST_F(HelpWindow, SearchesThePage) {
    PokazPomoc("vexa2000.hta", "jakiform.htm");
    Press("buttonFind");
    auto* text = OknoPomocy()->findChild<QLineEdit*>();
    text->setText("NAJPROSTSZE");
    QTest::keyClick(text, Qt::Key_Return);
    // The selection has the page's own spelling, so the match ignores case. The second Return
    // looks further on, finds no other occurrence and reports that instead of starting again from
    // the top.
    EXPECT_EQ(View().textCursor().selectedText(), "Najprostsze");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(messages.Texts, QStringList{"Nie znaleziono tekstu \"NAJPROSTSZE\""});
}

TEST_F(HelpWindow, PrintsTheChosenPages) {
    PokazPomoc("pit2000.hta", "pit2000.htm");
    WhenOpened<QPrintDialog>([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(program.Path("help.pdf"));
        dialog.printer()->setFromTo(2, 3);
        dialog.done(QDialog::Accepted);
    });
    Press("buttonPrint");
    // Pages 2 to 3 make two page objects. The line break in the pattern keeps the "/Type /Pages"
    // node of the PDF out of the count.
    EXPECT_EQ(program.Read("help.pdf").count("/Type /Page\n"), 2);
}

TEST_F(HelpWindow, HandsOnlyWebAndMailLinksToTheDesktop) {
    const Desktop desktop;
    PokazPomoc("vexa2000.hta", "jakiform.htm");
    const QStringList allowed{"http://example.invalid/a.zip", "https://example.invalid", "mailto:a@example.invalid"};
    // The refused links carry "http:" and "mailto" in their paths, so a search for those words
    // anywhere in the address would let them through. It is the scheme that has to decide.
    for (const QString& link : allowed + QStringList{"file:///tmp/http:", "ftp://example.invalid/mailto", "setup.exe"})
        Follow(link);
    EXPECT_EQ(desktop.Opened, allowed);
    EXPECT_EQ(View().Adres(), "JAKIFORM.HTM");
}

TEST_F(HelpWindow, ReadsNothingOutsideItsFolder) {
    program.Write("tajne.htm", "sekret");
    // The picture is 40 pixels wide, so a page that had loaded it, by the relative or the absolute
    // path, would have an ideal width of at least 40.
    QImage(40, 40, QImage::Format_RGB32).save(program.Path("tajne.png"));
    program.Write("html/obraz.htm", "<img src='../tajne.png'><img src='" + program.Path("tajne.png").toUtf8() + "'>");
    PokazPomoc({}, "obraz.htm");
    EXPECT_LT(View().document()->idealWidth(), 40);

    // Three ways to name the file one level up: a relative path, the same with an encoded
    // backslash (%5C), and the absolute path.
    for (const QString& link : {QString("../tajne.htm"), QString("..%5Ctajne.htm"), program.Path("tajne.htm")}) {
        Follow(link);
        EXPECT_FALSE(View().toPlainText().contains("sekret")) << link.toStdString();
    }
}

TEST_F(HelpWindow, PrefersALooseFileAndSaysWhatIsMissing) {
    // In Windows-1250 the bytes A3 and B9 are "Ł" and "ą", so the expected text also proves the
    // decoding. The mixed case of the file name must not hide it from a request in lower case.
    program.Write("html/JakiForm.htm", "\xA3\xB9ka");
    PokazPomoc("vexa2000.hta", "jakiform.htm");
    EXPECT_EQ(View().toPlainText(), "Łąka");
    Follow("brak.htm");
    EXPECT_EQ(View().toPlainText(), "Nie znalazłem pliku BRAK.HTM");
    Follow("druk.pdf");
    EXPECT_EQ(View().toPlainText(), "Pobranie pliku jest możliwe bezpośrednio ze strony internetowej.");

    PokazPomoc("brak.hta", "index.htm");
    EXPECT_EQ(messages.Texts, QStringList{"Nie znalazłem pliku " + KatalogHtml() + "brak.hta"});
    // A missing archive gives a message and leaves no window, although one was open a moment
    // before.
    EXPECT_EQ(OknoPomocy(), nullptr);
}

TEST_F(HelpWindow, ShowsAPageBeyondWhatItLaysOutAsPlainTextAndSaysSo) {
    // The tags are opened and not closed, so the text stands in the innermost element: 60 openings
    // of the table give tables 60 deep.
    const auto nested = [](const char* opening, int depth) { return QByteArray(opening).repeated(depth) + "Krakow"; };
    // Three pages nest too deeply, one has a table of 1000 rows, and the last is a single
    // paragraph of about 300,000 characters without any nesting.
    const std::pair<const char*, QByteArray> pages[] = {
        {"tabele.htm", nested("<table><tr><td>", 60)},
        {"listy.htm", nested("<ul><li>", 1000)},
        {"wyroznienia.htm", nested("<b><i>", 1000)},
        {"komorki.htm", "<table>" + QByteArray("<tr><td>Krakow</td><td>b</td></tr>").repeated(1000) + "</table>"},
        {"dluga.htm", "<p>Krakow " + QByteArray("tekst ").repeated(50000) + "</p>"},
    };
    for (const auto& [page, html] : pages) {
        program.Write(QString("html/") + page, html);
        PokazPomoc({}, page);
        const QString text = View().toPlainText();
        EXPECT_TRUE(text.startsWith("Strona " + QString(page).toUpper() + " ")) << text.left(80).toStdString();
        EXPECT_TRUE(text.contains("Krakow")) << page;
        // A table is a child frame of the root frame, so an empty list means that none was laid
        // out.
        EXPECT_TRUE(View().document()->rootFrame()->childFrames().isEmpty()) << page;
    }

    // The help's own pages nest far less than this.
    program.Write("html/cztery.htm",
                  nested("<table><tr><td>", 4) + QByteArray("</td></tr></table>").repeated(4) + nested("<ul><li>", 30));
    PokazPomoc({}, "cztery.htm");
    // Just the outermost of the four tables hangs directly on the root frame. The inner ones are
    // frames within it, and lists are not frames.
    EXPECT_EQ(View().document()->rootFrame()->childFrames().size(), 1);
    EXPECT_FALSE(View().toPlainText().startsWith("Strona"));
}

TEST_F(HelpWindow, AnswersF1AlsoUnderAModalDialog) {
    UstawPomocKontekstowa(PokazPomocProgramu);
    QDialog dialog;
    QLineEdit field(&dialog);
    UstawKontekstPomocy(dialog, 905);
    // Modal but opened with show(), which returns at once, so the test can send the key itself.
    dialog.setModal(true);
    dialog.show();
    QTest::keyClick(&field, Qt::Key_F1);
    ASSERT_NE(OknoPomocy(), nullptr);
    EXPECT_EQ(View().Adres(), "OPCJE.HTM#KOLORY");
    EXPECT_EQ(OknoPomocy()->parent(), &dialog) << "or the dialog would block it";

    // A context without a topic falls back to the contents page, while context 1 gives just the
    // message.
    PokazPomocKontekstowa(12345);
    EXPECT_EQ(View().Adres(), "SPIS.HTM");
    PokazPomocKontekstowa(1);
    EXPECT_EQ(messages.Texts, QStringList{"Pomoc dla tej funkcji programu jest w opracowaniu"});
}

TEST_F(HelpWindow, HelpOnAQuestionAskedOverItLeavesTheQuestionAlive) {
    PokazPomoc("vexa2000.hta", "jakiform.htm");
    // The question is a child of the help window. Replacing that window for the new topic would
    // destroy the question too, and the QPointer would turn null.
    const QPointer question = new QDialog(OknoPomocy());
    question->open();
    PokazPomocProgramu(905);
    EXPECT_TRUE(question && question->isVisible());
    EXPECT_EQ(View().Adres(), "OPCJE.HTM#KOLORY");
}

TEST_F(HelpWindow, HelpOnAQuestionStandsBesideIt) {
    QDialog question;
    question.resize(400, 200);
    // Half of 400 by 200 is subtracted from the centre, so the question stands in the middle of
    // the screen with room around it for the help.
    question.move(question.screen()->availableGeometry().center() - QPoint(200, 100));
    question.open();
    PokazPomocProgramu(804);
    ASSERT_NE(OknoPomocy(), nullptr);
    EXPECT_TRUE(OknoPomocy()->isVisible());
    EXPECT_FALSE(OknoPomocy()->frameGeometry().intersects(question.frameGeometry()));
    EXPECT_TRUE(question.screen()->availableGeometry().contains(OknoPomocy()->frameGeometry()));
}

TEST_F(HelpWindow, ShowsTheInformationPagesModally) {
    program.Write("html/LIST1.HTM", "Szanowni");
    // Runs a command and returns "title: first line" of the window it opens. The callback fills
    // the local string while the command is still running; if no window opens, the result is
    // empty.
    const auto shownBy = [](const std::function<void()>& command) {
        QString shown;
        WhenOpened<TformHTML>([&](TformHTML& window) {
            shown = window.windowTitle() + ": " + window.Widok().toPlainText().section('\n', 0, 0);
        });
        command();
        return shown;
    };
    EXPECT_EQ(shownBy(PokazAdresy), "Adresy: Adresy");
    EXPECT_EQ(shownBy(PokazWarunki), "Warunki licencji: Warunki licencji");
    EXPECT_EQ(shownBy([] { PokazList("LIST1.HTM"); }), "List do przesyłki: Szanowni");
}

} // namespace
