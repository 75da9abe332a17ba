/*
 * Gives the board tests one form's boards window and short ways to find, read and fill its
 * controls. OpenBoards() has to come first, since it sets Form, through which the other helpers
 * reach the window. They look the controls up anew at each call and keep no pointers.
 */
#pragma once

#include "formdoc/dokument/custom_formul.h"
#include "formwin/boards/kontrolki_pol.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/boards/plansza.h"
#include "formwin/okno_formularza.h"
#include "tests/formwin/support/form_window_test.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <stdexcept>

/// Works on the boards of one form.
class BoardsFixture : public FormWindowTest {
protected:
    void OpenBoards(const FormDriver& form) {
        Form = form;
        Form.Window().Aktywuj();
        Settle();
        // The shortcut goes to the form's window, which therefore has to be active by now.
        PressKey(Qt::CTRL | Qt::Key_E);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Boards()));
    }

    Tform_planszeFormul& Boards() const {
        if (Tform_planszeFormul* boards = PlanszeOkna(&Form.Window()))
            return *boards;
        throw std::logic_error("the boards are not open");
    }
    const std::vector<TKontrolkaPola*>& Controls() const { return Boards().Plansza()->Pola(); }
    QTabBar& Tabs() const { return *Boards().findChild<QTabBar*>(); }

    /// Null when there is none.
    QWidget* Control(int field, int box = 0) const {
        for (const TKontrolkaPola* control : Controls())
            if (control->Klucz().Pole == field && control->NrPrz() == box)
                return &control->Kontrolka();
        return nullptr;
    }

    QString Shown(int field) const {
        // The pointer cast yields null for another type, while the reference cast below throws
        // std::bad_cast, as it would for a tick box.
        if (const auto* edit = dynamic_cast<TEdit_f*>(Control(field)))
            return edit->Tekst();
        return dynamic_cast<TMemo_f&>(*Control(field)).Tekst();
    }

    /// Presses Tab until the control has the keyboard.
    void TabTo(int field, int box = 0, QKeyCombination key = Qt::Key_Tab) const {
        for (size_t presses = 0; QApplication::focusWidget() != Control(field, box); ++presses) {
            // Stops an endless walk: with 3 controls it throws after 4 presses that missed.
            if (presses > Controls().size())
                throw std::runtime_error("Tab does not reach field " + std::to_string(field));
            PressKey(key);
        }
    }

    void Fill(int field, const QString& text) const {
        TabTo(field);
        TypeText(text);
    }

    FormDriver Form;
};
