#include "platform/gui/FileDialog.h"
#include "platform/gui/QtFileFilter.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>

#include <fstream>

namespace qv {
namespace {

// Each entry of a dialog names its patterns once, whether or not its description already
// does.
TEST(QtFileFilter, EveryEntryNamesItsPatternsOnce)
{
    const struct {
        const char* Filter;
        const char* Qt;
    } cases[] = {
        {"PNG picture (*.png)|*.png|Windows bitmap (*.bmp)|*.bmp", "PNG picture (*.png);;Windows bitmap (*.bmp)"},
        {"All supported files (*.qv;*.qv;*.qv;*.hmk)|*.qv;*.qv;*.qv;*.hmk|Document (*.qv)|*.qv",
         "All supported files (*.qv *.hmk);;Document (*.qv)"},
        {"Documents|*.qv", "Documents (*.qv)"},
        {"Listings (*.lst, *.txt)|*.lst;*.txt", "Listings (*.lst *.txt)"},
        {"Rechner (alt)|*.rc", "Rechner (alt) (*.rc)"},
        {"Документ (*.qv)|*.qv", "Документ (*.qv)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(c.Filter).toStdString(), c.Qt) << c.Filter;
}

// A dialog starts in its folder, or at the file a save dialog proposes, and offers the
// given places after the standard ones, each once.
TEST(FileDialog, StartsWhereItIsToldAndOffersThePlaces)
{
    test::TTempFolder folder;
    const QString programs = QString::fromStdString(folder.Path().string());
    // A place Qt's dialog kept from an earlier run.
    QSettings("QtProject").setValue("FileDialog/shortcuts", QStringList{"file:///gone"});
    const QString samples = QDir::rootPath();
    const auto open = NewFileDialog(nullptr, QFileDialog::AcceptOpen,
                                    {"Open", "Document (*.qv);;Listing (*.lst)", programs, {programs, samples, ""}});
    EXPECT_EQ(open->directory().absolutePath(), programs);
    EXPECT_EQ(open->nameFilters(), QStringList({"Document (*.qv)", "Listing (*.lst)"}));
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    open->show();
    const QList<QUrl> places = open->sidebarUrls();
    open->hide();
    EXPECT_EQ(places.count(QUrl::fromLocalFile(programs)), 1);
    EXPECT_EQ(places.count(QUrl::fromLocalFile(samples)), 1);
    EXPECT_EQ(places.count(QUrl::fromLocalFile(QDir::homePath())), 1) << "the standard places stay";
    EXPECT_FALSE(places.contains(QUrl("file:///gone")));

    const auto save = NewFileDialog(nullptr, QFileDialog::AcceptSave, {"", "Document (*.qv)", programs + "/Untitled 2.qv", {}});
    EXPECT_EQ(save->directory().absolutePath(), programs);
    EXPECT_EQ(save->selectedFiles(), QStringList(programs + "/Untitled 2.qv"));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
}

} // namespace
} // namespace qv
