// CPropertySheet: the tabbed modal sheet of pages with its OK, Cancel and Help buttons.

#include "platform/property_sheet.h"

#include "platform/accessible_tree.h"
#include "platform/dialog_template.h"
#include "platform/page_host.h"
#include "platform/property_page.h"
#include "platform/window_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace norvane {
namespace {

// The most a desktop's window frame (title bar, borders) takes of the screen's free area.
constexpr int FrameAllowanceX = 16;
constexpr int FrameAllowanceY = 48;

// The least room the pages' frame keeps on a screen too small for anything; pages scroll in it.
constexpr int LeastFrameSide = 160;

// The screen's free area that the window may take, less the frame the desktop adds to it.
QSize RoomFor(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return QSize(std::numeric_limits<int>::max() / 4, std::numeric_limits<int>::max() / 4);
    }
    const QRect free = screen->availableGeometry();
    return QSize(free.width() - FrameAllowanceX, free.height() - FrameAllowanceY);
}

// Pages are made when first shown (or all at once for a translated window) and then kept.
void CreatePageOnce(CPropertyPage* page, PageHost* host)
{
    if (page->Widget() != nullptr) return;
    page->Create(host);
    host->SetPage(page->Widget());
}

}  // namespace

// The sheet's window. It watches every key press meant for one of its own widgets (an
// application event filter sees them before the focused widget does) to give Enter, Ctrl+Tab and
// F1 the meaning they have in a tabbed dialog.
class SheetWindow : public QDialog {
public:
    SheetWindow(CPropertySheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet)
    {
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        qApp->installEventFilter(this);
    }
    ~SheetWindow() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* target = static_cast<QWidget*>(watched);
        if (target != this && !isAncestorOf(target)) {
            return false;  // another window, e.g. an open list or a message box
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A page's focused push button takes Enter as a press. The sheet's own buttons
                // do not: Enter on a focused Cancel ("Exit") would close the sheet, where Enter
                // must only ever be the OK action; Space still presses them.
                if (qobject_cast<QPushButton*>(target) != nullptr && !IsSheetButton(target)) {
                    return false;
                }
                if (const auto ok = buttons_.find(IDOK); ok == buttons_.end() || ok->second->isEnabled()) {
                    sheet_.PressOk();
                }
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if ((mods & Qt::ControlModifier) == 0) {
                    return false;
                }
                Step((mods & Qt::ShiftModifier) != 0 || key->key() == Qt::Key_Backtab ? -1 : +1);
                return true;
            case Qt::Key_PageDown:
            case Qt::Key_PageUp:
                if (mods != Qt::ControlModifier) {
                    return false;
                }
                Step(key->key() == Qt::Key_PageDown ? +1 : -1);
                return true;
            case Qt::Key_F1: return mods == Qt::NoModifier;  // no help engine: swallow it
            default: return false;
        }
    }

    bool IsSheetButton(const QWidget* widget) const
    {
        return std::any_of(buttons_.begin(), buttons_.end(),
                           [widget](const auto& button) { return button.second == widget; });
    }

    void Step(int direction)
    {
        const int count = sheet_.GetPageCount();
        if (count > 1) {
            sheet_.SetActivePage((sheet_.GetActiveIndex() + direction + count) % count);
        }
    }

    CPropertySheet& sheet_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::map<int, QPushButton*> buttons_;
};

CPropertySheet::CPropertySheet(const std::string& caption, QWidget* parent, int selectPage)
    : caption_(caption), parent_(parent), startPage_(selectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    delete window_;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    pages_.push_back(page);
    if (window_ != nullptr && window_->tabs_ != nullptr) {
        window_->tabs_->addTab(WindowText(page->Template().caption));
        window_->stack_->addWidget(new PageHost);
    }
}

void CPropertySheet::FitScreen(int maxWidth)
{
    maxWidth_ = maxWidth;
}

void CPropertySheet::SetCancelOnly(const char* caption)
{
    cancelOnly_ = caption;
}

void CPropertySheet::Create()
{
    if (window_ != nullptr) {
        return;
    }
    InstallAccessibleInterfaces();
    window_ = new SheetWindow(*this, parent_);
    window_->setWindowTitle(QString::fromStdString(caption_));
    OnInitDialog();
}

int CPropertySheet::DoModal()
{
    Create();
    return window_->exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

bool CPropertySheet::OnInitDialog()
{
    SheetWindow& w = *window_;
    const DialogBaseUnits units = BaseUnitsOf(w.font());
    const auto dlu = [&](int x, int y, int cx, int cy) { return MapDialogRect(units, x, y, cx, cy); };

    w.tabs_ = new QTabBar(&w);
    w.tabs_->setExpanding(false);
    w.tabs_->setDrawBase(false);
    w.tabs_->setUsesScrollButtons(true);
    w.tabs_->setElideMode(Qt::ElideNone);
    w.stack_ = new QStackedWidget(&w);
    w.stack_->setFrameShape(QFrame::StyledPanel);
    QSize pageSize(0, 0);
    for (CPropertyPage* page : pages_) {
        w.tabs_->addTab(WindowText(page->Template().caption));
        auto* host = new PageHost;
        w.stack_->addWidget(host);
        pageSize = pageSize.expandedTo(dlu(0, 0, page->Template().cx, page->Template().cy).size());
        if (!WindowLanguage().isEmpty()) {
            // A translated page may be wider than its table (text_room.h), which is known only
            // once it exists: every page is made now, so that the frame fits the widest.
            CreatePageOnce(page, host);
            pageSize = pageSize.expandedTo(page->Widget()->size());
        }
    }

    // The classic sheet: 7 DLU margins, the tabs over a frame as large as the largest page, and
    // a row of 50 x 14 DLU buttons right-aligned beneath it, 4 DLU apart.
    const QRect margin = dlu(7, 7, 0, 0);
    const int frame = w.stack_->frameWidth();
    // Every tab caption stays readable in one row (a classic sheet would wrap its tabs into
    // more rows, which QTabBar cannot): the frame grows to the tabs when they need more room,
    // within the limits FitScreen sets. Beyond them the tab strip scrolls, and a page that needs
    // more room than they leave scrolls in the frame (PageHost).
    const QSize buttonSize =
        dlu(0, 0, 50, 14)
            .size()
            .expandedTo(QPushButton(WindowText(QT_TRANSLATE_NOOP("Norvane", "Cancel"))).sizeHint());
    const int tabsHeight = w.tabs_->sizeHint().height();
    QSize limit(std::numeric_limits<int>::max() / 4, std::numeric_limits<int>::max() / 4);
    if (maxWidth_ > 0) {
        const QSize room = RoomFor(w);
        limit = QSize(std::max(LeastFrameSide, std::min(maxWidth_, room.width()) - 2 * margin.x()),
                      std::max(LeastFrameSide, room.height() - 2 * margin.y() - tabsHeight -
                                                   dlu(0, 7, 0, 0).y() - buttonSize.height()));
    }
    const QSize frameSize(
        std::min(std::max(pageSize.width() + 2 * frame, w.tabs_->sizeHint().width() + frame), limit.width()),
        std::min(pageSize.height() + 2 * frame, limit.height()));
    const QRect stackRect(QPoint(margin.x(), margin.y() + tabsHeight), frameSize);
    w.tabs_->setGeometry(margin.x() + frame, margin.y(), stackRect.width() - frame, tabsHeight);
    w.stack_->setGeometry(stackRect);
    w.tabs_->raise();

    const int gap = dlu(4, 0, 0, 0).x();
    const int buttonTop = stackRect.bottom() + 1 + dlu(0, 7, 0, 0).y();
    struct Standard {
        int id;
        const char* text;
    };
    // Left to right: OK, Cancel, Help (there is no Apply button); or Cancel alone where Help
    // would stand.
    std::vector<Standard> buttons = {{IDOK, QT_TRANSLATE_NOOP("Norvane", "OK")},
                                     {IDCANCEL, QT_TRANSLATE_NOOP("Norvane", "Cancel")},
                                     {IDHELP, QT_TRANSLATE_NOOP("Norvane", "Help")}};
    if (cancelOnly_ != nullptr) buttons = {{IDCANCEL, cancelOnly_}};
    const int count = static_cast<int>(buttons.size());
    int x = stackRect.right() + 1 - count * buttonSize.width() - (count - 1) * gap;
    for (const Standard& s : buttons) {
        auto* button = new QPushButton(WindowText(s.text), &w);
        button->setGeometry(QRect(QPoint(x, buttonTop), buttonSize));
        w.buttons_[s.id] = button;
        x += buttonSize.width() + gap;
    }
    if (const auto ok = w.buttons_.find(IDOK); ok != w.buttons_.end()) {
        QObject::connect(ok->second, &QPushButton::clicked, &w, [this] { PressOk(); });
    }
    QObject::connect(w.buttons_[IDCANCEL], &QPushButton::clicked, &w, [this] { EndDialog(IDCANCEL); });
    // No help engine: the Help button does nothing.

    w.setFixedSize(stackRect.right() + 1 + margin.x(), buttonTop + buttonSize.height() + margin.y());

    QObject::connect(w.tabs_, &QTabBar::currentChanged, &w, [this](int index) {
        if (index != active_ && !SetActivePage(index)) {
            const QSignalBlocker blocker(window_->tabs_);
            window_->tabs_->setCurrentIndex(active_);
        }
    });
    if (!pages_.empty()) {
        Activate(std::clamp(startPage_, 0, GetPageCount() - 1));
    }
    return true;
}

QDialog* CPropertySheet::Widget() const
{
    return window_;
}

QWidget* CPropertySheet::GetDlgItem(int id) const
{
    if (window_ == nullptr) {
        return nullptr;
    }
    const auto it = window_->buttons_.find(id);
    return it == window_->buttons_.end() ? nullptr : it->second;
}

void CPropertySheet::SetIcon(const QIcon& icon, bool)
{
    // Qt keeps one icon with all its sizes; the large and the small one are the same call.
    if (window_ != nullptr) {
        window_->setWindowIcon(icon);
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(active_);
}

bool CPropertySheet::SetActivePage(int index)
{
    if (window_ == nullptr || index < 0 || index >= GetPageCount()) {
        return false;
    }
    if (index == active_) {
        return true;
    }
    CPropertyPage* current = GetActivePage();
    if (current != nullptr && !current->OnKillActive()) {
        return false;
    }
    Activate(index);
    return true;
}

void CPropertySheet::Activate(int index)
{
    SheetWindow& w = *window_;
    CPropertyPage* page = pages_[static_cast<std::size_t>(index)];
    auto* host = static_cast<PageHost*>(w.stack_->widget(index));
    CreatePageOnce(page, host);
    active_ = index;
    {
        const QSignalBlocker blocker(w.tabs_);
        w.tabs_->setCurrentIndex(index);
    }
    w.stack_->setCurrentIndex(index);
    page->OnSetActive();
    // With the focus on the tab strip, the arrow keys walk through the tabs: it stays there.
    if (!w.tabs_->hasFocus()) {
        page->FocusFirstControl();
    }
}

void CPropertySheet::PressOk()
{
    CPropertyPage* current = GetActivePage();
    if (current == nullptr || !current->OnKillActive()) {
        return;
    }
    for (CPropertyPage* page : pages_) {
        if (page->Widget() != nullptr && !page->OnApply()) {
            return;  // refused: the sheet stays open on its current page
        }
    }
    EndDialog(IDOK);
}

void CPropertySheet::EndDialog(int result)
{
    if (window_ != nullptr) {
        window_->done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
    }
}

}  // namespace norvane
