#pragma once

// What the application shows first when it starts.

namespace qv {

// The things the application can show at start, in the order it prefers them.
enum class TStartupKind {
    // The document the command line names.
    Document,
    // The automatic state the last session left ("Base/Quorvantinumerix.autosave").
    AutoSave,
    // A new document on the model the settings remember.
    Model,
    // The model the user picks from the catalogue window; the first model of the
    // catalogue when the user picks none.
    Catalogue,
};

// What is known at start, and what the choices tried so far gave.
struct TStartupFacts {
    // The command line names a file that exists.
    bool DocumentExists = false;
    // The automatic state file exists.
    bool AutoSaveExists = false;
    // The catalogue index of the remembered model, when its configuration file exists;
    // -1 otherwise.
    int RememberedModel = -1;

    // The document, or the automatic state, was tried and showed no machine.
    bool DocumentTried = false;
    bool AutoSaveTried = false;
    // Reading the automatic state failed with an error.
    bool AutoSaveUnreadable = false;
};

// The first choice the facts leave: the document, the automatic state, the remembered
// model, the catalogue. A choice whose file is missing, or that was tried, is passed
// over; after an unreadable automatic state the user picks from the catalogue rather
// than getting the remembered model.
TStartupKind ChooseStartup(const TStartupFacts& Facts);

} // namespace qv
