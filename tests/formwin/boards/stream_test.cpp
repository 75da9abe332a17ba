/*
 * Checks how board streams are read and which boards come of them, using streams that small
 * helpers put together byte by byte. The helpers nest: Text writes names and strings, properties
 * and children are concatenated into Component, and Board adds the signature and the root class.
 * The first tests look at the values and controls that come out. The DamagedStream tests spoil a
 * stream and expect the usual message or EBladPlanszy.
 */
#include "boards_fixture.h"
#include "contract/modul.h"
#include "formwin/boards/strumien.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <gmock/gmock.h>

namespace {

// Streams are put together by hand here, so that the reader is not checked against the modules' writer alone.

QByteArray Text(const QByteArray& bytes) {
    // The length takes one byte, so a text may have 255 bytes at most: Text("alTop") is 5 followed
    // by the five letters, and an empty text is a single zero.
    return static_cast<char>(bytes.size()) + bytes;
}

QByteArray TextProperty(const char* name, const QByteArray& value) {
    return Text(name) + '\6' + Text(value);
}

QByteArray ByteProperty(const char* name, char value) {
    return Text(name) + '\2' + value;
}

QByteArray Component(const char* type, const QByteArray& properties = {}, const QByteArray& children = {}) {
    // The empty text is the component's own name. Both zeros are needed even with nothing before
    // them: the first ends the properties, the second the children, so a bare Component("U") is 1,
    // 'U', 0, 0, 0.
    return Text(type) + Text("") + properties + '\0' + children + '\0';
}

QByteArray Board(const QByteArray& children) {
    return "TPF0" + Component("TForm_planszeFormul_res", {}, children);
}

std::unique_ptr<Tform_planszeFormul_res> Build(const QByteArray& stream) {
    return std::make_unique<Tform_planszeFormul_res>(stream, [](quint16) { return false; });
}

TEST(Stream, GivesEveryTypeOfValue) {
    // Numbers of several bytes are signed and have their lowest byte first: 31 F8 is 0xF831, that
    // is 63537 - 65536 = -1999. The set in H.I ends with an empty text, while the list in J ends
    // with a zero in place of a value's type, so its own empty string does not end it.
    const QByteArray properties = ByteProperty("A", -11) + Text("B") + "\3\x31\xF8" + Text("C") + "\4\1\2\3\4" +
                                  TextProperty("D", "\xBF\xF3\xB3w") + Text("E") + '\7' + Text("alTop") + Text("F") +
                                  '\x8' + Text("G") + '\x9' + Text("H.I") + '\xB' + Text("x") + Text("y") + '\0' +
                                  Text("J") + "\1\6" + Text("p") + '\6' + Text("") + '\0';
    const tOpisKomponentu read = CzytajStrumienPlansz("TPF0" + Component("T", properties, Component("U")));
    EXPECT_EQ(read.Liczba("A"), -11);
    EXPECT_EQ(read.Liczba("B"), -1999);
    EXPECT_EQ(read.Liczba<int>("C"), 0x04030201);
    EXPECT_EQ(read.Tekst("D"), "żółw");
    EXPECT_EQ(read.Tekst("e"), "alTop");
    EXPECT_FALSE(read.Flaga("F", true));
    EXPECT_TRUE(read.Flaga("G", false));
    EXPECT_EQ(read.Teksty("H.I"), QStringList({"x", "y"}));
    EXPECT_EQ(read.Teksty("J"), QStringList({"p", ""}));
    ASSERT_EQ(read.Dzieci.size(), 1U);
    EXPECT_EQ(read.Dzieci[0].Klasa, "U");
}

TEST(Stream, MakesTheControlsThatNoFormUses) {
    const QByteArray first = Component("TLabel_f", TextProperty("C1", "one ") + TextProperty("C2", "two")) +
                             Component("TBitBtn_f", TextProperty("ZakladkaPomocy", "WZP")) + Component("TEdit_f");
    const QByteArray second =
        Component("TGroupBox_f", {}, Component("TRadioButton_f", ByteProperty("nrP", 6) + ByteProperty("NrPrz", 2)));
    const QByteArray pages = Component("TTabPage", {}, first) + Component("TTabPage", {}, second);
    const auto board = Build(Board(Component("TTabbedNotebook_f", ByteProperty("InitPageIndex", 1), pages)));

    EXPECT_EQ(board->findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(board->findChild<QLabel*>()->text(), "one two");
    ASSERT_EQ(board->Pola().size(), 1U);
    EXPECT_EQ(board->Pola()[0]->NrPrz(), 2);
    const QSignalSpy help(board.get(), &Tform_planszeFormul_res::Pomoc);
    board->findChild<QPushButton*>()->click();
    EXPECT_EQ(help.value(0).value(0), "WZP");

    // Pages count from 0, so with two pages index 2 names none and the first page is shown.
    const auto beyond = Build(Board(Component("TTabbedNotebook_f", ByteProperty("InitPageIndex", 2), pages)));
    EXPECT_EQ(beyond->findChild<QTabWidget*>()->currentIndex(), 0);
}

using DamagedStream = BoardsFixture;

TEST_F(DamagedStream, GivesItsMessageAndChangesNothing) {
    Form = OpenForm();
    const QByteArray good = Form.Document().Modul().Zasob(zasobPlansz);
    const QByteArray openPanel = Text("TPanel_f") + Text("") + '\0';
    // The last four are properly closed, so it is their depth, number or size that must be
    // refused: 50000 open panels get 50000 zeros, and the huge label has 500000 properties of 7
    // bytes, 3.5 million bytes in all.
    const std::pair<const char*, QByteArray> cases[] = {
        {"signature", "TPF1" + good.mid(4)},
        {"cut", good.chopped(1)},
        {"trailing bytes", good + 'x'},
        {"root class", "TPF0" + Component("TPanel_f")},
        {"unknown class", Board(Component("TEdit_f") + Component("TMemo"))},
        {"type of value", Board(Component("TLabel_f", Text("Left") + '\5'))},
        {"text for a number", Board(Component("TEdit_f", TextProperty("nrP", "44")))},
        {"negative field", Board(Component("TEdit_f", ByteProperty("nrP", -1)))},
        {"missing notebook", Board(Component("TTabSet95_f", TextProperty("Notebook", "none")))},
        {"deep components", Board(openPanel.repeated(50000) + QByteArray(50000, 0))},
        {"deep lists", Board(Component("TLabel_f", Text("X") + QByteArray(400000, 1) + QByteArray(400000, 0)))},
        {"many components", Board(Component("TEdit_f").repeated(50000))},
        {"huge", Board(Component("TLabel_f", ByteProperty("Left", 1).repeated(500000)))},
    };
    Form.Document().Dane().Zmieniony = false;
    for (const auto& [name, stream] : cases) {
        SCOPED_TRACE(name);
        Messages.Texts.clear();
        OtworzPlansze(Form.Window(), stream);
        EXPECT_EQ(Messages.Texts, QStringList("Błąd tworzenia planszy.\r\n"
                                              "Zamknij inne plansze oraz okna programu i spróbuj jeszcze raz."));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Boards()));
        EXPECT_EQ(Boards().findChild<QLabel*>()->text(), "Brak definicji planszy");
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Return);
        Boards().close();
    }
    EXPECT_FALSE(Form.Document().Dane().Zmieniony);
}

TEST_F(DamagedStream, WithAnyByteChangedIsRefusedOrShown) {
    const QByteArray good = OpenForm("F_PITC", "boards").Document().Modul().Zasob(zasobPlansz);
    QRandomGenerator random(1);
    int refused = 0;
    constexpr int trials = 300;
    for (int trial = 0; trial < trials; ++trial) {
        QByteArray stream = good;
        stream[random.bounded(stream.size())] = static_cast<char>(random.generate());
        try {
            // Painting is part of the trial: a board that is accepted must also draw itself. An
            // exception other than EBladPlanszy leaves the loop and fails the test.
            Build(stream)->grab();
        } catch (const EBladPlanszy&) {
            ++refused;
        }
    }
    // A reader that refused everything, or took everything, would pass the loop; the two bounds
    // rule that out.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, trials);
}

} // namespace
