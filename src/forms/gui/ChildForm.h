#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QFrame>

#include <cstdint>

namespace qv {

// A small tool window sized by its caption: a background panel fills it, it takes its
// default size at its first show, and its limits follow its frame and caption.
class TChildForm : public TSimulatorForm {
    Q_OBJECT
public:
    // The border icons as bits: 5 the minimise box, 6 the maximise box, 7 the help button,
    // 8 the system menu (with the close box).
    static constexpr std::uint16_t MinimizeBox = 1u << 5;
    static constexpr std::uint16_t MaximizeBox = 1u << 6;
    static constexpr std::uint16_t HelpButton = 1u << 7;
    static constexpr std::uint16_t SystemMenu = 1u << 8;

    // BorderFlags 288: the system menu and the minimise box.
    explicit TChildForm(TSimulator& Simulator);

    std::uint16_t BorderFlags() const { return FBorderFlags; }
    // Stores the set and switches the four border icons on or off as it says.
    void SetBorderFlags(std::uint16_t Flags);

    // The panel that fills the window; the window's controls lie on it.
    QFrame& BackgroundPanel() const { return *FBackgroundPanel; }
    // The space between the panel's edge and its contents.
    int BackgroundBorderWidth() const;

    // Names the window after its class without the first letter ("TRegistersForm" is
    // "RegistersForm"), then the inherited DoCreate.
    void DoCreate() override;
    // The inherited texts, the panel following the window's font, then RefreshConstraints.
    void UpdateTexts() override;
    // With N and H the window's non-client width and height and B the panel's border
    // width: minimum N × (H + 2B); maximum width N + the larger of the caption's width in
    // the application font and 2B; maximum height twice the minimum height.
    void UpdateConstraints() override;

    // The inherited texts, then the default size again within the new limits: the window
    // is sized by its contents.
    void ZoomChanged() override;

protected:
    // At the first show the window takes GetDefaultSize at its place, within its limits.
    void showEvent(QShowEvent* Event) override;

private:
    // GetDefaultSize at the window's place, within its limits.
    void TakeDefaultSize();

    std::uint16_t FBorderFlags = 288;
    QFrame* FBackgroundPanel = nullptr;
};

} // namespace qv
