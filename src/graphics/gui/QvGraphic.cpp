/*
 * Layered graphics: a graphic owns an ordered list of layers, each created by class name from a
 * fixed registry. It draws them in turn, passing a rectangle from one layer to the next so each
 * layer works inside what the previous one left. A graphic may name another graphic as its source,
 * found by name among all live graphics in the global container, and draw it before, after or
 * instead of its own layers. Changes travel from layer to graphic to the graphics whose SourceName
 * matches, with update counters keeping a notification from starting again while it runs. Layers
 * are stored as "QVGR" followed by a list of component objects.
 */
#include "graphics/gui/QvGraphic.h"

#include "graphics/gui/ColorLayer.h"
#include "graphics/gui/EffectsLayer.h"
#include "graphics/gui/IndicatorLayer.h"
#include "platform/Text.h"

#include <algorithm>

namespace qv {

namespace {

const std::string_view GraphicSignature = "QVGR";

const char* const SourceTypeNames[] = {"stNone", "stFirst", "stLast", "stReplace"};

TPixelRect Offset(TPixelRect R, int Dx, int Dy)
{
    return {R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy};
}

} // namespace

void TQvLayer::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Changed();
}

TPixelRect TQvLayer::Draw(TQvBitmap&, TPixelRect Rect)
{
    return Rect;
}

void TQvLayer::MinSize(int&, int&)
{
}

void TQvLayer::Notify(TQvMessage& Message)
{
    Message.Rect = ContentRect(Message.Rect);
}

void TQvLayer::Changed()
{
    // A change raised while updating is dropped. The count taken here keeps OnChange from
    // re-entering this method, and it is decreased directly rather than through EndUpdate, which
    // would raise a second change.
    if (Updating())
        return;
    BeginUpdate();
    if (OnChange)
        OnChange();
    --FUpdateCount;
}

void TQvLayer::EndUpdate()
{
    // Only the outermost EndUpdate raises a change; a call with no matching BeginUpdate does
    // nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TQvLayer::Assign(const TQvLayer& Source)
{
    FName = Source.FName;
    FEnabled = Source.FEnabled;
    Changed();
}

void TQvLayer::WriteProperties(TComponentWriter& Writer) const
{
    // Enabled is written only when false; a stream without it leaves the field unchanged when
    // read.
    if (!FEnabled) {
        Writer.WriteStr("Enabled");
        Writer.WriteBoolean(false);
    }
}

bool TQvLayer::ReadProperty(std::string_view Name, TComponentReader& Reader)
{
    if (Name != "Enabled")
        return false;
    FEnabled = Reader.ReadBoolean();
    return true;
}

TGraphicLayersList& GraphicLayers()
{
    // The class records are function-local statics made on the first call, like the list that
    // registers them.
    static const TLayerClass color{"TColorLayer", [] { return std::unique_ptr<TQvLayer>(std::make_unique<TColorLayer>()); }};
    static const TLayerClass effects{"TEffectsLayer",
                                     [] { return std::unique_ptr<TQvLayer>(std::make_unique<TEffectsLayer>()); }};
    static const TLayerClass indicator{"TIndicatorLayer",
                                       [] { return std::unique_ptr<TQvLayer>(std::make_unique<TIndicatorLayer>()); }};
    static TGraphicLayersList list = [] {
        TGraphicLayersList standard;
        standard.Register(color);
        standard.Register(effects);
        standard.Register(indicator);
        return standard;
    }();
    return list;
}

std::unique_ptr<TQvLayer> NewLayer(std::string_view ClassName)
{
    const TLayerClass* layerClass = GraphicLayers().Find(ClassName);
    // An unregistered class name gives nullptr, which Assign and ReadLayer turn into an
    // EComponentStreamError.
    return layerClass ? layerClass->Create() : nullptr;
}

TQvGraphic::TQvGraphic()
{
    // Registering notifies dependants only for a named graphic, so a newly built, nameless one
    // notifies nobody.
    GlobalContainer().Register(*this);
}

TQvGraphic::~TQvGraphic()
{
    // OnChange is cleared before unregistering so the notification cannot call back into the
    // owner; graphics naming this one then find no source.
    OnChange = nullptr;
    GlobalContainer().Unregister(*this);
}

void TQvGraphic::SetBackBuffer(bool Value)
{
    if (FBackBuffer != Value) {
        FBackBuffer = Value;
        Changed();
    }
}

void TQvGraphic::SetTransparent(bool Value)
{
    if (FTransparent != Value) {
        FTransparent = Value;
        Changed();
    }
}

void TQvGraphic::SetSelfName(const std::string& Value)
{
    if (FSelfName == Value)
        return;
    FSelfName = Value;
    // A graphic cannot be its own source. Example: with SourceName "Frame", SetSelfName("Frame")
    // clears SourceName and sets stNone.
    if (FSelfName == FSourceName) {
        FSourceName.clear();
        FSourceType = TQvSourceType::stNone;
    }
    Changed();
}

void TQvGraphic::SetSourceName(const std::string& Value)
{
    if (FSourceName == Value)
        return;
    FSourceName = Value;
    // An empty name leaves nothing to refer to, so the type falls back to stNone.
    if (FSourceName.empty())
        FSourceType = TQvSourceType::stNone;
    // SourceChanged runs before Changed and does nothing when the type is stNone.
    SourceChanged();
    Changed();
}

void TQvGraphic::SetSourceType(TQvSourceType Value)
{
    if (FSourceType == Value)
        return;
    FSourceType = Value;
    if (Value == TQvSourceType::stNone)
        FSourceName.clear();
    SourceChanged();
    Changed();
}

TQvGraphic* TQvGraphic::Source() const
{
    if (FSourceType == TQvSourceType::stNone)
        return nullptr;
    TQvGraphic* source = GlobalContainer().Find(FSourceName);
    // A name that resolves to this graphic counts as no source, as does an unknown name.
    return source == this ? nullptr : source;
}

bool TQvGraphic::IsVisible() const
{
    if (const TQvGraphic* source = Source(); source && source->IsVisible())
        return true;
    // Visible when the source is visible or at least one layer is active; Draw returns at once
    // otherwise.
    return std::any_of(FLayers.begin(), FLayers.end(), [](const auto& l) { return l->IsActive(); });
}

TPixelRect TQvGraphic::DrawLayers(TQvBitmap& Canvas, TPixelRect Rect)
{
    TQvGraphic* source = Source();
    if (source && FSourceType == TQvSourceType::stFirst)
        Rect = source->Draw(Canvas, Rect);
    for (const auto& layer : FLayers)
        if (layer->IsActive())
            Rect = layer->Draw(Canvas, Rect);
    if (source && FSourceType == TQvSourceType::stLast)
        Rect = source->Draw(Canvas, Rect);
    return Rect;
}

TPixelRect TQvGraphic::Draw(TQvBitmap& Canvas, TPixelRect Rect)
{
    if (!IsVisible())
        return Rect;
    TQvGraphic* source = Source();
    if (source && FSourceType == TQvSourceType::stReplace)
        return source->Draw(Canvas, Rect);
    if (!FBackBuffer)
        return DrawLayers(Canvas, Rect);
    const int w = Rect.Width(), h = Rect.Height();
    if (w <= 0 || h <= 0)
        return Rect;
    TPixelRect result;
    // A transparent graphic is rebuilt every time, because what lies beneath on the canvas can
    // change without this graphic changing.
    if (FDirty || FBackBitmap.Width() != w || FBackBitmap.Height() != h || FTransparent) {
        FDirty = false;
        FBackBitmap.SetSize(w, h);
        // Filling with black first gives defined pixels wherever no layer writes.
        FBackBitmap.Fill(0);
        if (FTransparent) {
            QPainter copy(&FBackBitmap.Image());
            copy.drawImage(QPoint(0, 0), Canvas.Image(), QRect(Rect.Left, Rect.Top, w, h));
        }
        // Layers draw at the buffer's origin and the result is moved back. Example: Rect
        // (10,20,110,70) gives a 100×50 buffer, and a returned (5,5,95,45) becomes (15,25,105,65).
        result = Offset(DrawLayers(FBackBitmap, {0, 0, w, h}), Rect.Left, Rect.Top);
    } else
        result = ContentRect(Rect);
    QPainter painter(&Canvas.Image());
    // The RGB32 buffer is opaque, so it covers the whole of Rect on the canvas.
    painter.drawImage(QPoint(Rect.Left, Rect.Top), FBackBitmap.Image());
    return result;
}

TPixelRect TQvGraphic::ContentRect(TPixelRect Rect) const
{
    // Follows the same order as Draw and DrawLayers, chaining each active layer's content
    // rectangle, so the layout agrees with the drawing.
    TQvGraphic* source = Source();
    if (source && FSourceType == TQvSourceType::stReplace)
        return source->ContentRect(Rect);
    if (source && FSourceType == TQvSourceType::stFirst)
        Rect = source->ContentRect(Rect);
    for (const auto& layer : FLayers)
        if (layer->IsActive())
            Rect = layer->ContentRect(Rect);
    if (source && FSourceType == TQvSourceType::stLast)
        Rect = source->ContentRect(Rect);
    return Rect;
}

void TQvGraphic::MinSize(int& Width, int& Height) const
{
    // The source contributes for every source type; only stReplace then skips the graphic's own
    // layers.
    if (const TQvGraphic* source = Source())
        source->MinSize(Width, Height);
    if (FSourceType == TQvSourceType::stReplace && Source())
        return;
    for (const auto& layer : FLayers)
        if (layer->IsActive())
            layer->MinSize(Width, Height);
}

TQvLayer& TQvGraphic::AddLayer(std::unique_ptr<TQvLayer> Layer)
{
    // The reference is taken before the pointer moves into the list; the layer object itself does
    // not move.
    TQvLayer& layer = *Layer;
    layer.FGraphic = this;
    // Layer changes are routed to this graphic's Changed, so the owner and its dependants hear of
    // them.
    layer.OnChange = [this] { Changed(); };
    FLayers.push_back(std::move(Layer));
    Changed();
    return layer;
}

TQvLayer* TQvGraphic::AddLayerByClassName(std::string_view ClassName)
{
    auto layer = NewLayer(ClassName);
    return layer ? &AddLayer(std::move(layer)) : nullptr;
}

TQvLayer* TQvGraphic::FindLayer(std::string_view Name) const
{
    for (const auto& layer : FLayers)
        if (SameName(layer->Name(), Name))
            return layer.get();
    // The source is looked up by name whatever the SourceType, and only after the graphic's own
    // layers gave no match.
    if (!FSourceName.empty())
        if (const TQvGraphic* source = GlobalContainer().Find(FSourceName); source && source != this)
            return source->FindLayer(Name);
    return nullptr;
}

void TQvGraphic::ClearLayers()
{
    FLayers.clear();
    Changed();
}

void TQvGraphic::Assign(const TQvGraphic& Source)
{
    if (&Source == this)
        return;
    std::vector<std::unique_ptr<TQvLayer>> layers;
    // All copies are made before the current layers are dropped, so a class missing from the
    // registry throws and leaves this graphic as it was.
    for (const auto& from : Source.FLayers) {
        auto layer = NewLayer(from->ClassName());
        if (!layer)
            throw EComponentStreamError("Class " + std::string(from->ClassName()) + " not found");
        layer->Assign(*from);
        layers.push_back(std::move(layer));
    }
    BeginUpdate();
    FLayers.clear();
    for (auto& layer : layers)
        AddLayer(std::move(layer));
    FBackBuffer = Source.FBackBuffer;
    FTransparent = Source.FTransparent;
    FSelfName = Source.FSelfName;
    FSourceName = Source.FSourceName;
    FSourceType = Source.FSourceType;
    EndUpdate();
    // The fields are set directly inside the update bracket, and Changed then announces all of it
    // at once.
    Changed();
}

void TQvGraphic::Changed()
{
    // The dirty flag is set even when the notification is held back, so the back buffer is redrawn
    // at the next Draw.
    FDirty = true;
    if (FUpdateCount > 0)
        return;
    ++FUpdateCount;
    // Graphics whose SourceName is this graphic's name hear first, then the owner through
    // OnChange.
    GlobalContainer().NotifyDependants(*this);
    if (OnChange)
        OnChange();
    --FUpdateCount;
}

void TQvGraphic::SourceChanged()
{
    // Unlike Changed, it does not notify this graphic's own dependants, so a change reaches only
    // the graphics that name the changed one directly.
    if (FUpdateCount > 0 || FSourceType == TQvSourceType::stNone)
        return;
    FDirty = true;
    ++FUpdateCount;
    if (OnChange)
        OnChange();
    --FUpdateCount;
}

void TQvGraphic::Broadcast(TQvMessage& Message)
{
    // Holding the global container's updates keeps layer changes from spreading to dependants
    // while the message passes through the layers.
    GlobalContainer().BeginUpdate();
    if (!FSourceName.empty())
        if (TQvGraphic* source = GlobalContainer().Find(FSourceName); source && source != this)
            for (const auto& layer : source->FLayers)
                layer->Notify(Message);
    for (const auto& layer : FLayers)
        layer->Notify(Message);
    GlobalContainer().EndUpdate();
}

void TQvGraphic::WriteProperties(TComponentWriter& Writer, std::string_view Prefix) const
{
    const std::string prefix(Prefix);
    // BackBuffer and Transparent are written only when false.
    if (!FBackBuffer)
        Writer.WriteStr(prefix + "BackBuffer"), Writer.WriteBoolean(false);
    if (!FTransparent)
        Writer.WriteStr(prefix + "Transparent"), Writer.WriteBoolean(false);
    if (!FSelfName.empty())
        Writer.WriteStr(prefix + "SelfName"), Writer.WriteString(FSelfName);
    if (!FSourceName.empty())
        Writer.WriteStr(prefix + "SourceName"), Writer.WriteString(FSourceName);
    if (FSourceType != TQvSourceType::stNone)
        Writer.WriteStr(prefix + "SourceType"), Writer.WriteIdent(SourceTypeNames[static_cast<int>(FSourceType)]);
    if (!FLayers.empty())
        Writer.WriteStr(prefix + "Data"), Writer.WriteBinary(LayersData());
}

bool TQvGraphic::ReadProperty(std::string_view Name, TComponentReader& Reader)
{
    if (Name == "BackBuffer")
        FBackBuffer = Reader.ReadBoolean();
    else if (Name == "Transparent")
        FTransparent = Reader.ReadBoolean();
    else if (Name == "SelfName")
        FSelfName = Reader.ReadString();
    else if (Name == "SourceName")
        FSourceName = Reader.ReadString();
    else if (Name == "SourceType") {
        const std::string ident = Reader.ReadIdent();
        // An identifier matching no entry leaves the type as it was.
        for (int i = 0; i < 4; ++i)
            if (SameName(ident, SourceTypeNames[i]))
                FSourceType = static_cast<TQvSourceType>(i);
    } else if (Name == "Data")
        SetLayersData(Reader.ReadBinary());
    else
        return false;
    // Fields are set without Changed; only the dirty flag is raised, leaving notification to the
    // caller.
    FDirty = true;
    return true;
}

std::string TQvGraphic::LayersData() const
{
    TComponentWriter writer;
    writer.Bytes().append(GraphicSignature);
    writer.WriteListBegin();
    for (const auto& layer : FLayers) {
        // Each layer is one object: class name, layer name, its properties, the end of the
        // properties and the end of the empty child list.
        writer.WriteSignature();
        writer.WriteStr(layer->ClassName());
        writer.WriteStr(layer->Name());
        layer->WriteProperties(writer);
        writer.WriteListEnd();
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
    return writer.Bytes();
}

void TQvGraphic::SetLayersData(std::string_view Data)
{
    TComponentReader reader(Data);
    if (reader.ReadBytes(4) != GraphicSignature)
        throw EComponentStreamError("Layered-graphic data without its signature");
    if (reader.ReadKind() != TValueKind::List)
        throw EComponentStreamError("Layered-graphic data without a list");
    std::vector<std::unique_ptr<TQvLayer>> layers;
    // All layers are read before any is replaced, so a malformed stream throws and keeps the
    // current layers.
    while (!reader.EndOfList())
        layers.push_back(ReadLayer(reader));
    BeginUpdate();
    FLayers.clear();
    for (auto& layer : layers)
        AddLayer(std::move(layer));
    EndUpdate();
    Changed();
}

std::unique_ptr<TQvLayer> ReadLayer(TComponentReader& Reader)
{
    Reader.ReadSignature();
    int flags = 0, position = 0;
    Reader.ReadPrefix(flags, position);
    const std::string className = Reader.ReadStr();
    auto layer = NewLayer(className);
    if (!layer)
        throw EComponentStreamError("Class " + className + " not found");
    layer->SetName(Reader.ReadStr());
    while (!Reader.EndOfList()) {
        const std::string name = Reader.ReadStr();
        if (!layer->ReadProperty(name, Reader))
            Reader.SkipValue();
    }
    // Child objects are skipped, so only the layer's own properties are read.
    while (!Reader.EndOfList())
        SkipObject(Reader);
    return layer;
}

void TQvGlobalContainer::Register(TQvGraphic& Graphic)
{
    FGraphics.push_back(&Graphic);
    NotifyDependants(Graphic);
}

void TQvGlobalContainer::Unregister(TQvGraphic& Graphic)
{
    // Every entry for this graphic is removed; its dependants are then notified and find no
    // source.
    std::erase(FGraphics, &Graphic);
    NotifyDependants(Graphic);
}

void TQvGlobalContainer::RegisterComponent(TQvContainerComponent& Component)
{
    FComponents.push_back(&Component);
}

void TQvGlobalContainer::UnregisterComponent(TQvContainerComponent& Component)
{
    std::erase(FComponents, &Component);
}

TQvGraphic* TQvGlobalContainer::Find(std::string_view Name) const
{
    // An empty name never matches, so nameless graphics cannot serve as sources.
    if (Name.empty())
        return nullptr;
    for (TQvGraphic* graphic : FGraphics)
        if (graphic->SelfName() == Name)
            return graphic;
    return nullptr;
}

void TQvGlobalContainer::NotifyDependants(TQvGraphic& Graphic)
{
    if (FUpdateCount > 0 || Graphic.SelfName().empty())
        return;
    BeginUpdate();
    // The loop walks a copy because SourceChanged calls OnChange, which may add or remove graphics
    // and so alter the list. The update bracket keeps nested notifications from starting here
    // again.
    const std::vector<TQvGraphic*> graphics = FGraphics;
    for (TQvGraphic* other : graphics)
        if (other != &Graphic && other->SourceName() == Graphic.SelfName())
            other->SourceChanged();
    EndUpdate();
}

void TQvGlobalContainer::NotifyAll()
{
    if (FUpdateCount > 0)
        return;
    BeginUpdate();
    const std::vector<TQvGraphic*> graphics = FGraphics;
    // Graphics whose source type is stNone ignore the call.
    for (TQvGraphic* graphic : graphics)
        graphic->SourceChanged();
    EndUpdate();
}

TQvGlobalContainer& GlobalContainer()
{
    // Made on first use and shared by every graphic and container component.
    static TQvGlobalContainer container;
    return container;
}

} // namespace qv
