#pragma once

#include "graphics/ComponentStream.h"
#include "graphics/Resample.h"
#include "graphics/gui/QvBitmap.h"
#include "platform/ClassRegistry.h"

#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Layered graphics: a picture as an ordered list of layers drawn one after the other into
// a rectangle of a bitmap. A graphic may borrow the layers of another graphic found by
// name in the process-wide container, so one definition (the display's look) serves every
// control that shows it. Rectangles are TPixelRect (Right and Bottom exclusive).

namespace qv {

class TQvGraphic;

// Messages a graphic broadcasts to its layers.
enum : int { QvmText = 1, QvmFont = 2, QvmParam = 10, QvmFocus = 15, QvmScale = 21 };

struct TQvMessage {
    int Msg = 0;
    std::string Text;              // QvmText
    const QFont* Font = nullptr;   // QvmFont
    int Value = 0;                 // QvmFocus (low seven bits), QvmParam (a new Param1)
    int Numerator = 1, Denominator = 1; // QvmScale
    TPixelRect Rect;               // passed through ContentRect by Notify
};

// One layer of a graphic. Setters of derived layers call Changed, which tells the holding
// graphic unless an update bracket is open; EndUpdate closing the last bracket calls Changed.
class TQvLayer {
public:
    TQvLayer() = default;
    virtual ~TQvLayer() = default;
    TQvLayer(const TQvLayer&) = delete;
    TQvLayer& operator=(const TQvLayer&) = delete;

    // The class name under which the layer is registered and streamed.
    virtual std::string_view ClassName() const = 0;

    const std::string& Name() const { return FName; }
    void SetName(std::string Value) { FName = std::move(Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The graphic that holds the layer (set by TQvGraphic::AddLayer), or none.
    TQvGraphic* Graphic() const { return FGraphic; }

    // Returns Enabled.
    virtual bool IsActive() const { return FEnabled; }
    // Draws into Rect of Canvas; returns the rectangle left for the next layer. The base
    // draws nothing and returns Rect.
    virtual TPixelRect Draw(TQvBitmap& Canvas, TPixelRect Rect);
    // The rectangle Draw would return, without drawing.
    virtual TPixelRect ContentRect(TPixelRect Rect) { return Rect; }
    // Raises Width and Height to what the layer needs; the base leaves them.
    virtual void MinSize(int& Width, int& Height);
    // Receives a broadcast message; the base passes Message.Rect through ContentRect.
    virtual void Notify(TQvMessage& Message);
    // Unless updating: fires OnChange inside the layer's own update bracket.
    virtual void Changed();
    // Copies the name and Enabled (derived layers first copy their own properties), then
    // Changed. Layers of another class copy only the base properties.
    virtual void Assign(const TQvLayer& Source);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    // Streaming: the published properties that differ from their defaults.
    virtual void WriteProperties(TComponentWriter& Writer) const;
    // Reads property Name if the layer knows it; false leaves the value to be skipped.
    virtual bool ReadProperty(std::string_view Name, TComponentReader& Reader);

    std::function<void()> OnChange;

private:
    friend class TQvGraphic;
    std::string FName;
    bool FEnabled = true;
    TQvGraphic* FGraphic = nullptr;
    int FUpdateCount = 0;
};

// A layer class: its name and its factory.
struct TLayerClass {
    std::string_view Name;
    std::unique_ptr<TQvLayer> (*Create)();
};

// The layer classes by name. The standard layers (TColorLayer, TEffectsLayer,
// TIndicatorLayer) are registered when the list is first used.
using TGraphicLayersList = TClassRegistry<TLayerClass>;
TGraphicLayersList& GraphicLayers();

// A new layer of the registered class ClassName; nullptr if unknown.
std::unique_ptr<TQvLayer> NewLayer(std::string_view ClassName);

enum class TQvSourceType { stNone, stFirst, stLast, stReplace };

// A layered graphic. It registers itself in the global container for its whole life.
class TQvGraphic {
public:
    TQvGraphic();
    ~TQvGraphic();
    TQvGraphic(const TQvGraphic&) = delete;
    TQvGraphic& operator=(const TQvGraphic&) = delete;

    bool BackBuffer() const { return FBackBuffer; }
    void SetBackBuffer(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    const std::string& SelfName() const { return FSelfName; }
    // Setting the current SourceName clears SourceName. Calls Changed.
    void SetSelfName(const std::string& Value);
    const std::string& SourceName() const { return FSourceName; }
    // An empty name sets SourceType to stNone. Notifies the graphic itself, then Changed.
    void SetSourceName(const std::string& Value);
    TQvSourceType SourceType() const { return FSourceType; }
    // stNone clears SourceName. Notifies the graphic itself, then Changed.
    void SetSourceType(TQvSourceType Value);
    TQvBitmap& BackBitmap() { return FBackBitmap; }

    // The source graphic when SourceType is not stNone and it exists, else nullptr.
    TQvGraphic* Source() const;
    // True when the source is visible or any own layer is active.
    bool IsVisible() const;
    // Draws the layers (and the source's, by SourceType) into Rect of Canvas, through the
    // back bitmap when BackBuffer is on; returns the rectangle the layers leave.
    TPixelRect Draw(TQvBitmap& Canvas, TPixelRect Rect);
    TPixelRect ContentRect(TPixelRect Rect) const;
    // The size every active layer (and the source) needs, from 0 × 0.
    void MinSize(int& Width, int& Height) const;

    // Appends the layer and makes this graphic its holder and change handler; Changed.
    TQvLayer& AddLayer(std::unique_ptr<TQvLayer> Layer);
    // Appends a new layer of a registered class; nullptr for an unknown class.
    TQvLayer* AddLayerByClassName(std::string_view ClassName);
    // The first layer with the name, ignoring case; if none and a source exists, the
    // source's. nullptr if not found.
    TQvLayer* FindLayer(std::string_view Name) const;
    int LayerCount() const { return static_cast<int>(FLayers.size()); }
    TQvLayer& Layers(int Index) const { return *FLayers.at(static_cast<std::size_t>(Index)); }
    void ClearLayers();
    // Rebuilds the layers by class name, assigns each, copies the five properties, Changed.
    // Throws EComponentStreamError when a layer's class is not registered.
    void Assign(const TQvGraphic& Source);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }
    // Unless updating: notifies the dependants, marks the back bitmap dirty, fires OnChange.
    // While updating it only marks dirty.
    void Changed();
    // Sends Message to the source's layers, then to the own layers.
    void Broadcast(TQvMessage& Message);
    // Called by the global container when the source changed.
    void SourceChanged();

    // Streaming: writes the properties under Prefix ("Graphic." ...); "Data" only with layers.
    void WriteProperties(TComponentWriter& Writer, std::string_view Prefix) const;
    // Reads a property named without the prefix; false for an unknown one.
    bool ReadProperty(std::string_view Name, TComponentReader& Reader);
    // The layers as "QVGR" data, and back (replacing all layers; on failure nothing changes).
    std::string LayersData() const;
    void SetLayersData(std::string_view Data);

    std::function<void()> OnChange;

private:
    TPixelRect DrawLayers(TQvBitmap& Canvas, TPixelRect Rect);

    std::vector<std::unique_ptr<TQvLayer>> FLayers;
    bool FBackBuffer = true;
    bool FTransparent = true;
    std::string FSelfName;
    std::string FSourceName;
    TQvSourceType FSourceType = TQvSourceType::stNone;
    TQvBitmap FBackBitmap;
    bool FDirty = true;
    int FUpdateCount = 0;
};

class TQvContainerComponent;

// Every existing graphic, in creation order, and every container component.
class TQvGlobalContainer {
public:
    void Register(TQvGraphic& Graphic);
    void Unregister(TQvGraphic& Graphic);
    void RegisterComponent(TQvContainerComponent& Component);
    void UnregisterComponent(TQvContainerComponent& Component);
    // The first graphic whose SelfName equals Name exactly; nullptr for an empty name.
    TQvGraphic* Find(std::string_view Name) const;
    // Tells every other graphic whose SourceName is Graphic's SelfName that it changed.
    void NotifyDependants(TQvGraphic& Graphic);
    // Tells every graphic that borrows layers that its source may have changed.
    void NotifyAll();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }

private:
    std::vector<TQvGraphic*> FGraphics;
    std::vector<TQvContainerComponent*> FComponents;
    int FUpdateCount = 0;
};
TQvGlobalContainer& GlobalContainer();

// Reads one root component of a layer ("TPF0", object) and creates it by class name;
// unknown properties are skipped. Throws EComponentStreamError.
std::unique_ptr<TQvLayer> ReadLayer(TComponentReader& Reader);

} // namespace qv
