#pragma once

#include "formwin/komunikaty/spis_komunikatow.h"

#include <QListWidget>
#include <QTimer>

#include <optional>

/// Shows messages word-wrapped, each in the style of its kind. Errors blink while the list can be seen.
class TListaKomunikatow : public QListWidget {
public:
    explicit TListaKomunikatow(QWidget* rodzic);

    /// The selected message stays selected if it is still there. Answers whether anything changed.
    bool UstawWiersze(const QList<tWierszKomunikatu>& wiersze);
    const QList<tWierszKomunikatu>& Wiersze() const { return wiersze_; }
    std::optional<tWierszKomunikatu> Wybrany() const;

    bool BledyNaCzerwono() const { return naCzerwono_; }

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void UstawMiganie(bool widoczna);

    QList<tWierszKomunikatu> wiersze_;
    QTimer miganie_;
    bool naCzerwono_ = true;
};
