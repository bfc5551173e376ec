/*
 * Keeps an owned list of layered graphics and turns it into and out of component streams. The
 * stream holds the "QVGR" data of all graphics wrapped in a container component, stored as a
 * binary or text file according to the file name. Reading builds the new graphics aside and swaps
 * them in only once the stream has been read. Each change of the list asks every registered
 * graphic to recheck its source. TQvContainerComponent ties a container to a file, merging its
 * graphics into the file before reading the file back.
 */
#include "graphics/gui/QvContainer.h"

#include "graphics/ComponentText.h"
#include "platform/InputFile.h"
#include "platform/Text.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qv {

namespace {

const std::string_view GraphicSignature = "QVGR";

} // namespace

TContainerForm ContainerFormOf(const std::string& Path)
{
    // Only the file name counts: a folder such as "~/.local" must not decide the form.
    const std::size_t nameStart = Path.find_last_of('/') == std::string::npos ? 0 : Path.find_last_of('/') + 1;
    const std::size_t dot = Path.find('.', nameStart);
    if (dot == std::string::npos)
        return TContainerForm::Unknown;
    // Only three characters are taken, so "pic.qcbx" counts as binary; a name ending right after
    // the dot gives a shorter string and Unknown.
    const std::string form = UpperAscii(Path.substr(dot + 1, 3));
    if (form == "QCT")
        return TContainerForm::Text;
    if (form == "QCB")
        return TContainerForm::Binary;
    return TContainerForm::Unknown;
}

TQvGraphic& TQvContainer::Add()
{
    FGraphics.push_back(std::make_unique<TQvGraphic>());
    ChangedAll();
    return *FGraphics.back();
}

TQvGraphic* TQvContainer::Find(std::string_view SelfName) const
{
    // A linear search returning the first match; an empty SelfName matches the first nameless
    // graphic, unlike the global container's Find.
    for (const auto& graphic : FGraphics)
        if (graphic->SelfName() == SelfName)
            return graphic.get();
    return nullptr;
}

void TQvContainer::Clear()
{
    FGraphics.clear();
    ChangedAll();
}

void TQvContainer::ChangedAll()
{
    // This reaches every registered graphic, not only those in this container; those without a
    // source type ignore it.
    GlobalContainer().NotifyAll();
}

void TQvContainer::Assign(const TQvContainer& Source)
{
    if (&Source == this)
        return;
    // The copies are built before anything is replaced, so an exception from a graphic's Assign
    // leaves this container as it was.
    std::vector<std::unique_ptr<TQvGraphic>> graphics;
    for (const auto& from : Source.FGraphics) {
        auto copy = std::make_unique<TQvGraphic>();
        copy->Assign(*from);
        graphics.push_back(std::move(copy));
    }
    FGraphics = std::move(graphics);
    ChangedAll();
}

std::string TQvContainer::Data() const
{
    TComponentWriter writer;
    writer.Bytes().append(GraphicSignature);
    writer.WriteListBegin();
    for (const auto& graphic : FGraphics) {
        // Each graphic is one object: class name, an empty object name, its properties prefixed
        // "Graphic.", then one end for the property list and one for the empty child list.
        writer.WriteSignature();
        writer.WriteStr("TGraphicComponent");
        writer.WriteStr("");
        graphic->WriteProperties(writer, "Graphic.");
        writer.WriteListEnd();
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
    return writer.Bytes();
}

void TQvContainer::SetData(std::string_view Data)
{
    TComponentReader reader(Data);
    // Both the four signature bytes and the opening list must be present before any graphic is
    // read.
    if (reader.ReadBytes(4) != GraphicSignature || reader.ReadKind() != TValueKind::List)
        throw EComponentStreamError("Container data without its signature");
    std::vector<std::unique_ptr<TQvGraphic>> graphics;
    // Graphics read here stay nameless until all are read, so that a half-read container
    // never answers a search by name.
    std::vector<std::string> names;
    while (!reader.EndOfList()) {
        reader.ReadSignature();
        int flags = 0, position = 0;
        // The prefix values and the class and object names that follow are read only to pass over
        // them.
        reader.ReadPrefix(flags, position);
        reader.ReadStr();
        reader.ReadStr();
        auto graphic = std::make_unique<TQvGraphic>();
        std::string selfName;
        while (!reader.EndOfList()) {
            // The prefix is stripped before the name goes to the graphic, so "Graphic.Data"
            // becomes "Data". Names without the prefix, or unknown to the graphic, have their
            // value skipped.
            const std::string name = reader.ReadStr();
            if (name == "Graphic.SelfName")
                selfName = reader.ReadString();
            else if (!name.starts_with("Graphic.") || !graphic->ReadProperty(name.substr(8), reader))
                reader.SkipValue();
        }
        // Any child objects are skipped up to the end of the object.
        while (!reader.EndOfList())
            SkipObject(reader);
        names.push_back(selfName);
        graphics.push_back(std::move(graphic));
    }
    FGraphics = std::move(graphics);
    for (std::size_t i = 0; i < FGraphics.size(); ++i)
        FGraphics[i]->SetSelfName(names[i]);
    ChangedAll();
}

std::string ContainerComponentStream(const TQvContainer& Container)
{
    TComponentWriter writer;
    writer.WriteSignature();
    writer.WriteStr("TQvContainerComponent");
    writer.WriteStr("");
    writer.WriteStr("Container.Data");
    // The whole container data goes in as one binary property value.
    writer.WriteBinary(Container.Data());
    writer.WriteListEnd();
    writer.WriteListEnd();
    return writer.Bytes();
}

void ReadContainerComponent(std::string_view Stream, TQvContainer& Container)
{
    TComponentReader reader(Stream);
    reader.ReadSignature();
    int flags = 0, position = 0;
    reader.ReadPrefix(flags, position);
    reader.ReadStr();
    reader.ReadStr();
    std::string data;
    bool found = false;
    while (!reader.EndOfList()) {
        const std::string name = reader.ReadStr();
        if (name == "Container.Data") {
            data = reader.ReadBinary();
            found = true;
        } else
            reader.SkipValue();
    }
    // An empty container is filled and then assigned, so a stream without "Container.Data" empties
    // Container, while a bad stream throws before Container is touched.
    TQvContainer loaded;
    if (found)
        loaded.SetData(data);
    Container.Assign(loaded);
}

void TQvContainer::LoadFromFile(const std::string& FileName)
{
    if (FileName.empty())
        return;
    const TContainerForm form = ContainerFormOf(FileName);
    // The file is read whatever its form; an unknown form then leaves the container as it is.
    const std::string contents = ReadInputFile(FileName, TInputKind::Picture);
    if (form == TContainerForm::Text)
        ReadContainerComponent(TextToBinary(contents), *this);
    else if (form == TContainerForm::Binary)
        ReadContainerComponent(contents, *this);
}

void TQvContainer::SaveToFile(const std::string& FileName) const
{
    if (FileName.empty())
        return;
    // The file is emptied before the form is checked, so for an unknown form bytes stays empty and
    // an empty file remains.
    std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("Cannot create file \"" + FileName + "\"");
    const TContainerForm form = ContainerFormOf(FileName);
    std::string bytes;
    if (form == TContainerForm::Binary)
        bytes = ContainerComponentStream(*this);
    else if (form == TContainerForm::Text)
        bytes = BinaryToText(ContainerComponentStream(*this));
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("Cannot write file \"" + FileName + "\"");
}

TQvContainerComponent::TQvContainerComponent()
{
    // The component stays in the global container's list until its destructor removes it.
    GlobalContainer().RegisterComponent(*this);
}

TQvContainerComponent::~TQvContainerComponent()
{
    GlobalContainer().UnregisterComponent(*this);
}

void TQvContainerComponent::SetFileName(const std::string& Value)
{
    FFileName = Value;
    if (Value.empty())
        return;
    const bool exists = std::filesystem::exists(Value);
    // Merging needs both an existing file and graphics of its own. Example: a file holding A and B
    // and a container holding B' and C: B is replaced by a copy of B', C is appended, and the file
    // is written back as A, B', C.
    if (exists && FContainer.Count() > 0) {
        TQvContainer file;
        file.LoadFromFile(Value);
        for (int i = 0; i < FContainer.Count(); ++i) {
            const TQvGraphic& mine = FContainer.Graphics(i);
            TQvGraphic* same = file.Find(mine.SelfName());
            (same ? *same : file.Add()).Assign(mine);
        }
        file.SaveToFile(Value);
    }
    if (exists)
        FContainer.LoadFromFile(Value);
}

} // namespace qv
