#pragma once

// The tabbed modal sheet: pages in tab order, one shown at a time, created lazily; buttons
// OK (1), Cancel (2) and Help (9), right-aligned beneath the pages, no Apply button (or Cancel
// alone: SetCancelOnly).
//
// Keys: Enter anywhere but on a page's push button is the OK action (unless the OK button is
// disabled; also when there is none), on the sheet's own buttons too: Enter on a focused Cancel never closes,
// Space presses it. On a page's push button Enter presses it. The OK action runs OnKillActive of
// the current page, then OnApply of every page whose window exists, in tab order, stopping at the
// first refusal; only when none refuses does the sheet close with IDOK. Esc, Cancel and the
// close box close it with IDCANCEL. Ctrl+Tab / Ctrl+PageDown show the next page, Ctrl+Shift+Tab /
// Ctrl+PageUp the previous one (wrapping); with the focus on the tab strip, Left and Right show
// the neighbouring page and the focus stays on the strip. F1 does nothing: there is no help engine.
// A page shown otherwise gets the focus in its first control.

#include <string>
#include <vector>

class QDialog;
class QIcon;
class QWidget;

namespace norvane {

class CPropertyPage;
class SheetWindow;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDHELP = 9;

class CPropertySheet {
public:
    CPropertySheet(const std::string& caption, QWidget* parent = nullptr, int selectPage = 0);
    virtual ~CPropertySheet();
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;

    // Adds a page (not owned) at the end of the tab order.
    void AddPage(CPropertyPage* page);

    // Creates the window, runs OnInitDialog, shows it modally; returns IDOK or IDCANCEL.
    int DoModal();

    // Creates the window without running it (what DoModal does first); for hosts and tests
    // that drive the sheet themselves. Does nothing when the window exists.
    void Create();

    // Keeps the window within the free area of its screen and at most `maxWidth` pixels wide
    // (its frame aside): the tab strip scrolls when its captions need more width, and a page
    // scrolls in its frame when it needs more room than is left. Call it before Create; without
    // it the window is as large as its largest page and its tabs need.
    void FitScreen(int maxWidth);

    // Makes Cancel the only button, at the right end of the button row, captioned `caption` (a
    // text to translate): no OK and no Help button is made, and Enter runs the OK action all the
    // same. Call it before Create.
    void SetCancelOnly(const char* caption);

    // Lays out tabs and buttons and shows the first page. Overrides call this first.
    virtual bool OnInitDialog();

    // The sheet's window (null before Create) and its buttons by number (IDOK, IDCANCEL, IDHELP;
    // null for one not made).
    QDialog* Widget() const;
    QWidget* GetDlgItem(int id) const;

    // The window icon: `big` for the title bar / task switcher, small for the title bar.
    void SetIcon(const QIcon& icon, bool big);

    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return active_; }
    CPropertyPage* GetActivePage() const;

    // Shows page `index` as a tab click would (leaving the current page first); false when the
    // current page refuses to be left or the index is out of range.
    bool SetActivePage(int index);

    // The OK action (what Enter does); see above.
    void PressOk();

    // Closes the sheet with the given result.
    void EndDialog(int result);

private:
    friend class SheetWindow;
    void Activate(int index);

    std::string caption_;
    QWidget* parent_;
    int startPage_;
    std::vector<CPropertyPage*> pages_;
    SheetWindow* window_ = nullptr;
    int active_ = -1;
    int maxWidth_ = 0;                  // FitScreen's limit; 0 for none
    const char* cancelOnly_ = nullptr;  // SetCancelOnly's caption; null for the three buttons
};

}  // namespace norvane
