#pragma once

#include <QIcon>
#include <QImage>

namespace qv {

// The pictures of the tool windows' menu items.
inline constexpr int FilePropertiesPicture = 19;
inline constexpr int StackPicture = 20;
inline constexpr int RegistersPicture = 21;
inline constexpr int SubStackPicture = 22;
inline constexpr int ServicePicture = 23;
inline constexpr int ProgramEditorPicture = 24;
inline constexpr int InstructionPicture = 25;
inline constexpr int CommandTablePicture = 26;
inline constexpr int ProgramCapturePicture = 27;
inline constexpr int IndicatorCapturePicture = 28;
inline constexpr int CycledStackPicture = 29;
// The main window's font size submenu.
inline constexpr int FontSizePicture = 31;
// One past the last picture of the menus: every index below has a picture of its own.
inline constexpr int MenuPictureCount = 32;

// The menu picture with the given index, 16 × 16, drawn in the program's own style: a
// rounded tile in the colour of the command's family with a white sign or drawing on it.
// Its disabled form is DisabledMenuPicture of it. An index without a picture of its own
// gives a grey tile with "a". The picture is drawn when the icon is first painted or asked
// for a pixmap, so the pictures of menus that are never opened cost nothing.
QIcon MenuPicture(int Index);

// A menu picture as disabled menu items show it: every pixel grey at (red + green + blue)
// / 6 + 128, its transparency kept.
QImage DisabledMenuPicture(const QImage& Picture);

} // namespace qv
