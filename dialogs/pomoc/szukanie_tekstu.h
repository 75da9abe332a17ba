#pragma once

#include <QDialog>

class QTextEdit;

/// Searches a view forward from its last find, and stays open for the next.
class TSzukanieTekstu : public QDialog {
    Q_OBJECT

public:
    explicit TSzukanieTekstu(QTextEdit& widok);
};
