#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

/// The desktop's own look, with the pictures of a window's title buttons made once: each form window asks for them
/// anew, and each asking draws them again.
class TStylProgramu : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap rodzaj, const QStyleOption* opcja, const QWidget* kontrolka) const override;

private:
    mutable QHash<StandardPixmap, QIcon> przyciskiTytulu_;
};

/// Once, before the first window.
void UstawStylProgramu();
