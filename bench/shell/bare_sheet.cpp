// The reference for the start-up benchmark: the plainest Qt 6 window of the same shape, a dialog
// with six empty tabs and one button, no settings, no pages of our own.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare 1.0"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* tabs = new QTabWidget(&dialog);
    for (const char* caption : {"One", "Two", "Three", "Four", "Five", "Six"}) {
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    }
    tabs->setMinimumSize(560, 270);
    layout->addWidget(tabs);
    auto* exit = new QPushButton(QStringLiteral("Exit"), &dialog);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(exit, 0, Qt::AlignRight);
    return dialog.exec() == QDialog::Accepted ? 0 : 0;
}
