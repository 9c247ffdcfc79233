#pragma once

// The "Find" page: a pasted listing in, every coordinate, formula and geocache code in it out.

#include "find/listing_finder.h"
#include "pages/latest_worker.h"
#include "pages/page_protocol.h"
#include "platform/property_sheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norvane {

// The page's control ids, for its tests.
namespace find_controls {
inline constexpr int TextBox = 1001;
inline constexpr int GoButton = 1002;
inline constexpr int ToFormulaButton = 1003;
inline constexpr int FindingsBox = 1004;
inline constexpr int DegBox = 1005;
inline constexpr int DegMinBox = 1006;
inline constexpr int DegMinSecBox = 1007;
inline constexpr int UtmBox = 1008;
inline constexpr int StatusLine = 1009;
inline constexpr int SaveButton = 1010;
}  // namespace find_controls

// Texts longer than this are scanned off the window thread (a megabyte takes tens of ms).
inline constexpr std::size_t FindInlineLimit = 64 * 1024;

// The "Find" page (dialog 160). The text box takes several lines: Enter there is a line break and
// Ctrl+Enter runs Go (as Enter and Ctrl+Enter do everywhere else on the page). The findings list
// shows one finding a line; the finding on the list's current line is selected in the text box,
// its point shown in the four notations of Coord Conversion, and a formula can be sent to the
// Formula page with "To Formula". "Save as GPX…" writes every coordinate found (enabled while
// the list shows one).
class CFindDlg : public CNorvanePage {
public:
    CFindDlg();
    ~CFindDlg() override;

    bool OnInitDialog() override;  // LoadSettings, the boxes' behaviour, the text into its box
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: scans the text box (off the window thread for long texts; the answer then arrives a
    // moment later), fills the list and the status line and selects the first finding; saves
    // the text.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    // "Save as GPX…": every coordinate found, through SavePointsAsGpx.
    void OnSaveGpx();

    // What "To Formula" does with the selected formula's text; set by the program, which knows
    // the Formula page. Without it the button does nothing.
    void SetToFormula(std::function<void(const std::string& templateText)> send)
    {
        toFormula_ = std::move(send);
    }

    // Whether a scan started by Go is still running (its answer not yet shown).
    bool Scanning() const { return scanning_; }

private:
    void ShowFindings(std::vector<Finding> findings);
    void OnFindingsCursorMoved();
    void SelectFinding(int index);
    void OnToFormula();

    std::string text_;
    std::string deg_, degMin_, degMinSec_, utm_, status_;
    std::vector<Finding> findings_;
    std::string scannedText_;  // the text the findings' offsets refer to
    int selected_ = -1;
    bool scanning_ = false;
    bool textLoaded_ = false;  // the box holds text_ (written once; the user owns it after)
    std::function<void(const std::string&)> toFormula_;
    // Long texts are scanned on a thread of the page's own (made at the first such Go).
    std::unique_ptr<LatestWorker<std::string, std::vector<Finding>>> scanner_;  // last: gone first
};

// "To Formula" in the program: shows the sheet's Formula page (created and loaded on its first
// showing) and puts `templateText` into its template box, where its Go reads it. Nothing when the
// sheet has no Formula page.
void ShowInFormulaPage(CPropertySheet& sheet, const std::string& templateText);

}  // namespace norvane
