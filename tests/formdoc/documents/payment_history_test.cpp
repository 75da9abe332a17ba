/*
 * Checks the procedures that run after a payment document is read or saved and keep a line about
 * it in the index. A test fills an open document, gives it the form name the procedure expects,
 * calls the procedure by name and reads the index section back.
 */
#include "fixture_program.h"

#include "formdoc/program/listy_procedur.h"
#include "formdoc/zapis/spis_dokumentow.h"

#include <map>

using testing::IsEmpty;

namespace {

/// No payment order of these kinds ships, so a document of another form bears their names.
class PaymentHistory : public FixtureProgram {
protected:
    // Fields that are not named keep their text from an earlier call, and the tests build on that.
    void Fill(const QString& form, const std::map<int, QString>& values) {
        order.NazwaFormularza = form;
        for (const auto& [field, text] : values)
            order.UstawWartosc(IdPola(field), text);
    }

    void Read() { ProcPoOdczycie().Znajdz("Prz_1_PoOdczycie")(order, index); }
    void Save(const QString& procedure = "Prz_1_PoZapisie") { ProcPoZapisie().Znajdz(procedure)(order, index); }
    QString Line(const QString& section) { return index.ReadString(section, order.KluczFormularza); }

    TFormularz& order = Open();
    TSpisDokumentow index{folder.Path()};
};

TEST_F(PaymentHistory, AnOrderIsListedOnceUnderItsLatestKey) {
    Fill("F_PRZELEW", {{3, "Odbiorca"}, {8, "1 234,50"}, {5, "pierwsza\r\ndruga"}, {1, "za\r\nprąd"}});
    Save();
    EXPECT_EQ(Line("F_PRZELEW_"), "");

    Fill("F_PRZELEW", {{9, "A/1"}});
    Save();
    // The amount gets a decimal point and loses its space, only the first line of field 5 is kept,
    // and the line break in field 1 becomes two spaces.
    const QString line = "Odbiorca\t1234.50\tpierwsza\tza  prąd";
    EXPECT_EQ(Line("F_PRZELEW_A/1"), line);

    // The section name takes the first 10 of these 13 characters, and the line under A/1 must
    // disappear.
    Fill("F_PRZELEW", {{9, "1234567890abc"}});
    Save();
    EXPECT_EQ(Line("F_PRZELEW_A/1"), "");
    EXPECT_EQ(Line("F_PRZELEW_1234567890"), line);
}

TEST_F(PaymentHistory, AContributionMovesToTheDayOfItsLastSave) {
    Fill("F_ZUSPRZ", {{4, "000"}, {3, "7"}, {5, "składka"}});
    index.WriteString("F_ZUSPRZ_05-03-2001", order.KluczFormularza, "earlier");
    order.CzasZapisu = "20010305120000";
    // Read has to run while the document still bears the old time; the save then moves the line
    // from 05-03 to 07-03.
    Read();
    order.CzasZapisu = "20010307080000";
    Save();
    EXPECT_EQ(Line("F_ZUSPRZ_05-03-2001"), "");
    EXPECT_EQ(Line("F_ZUSPRZ_07-03-2001"), "000\t7.00\t" + order.OpisZModulu() + "\tskładka");
}

TEST_F(PaymentHistory, OfSlipsOnlyTransfersAreListed) {
    Fill("BPW2_A4", {{6, "001"}, {23, "30-04-2001"}, {8, "000"}, {7, "12,5"}, {9, "Jan"}, {10, "Łódź"}});
    Save("BPW_1_PoZapisie");
    EXPECT_THAT(index.ReadSection("BP_A4_30-04-2001"), IsEmpty());

    // Only field 6 differs from the first attempt: "001" is not listed, "01" is.
    Fill("BPW2_A4", {{6, "01"}});
    Save("BPW_1_PoZapisie");
    EXPECT_EQ(Line("BP_A4_30-04-2001"), "000\t12.50\t" + order.OpisZModulu() + "\tJan Łódź");
}

} // namespace
