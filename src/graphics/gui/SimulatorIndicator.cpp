#include "graphics/gui/SimulatorIndicator.h"

#include "graphics/gui/IndicatorLayer.h"
#include "platform/Text.h"

namespace qv {

TSimulatorIndicator::TSimulatorIndicator(TMachine& Machine, QWidget* Parent) : TQvCustomControl(Parent)
{
    setObjectName(QString::fromUtf8(StaticClassName.data(), static_cast<int>(StaticClassName.size())));
    setAttribute(Qt::WA_OpaquePaintEvent);
    Graphic().SetSourceName("Indicator");
    Graphic().SetSourceType(TQvSourceType::stReplace);
    FIndicator = Machine.FindDevice<TIndicator>();
    if (FIndicator)
        FIndicator->OnChange = [this] {
            UpdateGraphic();
            repaint();
        };
}

TSimulatorIndicator::~TSimulatorIndicator()
{
    if (FIndicator)
        FIndicator->OnChange = nullptr;
}

void TSimulatorIndicator::UpdateGraphic()
{
    TQvCustomControl::UpdateGraphic();
    if (FUpdating || !FIndicator)
        return;
    FUpdating = true;
    if (auto* layer = dynamic_cast<TIndicatorLayer*>(Graphic().FindLayer("Indicator"))) {
        layer->BeginUpdate();
        layer->SetDigitNum(FIndicator->DigitNum());
        layer->SetDigitSpacing(FIndicator->DigitSpacing);
        layer->SetDotDisplay(FIndicator->DotDisplay != 0);
        layer->SetDotSpacing(FIndicator->DotSpacing);
        layer->SetGapX(FIndicator->GapX);
        layer->SetGapY(FIndicator->GapY);
        layer->SetOffColor(FIndicator->OffColor());
        layer->SetOnColor(FIndicator->OnColor());
        layer->SetSegmentSize(FIndicator->SegmentSize);
        layer->SetOffValue(FIndicator->OffValue());
        layer->SetValue(FIndicator->On() ? FIndicator->Value() : std::string());
        layer->EndUpdate();
    }
    FUpdating = false;
}

void TSimulatorIndicator::Render(TQvBitmap& Target)
{
    const int w = Target.Width(), h = Target.Height();
    if (w <= 0 || h <= 0)
        return;
    FWork.SetSize(2 * w, 2 * h);
    Graphic().BeginUpdate();
    UpdateGraphic();
    Graphic().EndUpdate();
    FWork.Fill(FIndicator ? FIndicator->Background() : 0);
    Graphic().Draw(FWork, {4, 4, 2 * w - 4, 2 * h - 4});
    const TPixels work = FWork.Pixels();
    SlantRows(work);
    BoxBlur(work, 3);
    StretchNearest(work, Target.Pixels());
}

void TSimulatorIndicator::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    Screen().SetSize(width(), height());
    Render(Screen());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Screen().Image());
}

TSimulatorBulb::TSimulatorBulb(TMachine& Machine, QWidget* Parent) : TQvCustomControl(Parent), FMachine(Machine)
{
    setObjectName(QString::fromUtf8(StaticClassName.data(), static_cast<int>(StaticClassName.size())));
    hide();
    for (int i = 0; i < Machine.DeviceCount(); ++i)
        if (auto* bulb = dynamic_cast<TBulb*>(&Machine.Devices(i)))
            bulb->OnChange = [this] { BulbChanged(); };
}

TSimulatorBulb::~TSimulatorBulb()
{
    for (int i = 0; i < FMachine.DeviceCount(); ++i)
        if (auto* bulb = dynamic_cast<TBulb*>(&FMachine.Devices(i)))
            bulb->OnChange = nullptr;
}

void TSimulatorBulb::BulbChanged()
{
    const TBulb* first = FMachine.FindDevice<TBulb>();
    if (!first || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (child->metaObject()->indexOfProperty("Lit") >= 0)
            child->setProperty("Lit", first->Lit());
}

TFaceControlClasses& FaceControlClasses()
{
    static const TFaceControlClass indicator{
        TSimulatorIndicator::StaticClassName,
        [](TMachine& Machine, QWidget* Skin) -> QWidget* { return new TSimulatorIndicator(Machine, Skin); }};
    static const TFaceControlClass bulb{
        TSimulatorBulb::StaticClassName,
        [](TMachine& Machine, QWidget* Skin) -> QWidget* { return new TSimulatorBulb(Machine, Skin); }};
    static TFaceControlClasses classes = [] {
        TFaceControlClasses standard;
        standard.Register(indicator);
        standard.Register(bulb);
        return standard;
    }();
    return classes;
}

QWidget* NewFaceControl(std::string_view ClassName, TMachine& Machine, QWidget* Skin)
{
    const TFaceControlClass* controlClass = FaceControlClasses().Find(ClassName);
    return controlClass ? controlClass->Create(Machine, Skin) : nullptr;
}

} // namespace qv
