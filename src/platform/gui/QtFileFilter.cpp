#include "platform/gui/QtFileFilter.h"

#include <QStringList>

namespace qv {

QString QtFileFilter(std::string_view Filter)
{
    const QStringList parts =
        QString::fromUtf8(Filter.data(), static_cast<qsizetype>(Filter.size())).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return entries.join(";;");
}

} // namespace qv
