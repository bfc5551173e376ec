/*
 * Saves a window's picture, starting in the folder last used for pictures and remembering the new
 * one.
 */
#include "windows/gui/PictureSaving.h"

#include "platform/gui/PictureFile.h"
#include "shell/ConfigFile.h"
#include "shell/RecentFolders.h"
#include "shell/Simulator.h"

namespace qv {

void SaveWindowPicture(QWidget& Window, const QImage& Picture, TSimulator& Simulator)
{
    TConfigFile* store = Settings();
    const std::filesystem::path programs = Simulator.MakeProgramsFolder();
    // Without a settings store, the dialog starts in the programs folder and no folder is
    // remembered.
    const std::filesystem::path folder = store ? LastFolder(*store, TFileKind::Pictures, programs) : programs;
    const QString written = SavePictureAs(&Window, Picture, folder);
    if (store && !written.isEmpty())
        RememberFolder(*store, TFileKind::Pictures, written.toStdString());
}

} // namespace qv
