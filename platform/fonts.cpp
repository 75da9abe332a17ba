/*
 * Matches a face name, in any letter case, against four known ones and answers the family to use;
 * an unmatched name goes back whole, with its " CE" if it has one.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QGuiApplication>

namespace platform {

QString FontFamily(const QString& faceName) {
    const auto is = [&](QStringView name) {
        // "Times New Roman CE" loses its last three characters and then matches.
        const QStringView face =
            faceName.endsWith(u" CE", Qt::CaseInsensitive) ? QStringView(faceName).chopped(3) : QStringView(faceName);
        return face.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is(u"Arial"))
        return "Liberation Sans";
    if (is(u"Times New Roman"))
        return "Liberation Serif";
    if (is(u"Courier New"))
        return "Liberation Mono";
    if (is(u"MS Sans Serif"))
        return QGuiApplication::font().family();
    return faceName;
}

} // namespace platform
