#pragma once

#include "graphics/gui/QvGraphic.h"

#include <memory>
#include <string>
#include <vector>

// Containers of named layered graphics, kept in form data or in container files: "QCT"
// (text form) or "QCB" (binary form), chosen by the three characters after the first
// full stop of the file name.

namespace qv {

enum class TContainerForm { Unknown, Text, Binary };

// The form of a container file: the three characters after the first "." of the file
// name (folders do not count), upper-cased: "QCT" text, "QCB" binary, anything else
// Unknown.
TContainerForm ContainerFormOf(const std::string& Path);

// An owned, ordered list of graphics.
class TQvContainer {
public:
    int Count() const { return static_cast<int>(FGraphics.size()); }
    TQvGraphic& Graphics(int Index) const { return *FGraphics.at(static_cast<std::size_t>(Index)); }
    // Appends a new empty graphic; any change of the container notifies every graphic.
    TQvGraphic& Add();
    // The first graphic with this SelfName, or nullptr.
    TQvGraphic* Find(std::string_view SelfName) const;
    void Clear();
    // Replaces all graphics by copies of Source's.
    void Assign(const TQvContainer& Source);

    // The container's "Data": "QVGR" and a TGraphicComponent root component per graphic.
    std::string Data() const;
    // Replaces the graphics by those of Data; on failure (EComponentStreamError) nothing
    // changes.
    void SetData(std::string_view Data);

    // Reads a container file by its form (nothing for an empty name or an unknown form).
    // Throws EParserError or EComponentStreamError for bad contents and std::runtime_error
    // when the file cannot be opened; the container is unchanged then.
    void LoadFromFile(const std::string& FileName);
    // Creates (or empties) the file and writes the container in the file's form; nothing is
    // written for an unknown form. Throws std::runtime_error when the file cannot be written.
    void SaveToFile(const std::string& FileName) const;

private:
    void ChangedAll();

    std::vector<std::unique_ptr<TQvGraphic>> FGraphics;
};

// The component stream of a container component: "TPF0" and one unnamed object of class
// TQvContainerComponent with its property "Container.Data".
std::string ContainerComponentStream(const TQvContainer& Container);
// Reads such a stream into Container (replacing its graphics only when all is read).
void ReadContainerComponent(std::string_view Stream, TQvContainer& Container);

// A container with an optional file behind it. Registered with the global container.
class TQvContainerComponent {
public:
    TQvContainerComponent();
    ~TQvContainerComponent();
    TQvContainerComponent(const TQvContainerComponent&) = delete;
    TQvContainerComponent& operator=(const TQvContainerComponent&) = delete;

    TQvContainer& Container() { return FContainer; }
    const std::string& FileName() const { return FFileName; }
    // Merges this container into the file (graphics of the same SelfName replaced, the file
    // written back), then reads the container from the file when it exists.
    void SetFileName(const std::string& Value);

private:
    TQvContainer FContainer;
    std::string FFileName;
};

} // namespace qv
