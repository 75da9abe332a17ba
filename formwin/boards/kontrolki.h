#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

struct tOpisKomponentu;

// The controls of a board that stand for no field.

using TButton_f = QPushButton;
using TBitBtn_f = QPushButton;
using TSpeedButton_f = QToolButton;
using TTabSet_f = QTabBar;
using TTabSet95_f = QTabBar;
using TTabbedNotebook_f = QTabWidget;
using TGroupBox_f = QGroupBox;

class TPanel_f : public QFrame {
public:
    TPanel_f(const tOpisKomponentu& opis, QWidget* rodzic);
};

/// Its buttons are bound to no field.
class TRadioGroup_f : public QGroupBox {
public:
    TRadioGroup_f(const tOpisKomponentu& opis, QWidget* rodzic);
};

/// Wraps within its place, since the stream cannot know the desktop's font.
class TLabel_f : public QLabel {
public:
    /// Its font is set off from the board's, which is given.
    TLabel_f(const tOpisKomponentu& opis, const QFont& czcionkaPlanszy);
};

/// A line, a box or, with a colour, a shaded ground.
class TBevel_f : public QFrame {
public:
    explicit TBevel_f(const tOpisKomponentu& opis);
};

/// Its controls go on `widget()`.
class TScrollBox_f : public QScrollArea {
public:
    static constexpr QMargins marginesy{0, 0, 4, 6};

    explicit TScrollBox_f(QWidget* rodzic);

    /// Never too narrow for the controls, so that it scrolls only up and down.
    QSize minimumSizeHint() const override;
};

class TNotebook_f : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    /// As QTabWidget's, so that both kinds of notebook are filled alike.
    void addTab(QWidget* strona, const QString& nazwa) {
        addWidget(strona);
        Strony << nazwa;
    }

    QStringList Strony;
};
