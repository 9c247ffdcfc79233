// The accessibility tree beyond Qt's own: lists named by their captions, no controls kept out of sight.
#include "platform/accessible_tree.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QVariant>
#include <QWidget>

namespace norvane {
namespace {

constexpr const char* HiddenProperty = "norvaneAccessibleHidden";

// Whether a screen reader should find `widget` among its parent's children.
bool IsInTree(const QWidget* widget)
{
    if (widget->isWindow()) {
        return false;  // its own window, as Qt counts it
    }
    const bool hiddenByProgram = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return !hiddenByProgram && !widget->property(HiddenProperty).toBool();
}

// A page or the sheet window: Qt's interface, without the children left out of the tree.
class ShownChildren : public QAccessibleWidget {
public:
    ShownChildren(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && IsInTree(child)) {
                shown.append(child);
            }
        }
        return shown;
    }
};

// A drop-down list named by its caption, as screen readers on other systems name it; its
// current item is its value. Its one child is the opened list, as in Qt's own interface.
class CaptionNamedList : public QAccessibleWidget {
public:
    explicit CaptionNamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
            case QAccessible::Name: {
                const QString name = widget()->accessibleName();
                return name.isEmpty() ? List()->currentText() : name;
            }
            case QAccessible::Value: return List()->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction()) {
            List()->showPopup();
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Only the classes named, never a subclass with an interface of its own.
    if (className == QLatin1String("QComboBox")) {
        auto* list = static_cast<QComboBox*>(widget);
        return list->isEditable() ? nullptr : new CaptionNamedList(list);
    }
    if (className == QLatin1String("QDialog")) {
        return new ShownChildren(widget, QAccessible::Dialog);
    }
    if (className == QLatin1String("QWidget")) {
        return new ShownChildren(widget, QAccessible::Client);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleHidden(QWidget* control, bool hidden)
{
    if (control == nullptr || control->property(HiddenProperty).toBool() == hidden) {
        return;
    }
    control->setProperty(HiddenProperty, hidden);
    QAccessibleEvent event(control, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace norvane
