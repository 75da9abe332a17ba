/*
 * Helpers for tests that work in a dialog: controls are found by object name, typed into and
 * accepted, while SettingsTest opens the dialog and makes sure that it is closed again. The work
 * is registered first and runs once the dialog is shown.
 */
#pragma once

#include "formdoc/dokument/custom_formul.h"
#include "formwin/okno_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

/// By its object name; throws when there is none.
template <class Control = QWidget>
Control& Find(const QObject& window, const QString& name) {
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::runtime_error("no control " + name.toStdString());
}

inline QString Text(const QDialog& dialog, const QString& edit) {
    return Find<QLineEdit>(dialog, edit).text();
}

inline void TypeOver(const QDialog& dialog, const QString& name, const QString& text) {
    auto& edit = Find<QLineEdit>(dialog, name);
    edit.selectAll();
    // Deleting first lets an empty text clear the edit, since keyClicks() would then type nothing.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

inline void Accept(const QDialog& dialog) {
    // Direct children only, so the button box of a dialog opened from this one is not taken by
    // mistake.
    dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)->button(QDialogButtonBox::Ok)->click();
}

class SettingsTest : public FormWindowTest {
protected:
    /// Has `work` done in the dialog that `open` shows. One that it leaves open is cancelled.
    void InDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& work) {
        bool opened = false;
        // Must come before open(), which may not return until the dialog is closed.
        InNextDialog([&](QDialog& dialog) {
            opened = true;
            work(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        open();
        if (!opened)
            throw std::runtime_error("no dialog was opened");
        Settle();
    }

    void InCommand(const FormDriver& form, const QString& command, const std::function<void(QDialog&)>& work) {
        InDialog([&] { Find<QAction>(form.Window(), command).trigger(); }, work);
    }
};
