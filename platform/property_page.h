#pragma once

// The page base of the tabbed sheet, with data exchange between controls and fields.
//
// How a page is written (see pages/coord_convert_dlg.* for a complete one):
//
//   // 1. The layout: a constant table, one row a control, in Tab order.
//   const ControlSpec DistanceControls[] = {
//       {IDC_STATIC, ControlKind::RightLabel,    "Point 1",       7, 15,  27, 8},
//       {1004,       ControlKind::Edit,          nullptr,        39, 13, 134, 12},
//       {1006,       ControlKind::DefaultButton, "Go",          185, 20,  41, 14},
//       {1012,       ControlKind::DropList,      nullptr,       165, 56,  72, 90},
//       {1020,       ControlKind::RadioFirst,    "High Accuracy",166, 73, 60, 10},
//       {1021,       ControlKind::Radio,         "Great Circle", 166, 87, 51, 10},
//   };
//   const DialogTemplate DistanceDialog = MakeDialogTemplate("Distance", 244, 134, DistanceControls);
//
//   // 2. The class: fields, the binding, the handlers (the "message map") in the constructor.
//   class CDistanceDlg : public CNorvanePage {          // pages/page_protocol.h
//   public:
//       CDistanceDlg() : CNorvanePage(DistanceDialog) {
//           HandleClicked(1006, [this] { OnGo(); });      // push button or radio button clicked
//           HandleSelChange(1012, [this] { OnGo(); });    // the user picked a list item
//       }
//       bool OnInitDialog() override {                   // the window exists now
//           AddListItem(1012, "Miles");                  // fill lists first
//           LoadSettings();
//           return CNorvanePage::OnInitDialog();          // writes the fields into the controls
//       }
//       void OnOK() override { OnGo(); }                  // Enter, routed by the sheet
//       void DoDataExchange(CDataExchange& dx) override {
//           dx.Text(1004, point1_);                       // std::string <-> edit box
//           dx.ListIndex(1012, units_);                   // int <-> selected list item (-1 none)
//           dx.RadioIndex(1020, method_);                 // int <-> checked button of the group
//       }
//       void OnGo() { UpdateData(true); ...; UpdateData(false); }
//   };
//
// Messages: ShowMessageBox(text) (platform/message_box.h). Settings: AfxGetApp()->GetProfile...
// (platform/win_app.h). A page's window is created the first time its tab is shown; until then
// Widget() and GetDlgItem() are null and the handlers do nothing.

#include "platform/data_exchange.h"
#include "platform/dialog_template.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace norvane {

class CPropertyPage {
public:
    explicit CPropertyPage(const DialogTemplate& dialog);
    virtual ~CPropertyPage();
    CPropertyPage(const CPropertyPage&) = delete;
    CPropertyPage& operator=(const CPropertyPage&) = delete;

    // Runs once, right after the page's window and controls are created: writes the fields
    // into the controls (UpdateData(false)). Returns true.
    virtual bool OnInitDialog();

    // The page becomes the visible page: nothing on its first activation, UpdateData(false)
    // on every later one. Returns true.
    virtual bool OnSetActive();

    // The page is about to be left (tab switch, OK action): UpdateData(true). False keeps the
    // page shown.
    virtual bool OnKillActive();

    // The sheet's apply request (OK action): runs OnOK and accepts (true). False keeps the
    // sheet open on its current page.
    virtual bool OnApply();

    // The page's OK action; does nothing by default.
    virtual void OnOK();

    // Binds controls to fields; nothing by default.
    virtual void DoDataExchange(CDataExchange& dx);

    // Runs DoDataExchange in one direction; false when an exchange failed. Does nothing and
    // returns false while the window does not exist.
    bool UpdateData(bool saveAndValidate = true);

    // The page's window (null until first shown) and its controls by number (null if absent).
    QWidget* Widget() const { return window_.data(); }
    QWidget* GetDlgItem(int id) const;

    // Text of any control with text (edit box, label, button, current list item); "" if none.
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);

    // Appends an item to a drop-down list (fill lists in OnInitDialog, before the exchange).
    void AddListItem(int listId, const std::string& text);

    // Handlers, registered once (normally in the constructor): a click of a push button or of a
    // radio button; a selection the user makes in a drop-down list (never one made by the
    // program). A later registration for the same control and event replaces the earlier one.
    void HandleClicked(int id, std::function<void()> handler);
    void HandleSelChange(int id, std::function<void()> handler);

    const DialogTemplate& Template() const { return dialog_; }

    // The texts (English) that the program may later put into control `id`, a label whose
    // caption changes: a translated page leaves room for the longest. None by default.
    virtual std::vector<std::string> TextsShownLater(int id) const;

    // Creates the window and its controls under `parent`, then runs OnInitDialog. Called by the
    // sheet when the page is shown for the first time; does nothing when it exists already.
    void Create(QWidget* parent);

    // Gives the keyboard focus to the first control that takes it, in table order.
    void FocusFirstControl();

private:
    void Connect(const ControlSpec& row, QWidget* widget);

    const DialogTemplate& dialog_;
    QPointer<QWidget> window_;  // owned by the sheet's window once created
    std::map<int, QWidget*> controls_;
    std::vector<QWidget*> tabOrder_;
    std::vector<QWidget*> rowWidgets_;  // by table row, labels included
    std::map<int, std::function<void()>> clicked_;
    std::map<int, std::function<void()>> selChange_;
    bool firstSetActive_ = true;
};

}  // namespace norvane
