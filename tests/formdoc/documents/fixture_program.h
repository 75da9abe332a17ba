/*
 * Gives each test a temporary folder with three form modules and a program environment running on
 * it; tests open sets through Open and reach annexes through the first set in the list.
 */
#pragma once

#include "formdoc/program/katalogi.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/running_program.h"

#include <QFile>
#include <gmock/gmock.h>

/// A program directory that holds only the forms of fixture/.
class FixtureProgram : public testing::Test {
protected:
    FixtureProgram() {
        for (const QString form : {"return", "annex", "older"})
            QFile::copy(BuildPath("tests/formdoc/documents/" + form + ".F_I"), folder.Path(form + ".F_I"));
        Restart();
    }

    // References to documents from before the call must be fetched again, as the environment they
    // lived in is replaced.
    void Restart() {
        environment_.reset();
        environment_.emplace(folder.Path());
    }

    static TFormularz& Open(const QStringList& annexes = {}) {
        const TZestawFormul* set = OtworzZestaw({.Zeznanie = "PIT28", .Zalaczniki = annexes});
        if (!set)
            throw std::runtime_error("the set did not open");
        return *set->Glowny();
    }

    static TFormularz& Annex(const QString& alias) { return *ListaZestawow().first()->Dokument(alias); }

    /// The name, within the folder, of a file of the tax year.
    static QString YearFile(const QString& name) { return "DANE0001.OBS/rok2000/" + name; }

    // Declared before environment_, so it is destroyed after it and the folder outlasts the
    // program.
    TempFolder folder;
    MessageLog boxes;

private:
    std::optional<TSrodowisko> environment_;
};
