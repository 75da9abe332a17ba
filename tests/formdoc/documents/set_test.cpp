/*
 * Drives whole sets of a return and its annexes as a person would: Open brings the set to the
 * named annexes, Type enters a text, and Value and Messages read back what the calculation made of
 * it. Field 4 of the return is the income. Field 2 of an annex asks for a deduction, which its
 * field 3 grants up to that income, and fields 6, 7 and 8 of the return follow as deductions,
 * remainder and tax. Restart stands between saving and opening again, and the tests then fetch
 * their forms anew.
 */
#include "fixture_program.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/zestaw/zaleznosci.h"
#include "formdoc/zestaw/zapis_zestawu.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Set = FixtureProgram;

// A's 800 is cut to the 500 of field 4. When A is typed first the limit is still 0, so its
// deduction has to grow once the income arrives. The remainder is 2000 less 600, that is 1400,
// which the higher rate doubles to 2800.
TEST_F(Set, ResultsDoNotDependOnTheOrderOfTyping) {
    struct Entry {
        QString Alias;
        int Field;
        QString Text;
    };
    const QList<Entry> entries{{"F_PIT28", 4, "500"}, {"F_PIT28", 20, "1500"}, {"A", 2, "800"}, {"B", 2, "100"}};
    // Must start sorted: next_permutation reports found until it has passed the last order, so
    // only then are all 24 tried.
    std::array order{0, 1, 2, 3};
    do {
        const TFormularz& main = Open({"A", "B"});
        for (const int index : order)
            Type(Annex(entries[index].Alias), entries[index].Field, entries[index].Text);
        // 500 + 1500 less the deductions of 500 and 100, at the higher rate
        EXPECT_EQ(Value(main, 8), "2800");
        EXPECT_THAT(Messages(main), IsEmpty());
        EXPECT_THAT(Messages(Annex("A")), ElementsAre("cut to 500"));
        EXPECT_THAT(Messages(Annex("B")), IsEmpty());
        // The second text has to follow the final 500, not an amount that the deduction passed
        // through on the way.
        EXPECT_EQ(Annex("A").Dane().DajTekstPokazywany(IdPola(3)), "500--");
        // Frees the set so that the next order starts from empty fields; main is fetched again at
        // the top of the loop.
        ZwolnijZestawyIFormularze();
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(Set, ANameReachesEveryMemberFromWhereverItIsTyped) {
    Open({"A", "B"});
    const QStringList aliases{"F_PIT28", "A", "B"};
    for (const QString name : {"Żaneta", "", "0"}) {
        for (const QString& typedIn : aliases) {
            // A long name gets the alias added, so each typing is a real change. The empty text
            // must clear the name in all three forms, and 0 must stay a text instead of being
            // taken for an empty amount.
            const QString text = name.size() > 1 ? name + typedIn : name;
            Type(Annex(typedIn), 1, text);
            for (const QString& alias : aliases)
                EXPECT_EQ(Value(Annex(alias), 1), text) << "typed in " << typedIn.toStdString();
        }
    }
}

TEST_F(Set, AnAmountTypedOverAResultStaysUntilTheResultChanges) {
    Type(Open(), 4, "100");
    Type(Open(), 7, "90");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Open()));
    Restart();

    TFormularz& main = Open();
    // Opening alone must not mark the return as changed, although field 7 holds 90 where the
    // calculation gives 100.
    EXPECT_FALSE(main.Dane().Zmieniony);
    Type(main, 1, "a name");
    // An annex that joins without a deduction leaves the result of field 7 at 100, so the typed 90
    // stays and is only reported.
    Open({"A"});
    EXPECT_EQ(Value(main, 8), "90");
    EXPECT_THAT(Messages(main), ElementsAre("7 should be 100"));

    // 100 less 30 is a new result, so 70 replaces the typed 90 and the message goes with it.
    Type(Annex("A"), 2, "30");
    EXPECT_EQ(Value(main, 8), "70");
    EXPECT_THAT(Messages(main), IsEmpty());
}

TEST_F(Set, ASavedSetOpensWithTodaysResultsAndKeepsOnlyWhatItRecordsAsTyped) {
    // A pointer, because reopen has to aim it at the form of each new start.
    TFormularz* main = &Open({"A"});
    Type(*main, 4, "100");
    Type(Annex("A"), 2, "30");
    // 100 less the deduction of 30, at the rate of 1, is 70; the person puts 55 over it
    Type(*main, 8, "55");
    ASSERT_TRUE(ZapiszFormularzIZestaw(main));
    const QString mainSection = main->KluczFormularza;
    const QString annexSection = Annex("A").KluczFormularza;
    const auto reopen = [&](const QString& file, const std::function<void(TIniFile&)>& change) {
        {
            // The inner block writes the base and lets go of it before Restart, so the next
            // opening reads the changed file.
            TIniFile base(folder.Path(YearFile(file)));
            change(base);
            ASSERT_TRUE(base.UpdateFile());
        }
        Restart();
        main = &Open({"A"});
    };

    reopen("return.fri", [](TIniFile&) {});
    EXPECT_EQ(Value(*main, 8), "55");
    EXPECT_FALSE(main->Dane().Zmieniony);

    // A base that does not say that 55 was typed gets the result.
    reopen("return.fri", [&](TIniFile& base) { base.EraseSection("nadp_" + mainSection); });
    EXPECT_EQ(Value(*main, 8), "70");

    // 100 less 40 is 60
    reopen("annex.fri", [&](TIniFile& base) { base.WriteString(annexSection, "p2", "40"); });
    // Only field 2 of the annex was rewritten in its base; the amounts that follow from it are
    // calculated afresh at opening.
    EXPECT_EQ(Value(Annex("A"), 3), "40");
    EXPECT_EQ(Value(*main, 7), "60");
    EXPECT_EQ(Value(*main, 8), "60");

    // Alone, the annex has no income to deduct from.
    TFormularz& annex = Annex("A");
    // The annex outlives its leaving the set and is calculated alone, with a limit of 0, while the
    // return loses the deduction and goes back to 100.
    ListaZestawow().first()->OdlaczOdZestawu(annex);
    EXPECT_EQ(Value(annex, 3), ""); // an amount of 0 is left empty
    EXPECT_THAT(Messages(annex), ElementsAre("cut to 0"));
    EXPECT_EQ(Value(*main, 8), "100");
}

TEST_F(Set, OpeningNamesEachStoredAmountThatItChangesAndNothingElse) {
    TFormularz* main = &Open({"A"});
    Type(*main, 4, "100");
    Type(Annex("A"), 2, "30");
    ASSERT_TRUE(ZapiszFormularzIZestaw(main));
    const QString section = main->KluczFormularza;
    Restart();
    main = &Open({"A"});
    // A plain save and reopening brings no messages, so those further down come from the edited
    // amounts.
    EXPECT_EQ(Value(*main, 8), "70");
    EXPECT_THAT(Messages(*main), IsEmpty());

    // A base of an earlier release kept 55 over the tax without saying that it was typed, and an older base of the
    // annex a deduction that today's rule no longer gives. 100 less 30 is 70.
    {
        TIniFile base(folder.Path(YearFile("return.fri")));
        // Only fields 8 and 6 are rewritten. Field 7 keeps its stored 70, which the calculation
        // gives again, and so it is not named.
        base.WriteString(section, "p8", "55");
        base.WriteString(section, "p6", "20");
        ASSERT_TRUE(base.UpdateFile());
    }
    Restart();
    main = &Open({"A"});
    EXPECT_EQ(Value(*main, 8), "70");
    const tRodzajKomunikatu information = tRodzajKomunikatu::Informacja;
    // Whole records are compared, since the field and the kind of each message matter as well as
    // its text.
    EXPECT_THAT(
        main->Komunikaty,
        ElementsAre(TRBledu{"Przy otwarciu przeliczono poz.6: zapisana kwota 20,00\u00a0zł, obecnie 30,00\u00a0zł.",
                            IdPola(6), information},
                    TRBledu{"Przy otwarciu przeliczono poz.8: zapisana kwota 55,00\u00a0zł, obecnie 70,00\u00a0zł.",
                            IdPola(8), information}));
    EXPECT_THAT(Messages(Annex("A")), IsEmpty());

    // Only once: the next calculation has nothing to say.
    Type(*main, 1, "a name");
    EXPECT_THAT(Messages(*main), IsEmpty());
}

TEST_F(Set, ATotalTypedAheadOfItsPartsDoesNotHideThem) {
    const TFormularz& main = Open({"A"});
    // Field 6 gets its 40 while field 5 is still empty, and field 5 the same 40 afterwards. The
    // return must show 40, neither doubled nor left empty by that order.
    Type(Annex("A"), 6, "40");
    Type(Annex("A"), 5, "40");
    EXPECT_EQ(Value(main, 9), "40");
}

TEST_F(Set, AnAnnexComesAndGoesWithAllThatDependsOnIt) {
    TFormularz& main = Open();
    Type(main, 1, "Nowak");
    Type(main, 4, "100");
    // On an open set, Open adds the annexes named and takes away those that are not. Field 2 of
    // the return counts them: 2, then 1, then empty instead of 0.
    Open({"A", "B"});
    EXPECT_EQ(Value(main, 1), "Nowak");
    EXPECT_EQ(Value(main, 2), "2");
    EXPECT_EQ(Value(Annex("B"), 1), "Nowak");
    EXPECT_EQ(Annex("B").DajOpis(), "Second [do PIT-28(7) : A - Zestaw 1 ]");
    EXPECT_EQ(TekstDoEdycji(Annex("B"), IdPola(7)), "2+3");

    Type(Annex("A"), 2, "30");
    Type(Annex("B"), 2, "20");
    Open({"B"});
    EXPECT_EQ(Value(main, 2), "1");
    EXPECT_EQ(Value(main, 8), "80");

    // Cleared so that the mark found below can only come from the departure of B.
    main.Dane().Zmieniony = false;
    Open();
    EXPECT_EQ(Value(main, 1), "Nowak");
    EXPECT_EQ(Value(main, 2), "");
    EXPECT_EQ(Value(main, 8), "100");
    EXPECT_TRUE(main.Dane().Zmieniony);
    EXPECT_THAT(ListaFormularzy(), ElementsAre(&main));
}

TEST_F(Set, ASavedAnnexThatComesBackFollowsTheReturn) {
    TFormularz& main = Open({"A"});
    Type(main, 1, "Old");
    Type(main, 4, "100");
    Type(Annex("A"), 2, "80");
    ASSERT_TRUE(ZapiszFormularzIZestaw(&main));
    Open();
    Type(main, 1, "New");
    Type(main, 4, "50");

    // A comes back from its base with the name Old and a deduction granted under an income of 100.
    // The return's New wins over the stored name, the 80 stays as typed, and the deduction is cut
    // to the present 50.
    Open({"A"});
    EXPECT_EQ(Value(main, 1), "New");
    EXPECT_EQ(Value(Annex("A"), 2), "80");
    EXPECT_EQ(Value(main, 6), "50");
}

TEST_F(Set, WhatIsMissingIsReportedFromTheCheckUntilItIsDismissed) {
    TFormularz& main = Open({"A"});
    main.SprawdzPrzedWydrukiem();
    // Typing in the annex sets off another calculation, which the message has to survive.
    Type(Annex("A"), 4, "1");
    EXPECT_THAT(Messages(main), ElementsAre("no name"));
    main.UstawFlageDokumentu(false);
    Type(Annex("A"), 4, "2");
    EXPECT_THAT(Messages(main), IsEmpty());
}

TEST_F(Set, ARangeLeavesWhatLiesBeforeItAndACheckRenewsOnlySecondTexts) {
    TFormularz& main = Open({"A"});
    // Nothing typed would give 999, so the range from field 8 onwards empties it, while field 5
    // lies before the range and keeps its 1.
    main.UstawWartosc(IdPola(5), "1");
    main.UstawWartosc(IdPola(8), "999");
    EXPECT_TRUE(main.ObliczZakres(zadnePole, IdPola(8), false));
    EXPECT_EQ(Value(main, 5), "1");
    EXPECT_EQ(Value(main, 8), "");

    Annex("A").UstawWartosc(IdPola(3), "7");
    // The check renews the second text to match the 7 and leaves the value alone. It answers true
    // when it renewed something, hence false the second time.
    EXPECT_TRUE(Annex("A").KontrolujCaly(zadnePole));
    EXPECT_EQ(Annex("A").Dane().DajTekstPokazywany(IdPola(3)), "7--");
    EXPECT_FALSE(Annex("A").KontrolujCaly(zadnePole));
}

TEST_F(Set, StaysUsableAfterAnExceptionInAnUpdate) {
    TFormularz& main = Open({"A"});
    Type(Annex("A"), 2, "30");
    // An income of 10 raises the annex's deduction from 0 to 10, so the listener throws out of the
    // annex's store in the middle of the return's update.
    const QMetaObject::Connection listener = QObject::connect(&Annex("A").Dane(), &tDaneFormul::ZmianaWartosci,
                                                              [] { throw std::runtime_error("listener"); });
    EXPECT_THROW(Type(main, 4, "10"), std::runtime_error);
    // Has to go before the next typing, which changes the annex again and would throw once more.
    QObject::disconnect(listener);

    Type(main, 4, "100");
    EXPECT_EQ(Value(main, 8), "70");
    EXPECT_EQ(main.Zagniezdzenie(), 0);
}

TEST_F(Set, AnotherSetOpensOnlyWhenThisOneAgreesToClose) {
    ASSERT_TRUE(ZapiszFormularzIZestaw(&Open({"B"})));
    const tWyborZestawu second{.Numer = 2, .Zeznanie = "PIT28", .Zalaczniki = {"A"}, .Pit11 = true};
    // A refusal from Zamknij gives nullptr and leaves set 1 open. The later call passes only
    // Otworz, which hears of the return first and then of its annex.
    EXPECT_EQ(OtworzZestaw(second, {.Zamknij = [](TFormularz&) { return false; }}), nullptr);
    EXPECT_EQ(NumerZestawu(*ListaZestawow().first()), 1);

    QStringList windows;
    const auto open = [&](TFormularz& document) { windows << document.KluczFormularza; };
    TZestawFormul* opened = OtworzZestaw(second, {.Otworz = open});
    ASSERT_NE(opened, nullptr);
    EXPECT_THAT(windows, ElementsAre("PIT282000_z2", "PIT282000_z2_A"));
    EXPECT_EQ(ListaFormularzy().size(), 2);
    ASSERT_TRUE(ZapiszFormularzIZestaw(opened->Glowny()));

    Restart();
    // The choices are read back after the restart without opening either set; number 3 was never
    // saved and answers with an empty text.
    EXPECT_THAT(DajWyborZestawu(1, "PIT28").Zalaczniki, ElementsAre("B"));
    EXPECT_TRUE(DajWyborZestawu(2, ZeznanieZestawu(2)).Pit11);
    EXPECT_EQ(ZeznanieZestawu(2), "PIT28");
    EXPECT_EQ(ZeznanieZestawu(3), "");
}

TEST_F(Set, DependencyLinesNameRangesOrSayWhatIsWrong) {
    TFormularz* const main = &Open();
    TZaleznosci dependencies;
    // Dependent fields stand left of the equals sign, the alias and the fields they depend on
    // right of it. The P is optional, the case of the alias does not matter, and the single 15
    // becomes the range 15 to 15.
    dependencies.Dodaj(*main, "10..12,P15=pito.P20..P21");
    EXPECT_THAT(dependencies.Cele("PITO", 21),
                ElementsAre(tCelZaleznosci{main, {10, 12}}, tCelZaleznosci{main, {15, 15}}));
    EXPECT_THAT(dependencies.Cele("PITO", 22), IsEmpty());

    // ThrowsMessage runs the callable later, when the parameter is gone, so the line is captured
    // by value.
    const auto adding = [&](const char* line) { return [=, &dependencies] { dependencies.Dodaj(*main, line); }; };
    using testing::ThrowsMessage;
    EXPECT_THAT(adding("1=PITO"), ThrowsMessage<std::runtime_error>("Brak aliasu w zależnościach F_PIT28"));
    // In turn: no number on the left, no field after the dot, and one dot too many. A line with no
    // dot at all is reported as lacking its alias.
    for (const char* line : {"x=PITO.1", "1.=PITO.1", "1=PITO.1.2"})
        EXPECT_THAT(adding(line), ThrowsMessage<std::runtime_error>("Błąd w składni zależności F_PIT28"));
}

} // namespace
