/*
 * Runs the main window as a view over the application object. The constructor hooks the
 * simulator's callbacks, loads the shared indicator graphic, builds the skin, the paused banner
 * and the menus, then reads the settings and lets the simulator start its first machine, whose
 * creation comes back through CreateMachine to build the face. Each notifier tick refreshes the
 * display, the caption and the paused banner through RefreshTick. Closing asks for confirmation,
 * saves the settings and emits Closed. The destructor saves the automatic state and clears every
 * callback the constructor set.
 */
#include "windows/gui/MainForm.h"

#include "graphics/gui/SimulatorIndicator.h"
#include "platform/Abort.h"
#include "platform/Log.h"
#include "platform/MessageSink.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "dialogs/gui/MachinesForm.h"
#include "forms/gui/FormBase.h"
#include "forms/gui/SimulatorForm.h"
#include "platform/gui/DialogPlacement.h"
#include "machine/ElektronikaMachine.h"
#include "program/ProgramListing.h"
#include "shell/SimulatorSettings.h"
#include "windows/ProgramEditorRows.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace qv {

namespace {

// Turns the language texts into QStrings; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

TMainForm::TMainForm(TSimulator& Simulator, TConfigFile& Settings, const std::filesystem::path& CommandLine)
    : FSimulator(Simulator), FSettings(Settings)
{
    TLogStep step("TMainForm.Create");
    setObjectName("MainForm");
    SetMainForm(this);
    // Each callback captures this; the destructor sets every one back to nullptr, so the simulator
    // never calls into a destroyed window.
    FSimulator.OnCreateMachine = [this](int Index) { CreateMachine(Index); };
    FSimulator.OnUpdateMenuItems = [this] { RebuildToolsMenu(); };
    FSimulator.OnChange = [this] { SyncSwitches(); };
    FSimulator.OnSaveAs = [this](TSimulator&) { SaveAsItemClick(); };
    FSimulator.OnDisconnectForms = [this] { FSkin->Clear(); };

    const std::string graphics = (FSimulator.ApplicationFolder() / "Base" / "Indicator.qct").string();
    // A missing or unreadable indicator graphic is only logged, and the window still comes up.
    try {
        FGraphics.SetFileName(graphics);
    } catch (const std::exception& e) {
        Log().Write(graphics + ": " + e.what());
    }

    // These filter settings hold only until the end of the constructor, where the face takes the
    // simulator's own settings once Load has read them.
    FSkin = new TQvSkin(this);
    FSkin->InternalFilterStretch = true;
    FSkin->SmoothBulbs = true;
    FSkin->OnButtonNotify = [this](const std::string& Name) { SkinButtonNotify(Name); };
    FSkin->OnTrackBarNotify = [this](const std::string& Name) { SkinTrackBarNotify(Name); };
    setCentralWidget(FSkin);
    FPausedBanner = new QLabel(this);
    FPausedBanner->setObjectName("PausedBanner");
    FPausedBanner->setWordWrap(true);
    FPausedBanner->setAlignment(Qt::AlignCenter);
    FPausedBanner->setAttribute(Qt::WA_TransparentForMouseEvents);
    FPausedBanner->setStyleSheet("QLabel { background: rgba(255, 214, 0, 230); color: black; font-weight: bold; "
                                 "border: 1px solid rgb(120, 90, 0); border-radius: 4px; padding: 3px 8px; }");
    FPausedBanner->hide();
    setFocusPolicy(Qt::StrongFocus);
    CreateMenus();

    {
        // Load reads the settings and starts the first machine, which builds the face through
        // OnCreateMachine; the tool windows start and DoCreate runs only after that face exists.
        TLogStep create("TMainForm.DoCreate");
        Load(CommandLine);
        FSimulator.StartupForms();
        DoCreate();
        // The zoom of the creation scales the window too; a window without a place of
        // its own shows the whole face on the screen, with room for its title bar.
        if (!HasPlace)
            FitFaceToScreen();
    }
    LoadMenuImages();
    FSimulator.NotifyEvents.Subscribe(TNotifyMethod::Of<&TMainForm::RefreshTick>(*this));
    FSkin->SetFilterStretch(FSimulator.BilinearFiltering);
    FSkin->SmoothBulbs = FSimulator.SmoothSegments;
    // The tips and tricks greet the user over the window, once its face is painted.
    FSkin->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter removes itself at the skin's first paint, so it acts once; the zero-delay timer
    // runs the dialogs after the paint event returns rather than inside it.
    if (Watched == FSkin && Event->type() == QEvent::Paint) {
        FSkin->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { ShowStartupDialogs(); });
    }
    return QMainWindow::eventFilter(Watched, Event);
}

TMainForm::~TMainForm()
{
    SetMainForm(nullptr);
    // The refresh ticks are stopped first, so RefreshTick never reaches a window being torn down.
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TMainForm::RefreshTick>(*this));
    FSimulator.SaveAutoState();
    // OnDisconnectForms is cleared only after DisconnectForms, because disconnecting calls it to
    // clear the skin.
    FSimulator.DisconnectForms();
    FSimulator.OnDisconnectForms = nullptr;
    FSimulator.OnCreateMachine = nullptr;
    FSimulator.OnUpdateMenuItems = nullptr;
    FSimulator.OnChange = nullptr;
    FSimulator.OnSaveAs = nullptr;
    // The machine's OnActiveChanged, set in CreateMachine, captures this as well.
    if (TMachine* machine = FSimulator.Machine())
        machine->OnActiveChanged = nullptr;
}

void TMainForm::Load(const std::filesystem::path& CommandLine)
{
    TLogStep step("TMainForm.Load");
    FSimulator.ReadSettings(FSettings);
    {
        TLogStep check("CheckMachine");
        // Start may run this lambda to let the user pick a model from the catalogue; choosing one
        // makes it current.
        FSimulator.Start(CommandLine, [this] { RunMachinesForm(FSimulator, this); });
    }
    UpdateTexts();
    // The fitted size comes first, so a saved placement read next overrides it.
    FitFaceToScreen();
    LoadPlacement(*this, FSettings, false);
}

void TMainForm::PlaceFirstTime()
{
    const QMargins margins = WindowFrameMargins(*this);
    // Each tool window's default width plus the frame's side margins, so the room left beside the
    // calculator fits their outer width; forms that are not TSimulatorForm are skipped.
    QList<int> toolWidths;
    for (const auto& form : FSimulator.Forms())
        if (const auto* tool = dynamic_cast<const TSimulatorForm*>(form.get())) {
            int width = 0, height = 0;
            tool->GetDefaultSize(width, height);
            toolWidths << width + margins.left() + margins.right();
        }
    const QRect frame = FrameRect(*this);
    const QRect area = AreaOf(frame, ScreenAreas());
    SetFrameRect(*this, QRect(PlaceMainFirstTime(frame.size(), area, toolWidths), frame.size()));
}

void TMainForm::FitFaceToScreen()
{
    const QImage& up = FSkin->UpBitmap();
    if (up.isNull())
        return;
    const QScreen* s = screen();
    // Without a screen a 1024 by 768 area is assumed.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int menu = menuBar()->sizeHint().height();
    // The face is never enlarged. Example: a free area of 1920 by 1040, a 25-pixel menu and an 800
    // by 1200 picture give min(1, 2.04, 0.719) = 0.719, so the window becomes 575 by 863 + 25 =
    // 888.
    const double scale = std::min({1.0, 0.85 * area.width() / up.width(), 0.85 * (area.height() - menu) / up.height()});
    resize(static_cast<int>(std::lround(up.width() * scale)), static_cast<int>(std::lround(up.height() * scale)) + menu);
}

void TMainForm::CreateMachine(int Index)
{
    TLogStep step("TMainForm.CreateMachine");
    // FBuildingFace stays true for the whole rebuild, so SkinTrackBarNotify ignores the switch
    // reports LoadSkin causes and UpdateConstraints sets no proportions.
    FBuildingFace = true;
    TSimulatorDocument& document = FSimulator.Document();
    const TMachineInfo& info = FSimulator.Machines().Items(Index);
    const std::filesystem::path configFile = ConfigurationFile(FSimulator.ApplicationFolder(), info);
    const std::filesystem::path folder = configFile.parent_path();
    const TMachineConfig& config = document.Config;
    Log().Write("Simulator.MachineIndex = " + std::to_string(Index));
    Log().Write("TControlPanelForm.LoadFromIniFile(" + configFile.string() + ")");

    FSkin->hide();
    const std::filesystem::path photographs = FSimulator.ApplicationFolder() / "Photographs";
    // Only the file name of each bitmap counts: the pictures are looked up in the application's
    // Photographs folder, whatever folder the configuration names.
    const auto photograph = [&](const std::string& Name) {
        return (photographs / std::filesystem::path(Name).filename()).string();
    };
    try {
        FSkin->LoadSkin(folder.string() + "/", photograph(config.UpBitmap), photograph(config.DownBitmap),
                        photograph(config.SelectedBitmap), config.UpBitmapWidth, config.UpBitmapHeight,
                        config.Controls, DisplayOthers(config), config.Grids, *document.Machine);
    } catch (const std::exception&) {
        // Any std::exception from building the face becomes this fatal error.
        Log().Fatal("Incorrect configuration file " + configFile.string() + "\rPlease download all files again");
    }
    if (QWidget* indicator = FSkin->findChild<QWidget*>("INDICATOR"))
        if (auto* display = qobject_cast<TSimulatorIndicator*>(indicator))
            display->UpdateGraphic();
    ApplyKeyHints();

    document.Machine->OnActiveChanged = [this](bool) { UpdateCaption(); };
    UpdateCaption();
    // A partly typed sequence read against the previous machine's key map is dropped.
    FKeyBuffer.clear();
    FBuildingFace = false;
    FSkin->show();
    // Runs after FBuildingFace is cleared, so the constraints now take the new picture's
    // proportions.
    RefreshConstraints();
}

namespace {

// The name a tool tip shows for a PC key text.
std::string PcKeyName(const std::string& KeyText)
{
    // The key map stores Backspace and Escape as the raw control characters.
    if (KeyText == "\b")
        return "Backspace";
    if (KeyText == "\x1b")
        return "Esc";
    return KeyText;
}

} // namespace

void TMainForm::ApplyKeyHints()
{
    // Each key names its PC key in its tool tip.
    for (TQvSkinButton* button : FSkin->Buttons()) {
        std::string keys;
        // KeyMap lines read "Code=Text"; every line whose code equals the button's SkinName adds
        // its text. Example: lines "12=5" and "12=%" give button "12" with legend "5" the tip "5
        // [5  %]".
        for (const std::string& line : FSimulator.KeyMap) {
            const std::size_t eq = line.find('=');
            if (eq == std::string::npos || line.substr(0, eq) != button->SkinName)
                continue;
            if (!keys.empty())
                keys += "  ";
            keys += PcKeyName(line.substr(eq + 1));
        }
        const QString legend = button->accessibleName();
        QString tip = legend;
        if (!keys.empty())
            tip += (tip.isEmpty() ? "" : "  ") + QString("[%1]").arg(QString::fromStdString(keys));
        button->setToolTip(tip);
        // A button without a legend is named by its PC keys, or by its SkinName when it has none.
        if (legend.isEmpty())
            button->setAccessibleName(QString::fromStdString(keys.empty() ? button->SkinName : keys));
    }
}

void TMainForm::UpdateConstraints()
{
    TQvSizeConstraints& c = SizeConstraints();
    // All limits are reset first, so while the face is built or has no picture the window has no
    // constraint at all.
    c.SetMinWidth(0);
    c.SetMinHeight(0);
    c.SetMaxWidth(0);
    c.SetMaxHeight(0);
    c.SetPropWidth(0);
    c.SetPropHeight(0);
    c.SetPropClient(true);
    const QImage& up = FSkin->UpBitmap();
    if (FBuildingFace || up.width() <= 0 || up.height() <= 0)
        return;
    c.SetPropWidth(up.width());
    c.SetPropHeight(up.height());
    const QScreen* s = screen();
    const double screenW = s ? s->geometry().width() : 1024, screenH = s ? s->geometry().height() : 768;
    // Compares how much of the screen the face fills in each direction. Example: a face of 800 by
    // 1200 on 1920 by 1080 gives 0.417 <= 1.11, a tall face, which gets a minimum height of 400; a
    // wide face gets a minimum width of 350 instead.
    if (up.width() / screenW <= up.height() / screenH) {
        c.SetMinWidth(0);
        c.SetMinHeight(400);
    } else {
        c.SetMinWidth(350);
        c.SetMinHeight(0);
    }
}

void TMainForm::UpdateCaption()
{
    // Nothing happens while no valid machine is current, as before the first machine is created.
    if (FSimulator.MachineIndex < 0 || FSimulator.MachineIndex >= FSimulator.Machines().Count())
        return;
    // "[*]" shows the mark of unsaved changes while the window is modified.
    std::string caption = FSimulator.DocumentName() + "[*] - " +
                          GetText(FSimulator.Machines().Items(FSimulator.MachineIndex).Name);
    const TMachine* machine = FSimulator.Machine();
    if (machine && !machine->Active())
        caption += GetText("SPaused");
    // The notifier comes here every 55 ms, and Qt hands every modified flag it is given to
    // the window manager as a new title, which the window manager then draws: only changes
    // are given.
    const QString title = QString::fromStdString(caption);
    if (title != windowTitle())
        setWindowTitle(title);
    if (FSimulator.Modified() != isWindowModified())
        setWindowModified(FSimulator.Modified());
    ShowPausedBanner();
}

void TMainForm::ShowPausedBanner()
{
    const TMachine* machine = FSimulator.Machine();
    // The banner is hidden without a machine and while the machine runs.
    if (!machine || machine->Active()) {
        FPausedBanner->hide();
        return;
    }
    QString text = Q(GetText("SFacePaused"));
    // For a programmable machine paused while running a program, "%s" becomes the address of the
    // step it stopped before.
    if (const auto* programmable = dynamic_cast<const TElektronikaProgrammableMachine*>(machine);
        programmable && programmable->Mode() == ModeRunning)
        text = Q(GetText("SFacePausedProgram"))
                   .replace("%s", Q(StepAddressText(programmable->Processor->IP, programmable->ProgramMemory.Size(),
                                                    ShowsB321Addresses(FSimulator))));
    if (FPausedBanner->text() != text)
        FPausedBanner->setText(text);
    const QRect face = FSkin->geometry();
    // The banner is at most the face's width less 8 pixels, centred, 4 pixels below the face's
    // top; its height follows the wrapped text at that width.
    const int width = std::min(face.width() - 8, FPausedBanner->sizeHint().width());
    FPausedBanner->setGeometry(face.left() + (face.width() - width) / 2, face.top() + 4, width,
                               FPausedBanner->heightForWidth(width));
    FPausedBanner->show();
    FPausedBanner->raise();
}

void TMainForm::RefreshTick(TSimulatorNotifyEvents&)
{
    // A hidden window skips the tick entirely: neither the display nor the caption is refreshed.
    if (!isVisible())
        return;
    if (TMachine* machine = FSimulator.Machine())
        machine->UpdateIndicator();
    UpdateCaption();
}

bool TMainForm::CloseQuery()
{
    // Without the confirmation setting the window closes without asking; an EAbort from Confirm
    // counts as a refusal.
    if (!ReadStoredBool(FSettings, SettingKeys::ExitConfirmation))
        return true;
    try {
        return Confirm(GetText("SApplicationTitle"), "SQuitConfirmation", std::string(SettingKeys::ExitConfirmation));
    } catch (const EAbort&) {
        return false;
    }
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    if (!CloseQuery()) {
        Event->ignore();
        return;
    }
    // Settings are written only for an accepted close, and before Closed ends the program.
    SaveSettings();
    Event->accept();
    emit Closed();
}

void TMainForm::SaveSettings()
{
    FSimulator.WriteSettings(FSettings);
    SavePlacement(*this, FSettings, false);
    for (const auto& form : FSimulator.Forms())
        form->WriteToConfig();
}

void TMainForm::BringToFront()
{
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TMainForm::OpenDocument(const std::filesystem::path& FileName)
{
    BringToFront();
    Guarded([&] { FSimulator.Open(FileName, -1); });
}

void TMainForm::Guarded(const std::function<void()>& Command)
{
    // An EAbort ends the command without a message; any other std::exception is shown under the
    // "SError" title, and exceptions of other types pass on.
    try {
        Command();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageSink().ShowError(GetText("SError"), e.what());
    }
}

} // namespace qv
