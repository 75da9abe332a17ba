#pragma once

#include "contract/modul.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <vector>

struct RecordedText {
    QString Text;
    QFont Font;
    QPointF Origin; ///< on the base line, before the transform
    QTransform Transform;
    QRectF Bounds; ///< on the page, from the top of its capitals to the foot of its descenders

    /// Neither stretched, squeezed nor spaced out.
    bool HasNaturalWidth() const;
};

/// A filled rectangle; upright and level lines are drawn as these.
struct RecordedFill {
    QRectF Bounds;
    QColor Colour;
};

/// A paint device that keeps what is drawn on it, in the units of a painter without a transform.
class PageRecorder : public QPaintDevice {
public:
    PageRecorder();
    ~PageRecorder() override;

    /// Has the module paint a page here; answers what MalujSF does.
    quint8 Paint(tMalujSF* paint, int page, platform::Handle data, tFlagiDruku flags = wszystkieWarstwy, int tag = 0);

    QStringList Strings() const;

    std::vector<RecordedText> Texts;
    std::vector<RecordedFill> Fills;
    std::vector<QLineF> Strokes; ///< slanted and dotted lines

    QPaintEngine* paintEngine() const override { return engine_.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> engine_;
};

/// The text that a page draws for one field: a comb's characters joined, wrapped lines parted by "\n".
QString ShownText(tMalujSF* paint, int page, platform::Handle data, int field);
