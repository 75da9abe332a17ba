#pragma once

#include "formdoc/program/srodowisko.h"
#include "formwin/okna_formularzy.h"
#include "tests/formwin/support/form_driver.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <QMainWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QDialog;

/// An installed program whose main window is a bare, active frame with the menus "&Pliki" and "&Okna".
class FormWindowTest : public testing::Test {
protected:
    FormWindowTest();
    ~FormWindowTest() override;

    /// A document of its own, in no set, as it was last saved under that key.
    FormDriver OpenForm(const QString& module = "F_PIT37", const QString& key = "PIT372000_z1",
                        tFlagiOkna flags = tFlagaOkna::Mdi);
    /// Opens the first set as the open dialog does; answers the return's window, then the annexes'.
    QList<FormDriver> OpenSet(const QString& taxReturn, const QStringList& annexes = {});

    /// Has `work` done in the next modal dialog, which it must close.
    void InNextDialog(std::function<void(QDialog&)> work);

    InstalledProgram Program;
    MessageLog Messages;
    TSrodowisko Environment{Program.Path()};
    std::unique_ptr<QMainWindow> Frame;
};
