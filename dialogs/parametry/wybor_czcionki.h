#pragma once

#include <QDialog>

class QFontComboBox;
class QLabel;

/// Chooses one of the scalable fonts, with a sample of its Polish letters.
class Tform_wyborCzcionki : public QDialog {
    Q_OBJECT

public:
    explicit Tform_wyborCzcionki(QWidget* rodzic = nullptr);

    void UstawNazweCzcionki(const QString& nazwa);
    /// The name that was set, such as "Arial CE", while it or the family that stands for it is the one chosen.
    QString DajNazweCzcionki() const;

private:
    void PokazProbke();

    QFontComboBox* lista_;
    QLabel* probka_;
    QString podanaNazwa_;
    QString podanaRodzina_;
};

/// True when the person chose a font; its name, cut to the length, then replaces `nazwa`.
bool WybierzCzcionke(QString& nazwa, int maxDlugosc);
