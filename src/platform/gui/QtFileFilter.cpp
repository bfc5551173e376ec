/*
 * Turns a "description|patterns|..." filter into Qt's ";;"-separated entries, rebuilding each
 * entry's parenthesized pattern list from its pattern field.
 */
#include "platform/gui/QtFileFilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace qv {

namespace {

// Description without the patterns in parentheses at its end, which the entry shows
// anyway.
QString WithoutPatterns(const QString& Description)
{
    // Strips only a final parenthesized group that holds a wildcard, so "Pictures (*.png)" becomes
    // "Pictures" while "Data (raw)" stays whole.
    static const QRegularExpression trailing(R"(\s*\([^()]*[*?][^()]*\)\s*$)");
    return QString(Description).remove(trailing);
}

} // namespace

QString QtFileFilter(std::string_view Filter)
{
    const QStringList parts =
        QString::fromUtf8(Filter.data(), static_cast<qsizetype>(Filter.size())).split('|');
    QStringList entries;
    // A last description without a pattern field after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            if (!patterns.contains(pattern.trimmed()))
                patterns << pattern.trimmed();
        entries << QString("%1 (%2)").arg(WithoutPatterns(parts[i]), patterns.join(' '));
    }
    return entries.join(";;");
}

} // namespace qv
