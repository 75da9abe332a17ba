#pragma once

#include <QFrame>

#include <functional>

class QLabel;

/// The floating note that describes the current field. The person may drag it out of the way.
class TPanelOpisu : public QFrame {
    Q_OBJECT

public:
    explicit TPanelOpisu(QWidget* rodzic);

    /// Shows the text beside the editor.
    void Pokaz(const QString& opis, const QRect& edytor);

    /// A control that floats over the page and would hide the description.
    void Omijaj(const QWidget& przeszkoda) { przeszkoda_ = &przeszkoda; }

    /// How much of the page a place would hide.
    void MierzZasloniete(std::function<int(const QRect&)> miara) { zasloniete_ = std::move(miara); }

    /// Beside the editor where it hides the least of the page: right or left of it, else below or above.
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
    std::function<int(const QRect&)> zasloniete_;
    QPoint uchwyt_; ///< where the mouse holds the panel
};
