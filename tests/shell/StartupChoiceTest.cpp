/*
 * Checks ChooseStartup against a table of start-up facts, one row per case, each naming the start
 * kind it must pick and why. The rows show the order document, automatic state, remembered model,
 * catalogue. They also show how a source that was tried and showed nothing passes the choice on to
 * the next one. A remembered model of -1 counts as none, so the catalogue follows.
 */
#include "shell/StartupChoice.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(StartupChoice, PrefersDocumentThenAutomaticStateThenModelThenCatalogue)
{
    using K = TStartupKind;
    struct TCase {
        TStartupFacts Facts;
        TStartupKind Expected;
        const char* Why;
    };
    // Facts: document exists, automatic state exists, remembered model, then what the
    // tries gave: document tried, state tried, state unreadable.
    const TCase cases[] = {
        {{true, true, 2}, K::Document, "the command line comes first"},
        {{false, true, 2}, K::AutoSave, "no document: the last session's state"},
        {{false, false, 2}, K::Model, "no state: the remembered model"},
        {{false, false, -1}, K::Catalogue, "nothing remembered: the user picks"},
        {{true, true, 2, true}, K::AutoSave, "a document that showed nothing"},
        {{true, false, 2, true}, K::Model, "a document that showed nothing, no state"},
        {{false, true, 2, false, true}, K::Model, "a state that showed no machine"},
        {{false, true, 2, false, true, true}, K::Catalogue, "an unreadable state: the user picks"},
        {{true, true, -1, true, true}, K::Catalogue, "everything tried"},
    };
    // A failing row is reported with its Why text, so the broken case is named.
    for (const TCase& c : cases)
        EXPECT_EQ(ChooseStartup(c.Facts), c.Expected) << c.Why;
}

} // namespace
} // namespace qv
