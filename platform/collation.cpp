#include "platform/collation.h"

#include <QCollator>

namespace platform {

int CompareTexts(QStringView left, QStringView right) {
    // Never destroyed: files are still written while the program's other globals go away.
    static const QCollator& polish = *[] {
        auto* collator = new QCollator(QLocale(QLocale::Polish, QLocale::Poland));
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        return collator;
    }();
    // The collator overlooks control characters; texts that differ in them must still have an order.
    const int order = polish.compare(left, right);
    return order != 0 ? order : left.compare(right, Qt::CaseInsensitive);
}

} // namespace platform
