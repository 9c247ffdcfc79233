// The point context menu of the read-only boxes.

#include "platform/point_menu.h"

#include "platform/url_opener.h"
#include "platform/window_language.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>
#include <QTextCursor>

namespace norvane {
namespace {

// The text the menu at `at` works on.
QString MenuText(QWidget* box, const QPoint& at)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        return line->hasSelectedText() ? line->selectedText() : line->text();
    }
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        const QTextCursor selection = lines->textCursor();
        if (selection.hasSelection()) {
            // A selection over several lines has U+2029 between them.
            return selection.selectedText().replace(QChar(0x2029), QChar('\n'));
        }
        return lines->cursorForPosition(at).block().text();
    }
    return {};
}

void SelectAll(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) lines->selectAll();
}

bool IsReadOnlyBox(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->isReadOnly();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) return lines->isReadOnly();
    return false;
}

}  // namespace

std::unique_ptr<QMenu> MakePointMenu(QWidget* box, const QPoint& at, const PointLinker& linker)
{
    auto menu = std::make_unique<QMenu>(box);
    const QString text = MenuText(box, at);
    // A point is one line: a selection over several is none.
    const PointLinkTexts links =
        linker && !text.contains(QChar('\n')) ? linker(text.toStdString()) : PointLinkTexts{};

    QAction* copy = menu->addAction(WindowText(QT_TRANSLATE_NOOP("Norvane", "Copy")));
    copy->setEnabled(!text.isEmpty());
    QObject::connect(copy, &QAction::triggered, [text] { QGuiApplication::clipboard()->setText(text); });

    const QString uri = QString::fromStdString(links.geoUri);
    QAction* copyUri = menu->addAction(WindowText(QT_TRANSLATE_NOOP("Norvane", "Copy as geo: URI")));
    copyUri->setEnabled(!uri.isEmpty());
    QObject::connect(copyUri, &QAction::triggered, [uri] { QGuiApplication::clipboard()->setText(uri); });

    const std::string url = links.mapUrl;
    QAction* open = menu->addAction(WindowText(QT_TRANSLATE_NOOP("Norvane", "Open in OpenStreetMap")));
    open->setEnabled(!url.empty());
    QObject::connect(open, &QAction::triggered, [url] { OpenUrl(url); });

    menu->addSeparator();
    QAction* all = menu->addAction(WindowText(QT_TRANSLATE_NOOP("Norvane", "Select All")));
    QObject::connect(all, &QAction::triggered, box, [box] { SelectAll(box); });
    return menu;
}

void InstallPointMenus(QWidget* window, PointLinker linker)
{
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!IsReadOnlyBox(child)) continue;
        child->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(child, &QWidget::customContextMenuRequested, child,
                         [child, linker](const QPoint& at) {
                             // A scroll area (the box of several lines) reports `at` in its viewport's
                             // coordinates.
                             auto* area = qobject_cast<QAbstractScrollArea*>(child);
                             const QPoint global =
                                 area != nullptr ? area->viewport()->mapToGlobal(at) : child->mapToGlobal(at);
                             const std::unique_ptr<QMenu> menu = MakePointMenu(child, at, linker);
                             menu->exec(global);
                         });
    }
}

}  // namespace norvane
