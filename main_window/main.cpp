#include "form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VLNOPLET_APP_ID));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
