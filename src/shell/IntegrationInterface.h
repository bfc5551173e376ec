#pragma once

// What the application object asks of the desktop it runs on: the association of the
// documents with the program, a launcher on the desktop and an entry in the applications
// menu. Each is a query that reports what is on the system now and a setter that acts on
// the system at once.

namespace qv {

class IShellIntegration {
public:
    virtual ~IShellIntegration() = default;

    // Documents "*.qv" open with this program.
    virtual bool IsAssociated() const = 0;
    // True associates the documents with this program (again, refreshing the command);
    // false removes only an association that is this program's.
    virtual void SetAssociated(bool On) = 0;
    // A launcher "Quorvantinumerix" lies on the user's desktop.
    virtual bool HasDesktopShortcut() const = 0;
    // Creates the launcher when it is missing, or removes it when it is there.
    virtual void SetDesktopShortcut(bool On) = 0;
    // The program has its group (its entry) in the applications menu.
    virtual bool HasProgramGroup() const = 0;
    // Creates the group when it is missing, or removes it when it is there.
    virtual void SetProgramGroup(bool On) = 0;
};

// A desktop the program does not touch: every query says no, every setter does nothing.
// The application object holds it until it is given the desktop's own.
class TNoShellIntegration final : public IShellIntegration {
public:
    bool IsAssociated() const override { return false; }
    void SetAssociated(bool) override {}
    bool HasDesktopShortcut() const override { return false; }
    void SetDesktopShortcut(bool) override {}
    bool HasProgramGroup() const override { return false; }
    void SetProgramGroup(bool) override {}
};

} // namespace qv
