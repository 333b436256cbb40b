// The least that a Qt program with a dialog does before the dialog is painted.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QDialog dialog;
    dialog.setObjectName("DIALOG");
    return dialog.exec();
}
