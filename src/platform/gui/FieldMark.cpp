/*
 * Keeps a refused field's red style sheet and its "Refused" property in step; IsMarkedRefused
 * reads only the property.
 */
#include "platform/gui/FieldMark.h"

#include <QVariant>

namespace qv {

namespace {

constexpr const char* RefusedProperty = "Refused";
constexpr const char* RefusedStyle = "QLineEdit { border: 2px solid rgb(220, 0, 0); border-radius: 2px; }";

} // namespace

void MarkRefused(QLineEdit& Field, bool Refused)
{
    // An unchanged mark leaves the style sheet alone; setting it replaces the field's whole sheet.
    if (IsMarkedRefused(Field) == Refused)
        return;
    Field.setProperty(RefusedProperty, Refused);
    Field.setStyleSheet(Refused ? QString(RefusedStyle) : QString());
}

bool IsMarkedRefused(const QLineEdit& Field)
{
    return Field.property(RefusedProperty).toBool();
}

} // namespace qv
