#pragma once

#include <QFrame>

class QLabel;

/// The floating note that describes the current field. The person may drag it out of the way.
class TPanelOpisu : public QFrame {
    Q_OBJECT

public:
    explicit TPanelOpisu(QWidget* rodzic);

    /// Shows the text below the editor, or above it where there is no room below.
    void Pokaz(const QString& opis, const QRect& edytor);

    /// A control that floats over the page and would hide the description.
    void Omijaj(const QWidget& przeszkoda) { przeszkoda_ = &przeszkoda; }

    /// Keeps its place beside an editor that has moved.
    void UstawObok(const QRect& edytor);

signals:
    void Zamknieto();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    QLabel* etykieta_;
    const QWidget* przeszkoda_ = nullptr;
    QPoint uchwyt_; ///< where the mouse holds the panel
};
