#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QToolButton;
class TCustomFormul;
class TListaKomunikatow;
class TOknoFormularza;

/// The message window; see okno_bledow.h.
class Tform_bledy : public QWidget {
public:
    explicit Tform_bledy(QWidget* oknoGlowne);
    ~Tform_bledy() override;

    /// Catches up with the active form window and its messages, and shows or hides itself accordingly.
    void Sledz();
    /// The same shortly, once for any number of calls.
    void ZaplanujSledzenie();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLayout* ZbudujPanel();
    void PolaczZdarzenia();
    void PokazMenu(const QPoint& punkt);
    void SkoczDoPola();
    void PoZmianieUkladu();

    void UstawDokument(TCustomFormul* dokument);
    /// Answers whether the list is another than it was.
    bool WypelnijListe();
    bool MaBycWidoczne() const;
    /// The window that it floats over: the main one, or a form window that stands alone.
    void UstawWlasciciela(const QWidget& wlasciciel);
    void ZejdzZDrogi();
    /// As wide as its frame must be for the whole caption to be read.
    int SzerokoscTytulu() const;
    void PokazSie();

    TListaKomunikatow* lista_;
    QToolButton* skok_ = nullptr;
    QCheckBox* informacje_ = nullptr;
    QTimer sledzenie_;

    QPointer<TOknoFormularza> okno_;
    QMetaObject::Connection zmianaSkali_; ///< of that window
    QPointer<TCustomFormul> dokument_;
    QMetaObject::Connection zmianaKomunikatow_; ///< of that document
    bool maMiejsce_ = false;
    bool zmienionyUklad_ = false; ///< a form window was maximized, restored or zoomed
    bool zamknieteRecznie_ = false;
    bool aplikacjaAktywna_ = true;
};
