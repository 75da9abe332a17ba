// The installed program on a real X server, worked by keyboard from an empty program directory to a printed return.

#include "platform/code_page.h"
#include "tests/support/printers.h"
#include "x_desktop.h"

#include <QFileInfo>
#include <gmock/gmock.h>

namespace {

constexpr char mainWindow[] = "Vexa `2000";
constexpr char messageBox[] = "Vexa '2000";

/// The forms' keys in the window menu, which begins with the slip of the start and the return.
enum Form { pitD = 5, pitO = 8 };

MATCHER_P(Says, text, "") {
    return arg.contains(text);
}

class Journey : public testing::Test {
protected:
    /// Leaves the keyboard in the open dialog.
    void Start() {
        desktop.Start(program.Path("VEXA2000"));
        desktop.WaitUntil("the author's page", [this] { return desktop.Shows("Od autora"); });
        // The edition page may have gone by itself, and then this key does nothing.
        desktop.WaitUntil("the edition page to go", [this] {
            desktop.Press("shift");
            return !desktop.Shows("Wersja");
        });
        Answer("Od autora", "Escape");
        desktop.WaitForFocus("Otw");
    }

    void Answer(const QString& window, const QString& keys) const {
        desktop.WaitForFocus(window);
        desktop.Press(keys);
    }

    void TurnTo(Form form) const { Answer(mainWindow, "alt+o " + QString::number(form)); }

    void Fill(int position, const QString& text) const {
        Answer(mainWindow, "ctrl+p");
        desktop.WaitForFocus("Idź do pola");
        desktop.Type(QString::number(position) + '\r');
        desktop.WaitForFocus(mainWindow);
        desktop.Type(text);
    }

    /// The lines that the program saved for a kind of form.
    QStringList Saved(const QString& module) const {
        return platform::FromCp1250(program.Read("DANE0001.OBS/rok2000/" + module + ".fri")).split("\r\n");
    }

    /// Answers the text of each page.
    QStringList PrintToPdf() const {
        const QString file = desktop.Home().Path("zeznanie.pdf");
        Answer(mainWindow, "ctrl+w");
        Answer(messageBox, "Return"); // the address is missing
        Answer("Wydruk formularza", "Return");
        desktop.WaitForFocus("Wydruk do pliku PDF");
        desktop.Type("zeznanie\r");
        desktop.WaitUntil("the printout", [&] { return QFileInfo::exists(file) && !desktop.Shows("Trwa"); });
        return desktop.Run("pdftotext", {"-layout", file, "-"}).split('\f', Qt::SkipEmptyParts);
    }

    InstalledProgram program;
    XDesktop desktop;
};

TEST_F(Journey, AJointReturnWithEveryAnnexIsFilledSavedReopenedAndPrinted) {
    using testing::AllOf;
    using testing::IsSupersetOf;

    Start();
    desktop.Press("Down Tab space"); // the first set, PIT-36
    // PIT/D, PIT/O, PIT/C and PIT/M of both, the taxpayer's NIP-1, the spouse's NIP-3, the slip.
    desktop.Type("\t \t \t \t \t \t \t \t\t\t \t \r");
    Fill(12, "Żółć-Przykładowy\tJan");
    Fill(24, "Przykładowa");
    Fill(50, "12*4000\t1000");
    Fill(54, "5000");
    Fill(92, "30000");
    Fill(96, "3000");
    Fill(142, "7000");
    TurnTo(pitO);
    Fill(12, "500");
    TurnTo(pitD);
    Fill(39, "10000"); // still in the editor when the set is saved
    desktop.Press("alt+p z");
    Answer(messageBox, "Return");
    Answer(mainWindow, "alt+p k");
    ASSERT_EQ(desktop.WaitForExit(), 0);

    // Income: 47 000 + 30 000 - 7000 - 500 - 10 000 = 59 500. Tax: 2 x (19 % of 29 750 - 493,32) = 2 x 5159,18.
    EXPECT_THAT(Saved("F_PIT36"), IsSupersetOf<QString>({"p12=Żółć-Przykładowy", "p179=59500,00", "p183=10318,36"}));
    EXPECT_THAT(Saved("F_PITO"), IsSupersetOf<QString>({"p4=Żółć-Przykładowy", "p7=Przykładowa", "p27=500,00"}));
    QStringList annexes;
    for (const char* module : {"F_PITC", "F_PITD", "F_PITM", "F_PITO", "F_NIP1", "F_NIP3", "F_BPW2"})
        annexes << Saved(module).filter("[PIT362000_z1_");
    EXPECT_EQ(annexes.size(), 9);

    Start();
    desktop.Press("Down Return");
    Fill(188, "2000");
    // Due: 10 318,36 - 2000 of health insurance = 8318,36, to the nearest ten groszy 8318,40, of which the advances
    // were 5000 + 3000.
    EXPECT_THAT(PrintToPdf(),
                testing::ElementsAre(AllOf(Says("Żółć-Przykładowy"), Says("Przykładowa")),
                                     AllOf(Says("48000,00"), Says("47000,00")), Says("10000,00"),
                                     AllOf(Says("10318,36"), Says(" 8318,36"), Says(" 8318,40"), Says(" 318,40"))));

    Answer(mainWindow, "alt+p k");
    Answer(messageBox, "Return"); // saves the set
    ASSERT_EQ(desktop.WaitForExit(), 0);
    EXPECT_THAT(Saved("F_PIT36"), IsSupersetOf<QString>({"p200=318,40", "bylWydruk=1"}));
    EXPECT_THAT(Saved("F_BPW2"), testing::Contains(Says("=318,40")));
}

} // namespace
