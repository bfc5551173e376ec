#include "shell/gui/MainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Quorvantinumerix");
    qv::TMainForm form;
    form.show();
    return application.exec();
}
