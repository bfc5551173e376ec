/*
 * Picks the first start choice, in the enum's order, whose file exists and was not tried, and
 * otherwise falls back to the catalogue.
 */
#include "shell/StartupChoice.h"

namespace qv {

TStartupKind ChooseStartup(const TStartupFacts& Facts)
{
    if (Facts.DocumentExists && !Facts.DocumentTried)
        return TStartupKind::Document;
    if (Facts.AutoSaveExists && !Facts.AutoSaveTried)
        return TStartupKind::AutoSave;
    if (Facts.RememberedModel >= 0 && !Facts.AutoSaveUnreadable)
        return TStartupKind::Model;
    return TStartupKind::Catalogue;
}

} // namespace qv
