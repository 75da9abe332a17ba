#include "platform/icons.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace platform {
namespace {

/// Stands in for the icon that Qt makes of the file, and makes it at the first question that needs its picture.
class IconEngineOnFirstUse : public QIconEngine {
public:
    explicit IconEngineOnFirstUse(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The file was there when the icon was made.
    bool isNull() override { return false; }
    QString key() const override { return "IconEngineOnFirstUse"; }
    QIconEngine* clone() const override { return new IconEngineOnFirstUse(path_); }

private:
    QIcon& Icon() {
        if (!icon_)
            icon_ = std::make_unique<QIcon>(path_);
        return *icon_;
    }

    QString path_;
    std::unique_ptr<QIcon> icon_;
};

} // namespace

QIcon IconOnFirstUse(const QString& path) {
    return QIcon(new IconEngineOnFirstUse(path));
}

} // namespace platform
