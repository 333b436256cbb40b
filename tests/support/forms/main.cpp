/*
 * Runs the tests with the program's own look on Qt's offscreen platform; the variables must be set
 * before the application is constructed, which reads them.
 */
#include "forms/look.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    corvanelle::look::apply();
    return RUN_ALL_TESTS();
}
